/*
 * Checks the HTTP client against a server on the same machine, including the ways in which a
 * request can fail or be ended. Requests run beside the frames, and their answers arrive with a
 * step. Fetch does the whole round for one address, while BeginStalled leaves a request hanging
 * halfway for the tests that end it early.
 */
#include "engine/platform/HttpClient.h"

#include "engine/assets/FileSource.h"
#include "engine/platform/AtomicFile.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;

class HttpClientTest : public EngineTest {
protected:
    HttpResponse Fetch(std::string url, HttpOptions options = {}) {
        const HttpRequest request = HttpClient::Get(owner, std::move(url), std::move(options));
        // Even a request that fails at once must not be done before a frame has run, so callers
        // can rely on the answer coming later.
        EXPECT_FALSE(request.IsDone());
        Step();
        return request.Response();
    }

    /// A request that has half of its body and would wait an hour for the rest.
    HttpRequest BeginStalled(const Owner& requester) {
        server.Stall("/stall", body);
        // With an hour's patience the request cannot end by itself during the test. The download
        // goes to a file, so that leftovers on disk can be seen.
        const HttpOptions options{.stallSeconds = 3600, .file = dataFolder.Path() / "download"};
        const HttpRequest request = HttpClient::Get(requester, server.Url("/stall"), options,
                                                    {&owner, [] { ADD_FAILURE() << "A cancelled request answered"; }});
        // No frame is stepped here, so the progress has to come from the transfer itself. Half of
        // the body means that writing has begun.
        while (request.Progress() < 0.5f) {
            std::this_thread::yield();
        }
        return request;
    }

    const std::string body = std::string(100'000, 'x');
    const FolderSource disk{dataFolder.Path()};
    LoopbackServer server;
    // Declared after the server and so destroyed first, which ends its requests while the server
    // still runs.
    Owner owner;
};

TEST_F(HttpClientTest, FollowsARedirectAndAnswersItsCallback) {
    server.Serve("/new", body);
    server.Redirect("/old", "/new");
    HttpResponse answer;
    // The callback sees the answer of the last address, with status 200, and not the redirect.
    HttpClient::Get(owner, server.Url("/old"), {}, {&owner, [&](const HttpResponse& response) { answer = response; }});
    Step();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, body);
}

TEST_F(HttpClientTest, ReadsFileAddressesWithOddNamesAndAQuery) {
    const auto file = dataFolder.Path() / "my games #1" / "100%.txt";
    AtomicFile::Write(file, "text");
    // The name holds a space, a # and a %, which mean something else in an address and must be
    // escaped by FileUrl. The query is not part of the file's name.
    EXPECT_EQ(Fetch(HttpClient::FileUrl(file) + "?t=-12").body, "text");
    EXPECT_FALSE(Fetch(HttpClient::FileUrl(file) + ".missing").Succeeded());
}

TEST_F(HttpClientTest, AFailureSaysWhyAndLeavesTheOldFileAlone) {
    const auto file = dataFolder.Path() / "download";
    AtomicFile::Write(file, "old");
    server.Serve("/large", body + body);
    server.Stream("/endless", body + body);
    server.Truncate("/cut", body);
    server.Stall("/stall", body);
    // A server may not lead the client to local files, although a file address given directly is
    // read.
    server.Redirect("/to-file", HttpClient::FileUrl(file));
    server.Redirect("/loop", "/loop");
    const struct {
        std::string url;
        const char* reason;
        HttpOptions options;
    } cases[] = {
        {server.Url("/missing"), "404"},
        {server.Url("/large"), "larger than", {.maxBytes = std::ssize(body)}},
        {server.Url("/endless"), "larger than", {.maxBytes = std::ssize(body)}},
        {server.Url("/cut"), "remaining"},
        {server.Url("/stall"), "nothing arrived", {.stallSeconds = 0.1f}},
        {server.Url("/stall"), "timed out", {.timeoutSeconds = 0.1f}},
        {server.Url("/to-file"), "\"file\""},
        {server.Url("/loop"), "redirects"},
        {"ftp://127.0.0.1/x", "\"ftp\""},
    };
    // Taken as copies, because the options are changed below and the table is constant.
    for (auto [url, reason, options] : cases) {
        const HttpResponse response = Fetch(url, options);
        EXPECT_THAT(response.error, HasSubstr(reason));
        EXPECT_TRUE(response.body.empty()) << url;

        // The same failure once more, now with a file as the target. The old content must stay,
        // and no partial file may be left beside it.
        options.file = file;
        EXPECT_THAT(Fetch(url, options).error, HasSubstr(reason));
        EXPECT_THAT(disk.List(""), ElementsAre("download")) << url;
        EXPECT_EQ(disk.Read("download"), "old") << url;
    }

    // Success is what replaces the old content, and without a limit set the large body is
    // accepted.
    EXPECT_TRUE(Fetch(server.Url("/large"), {.file = file}).Succeeded());
    EXPECT_EQ(disk.Read("download"), body + body);
}

TEST_F(HttpClientTest, ARequestEndsWithItsOwnerOnCancelAndOnQuit) {
    // The temporary owner lives until BeginStalled has returned, so the request loses it halfway
    // through the body. The callback belongs to the fixture's owner, which lives on, so it is the
    // requester's end that must keep it silent.
    const HttpRequest orphan = BeginStalled(Owner());
    HttpRequest cancelled = BeginStalled(owner);
    cancelled.Cancel();
    Step();
    EXPECT_FALSE(orphan.Response().Succeeded());
    EXPECT_FALSE(cancelled.Response().Succeeded());

    BeginStalled(owner);
    // Quitting must end the download, not wait for the rest of the body, and must remove what was
    // written so far.
    Quit();
    EXPECT_THAT(disk.List(""), ElementsAre());
}
