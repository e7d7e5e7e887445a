#include "engine/assets/Bundle.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Files.h"
#include "engine/assets/ZipSource.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundWork.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class BundleTest : public EngineTest {
protected:
    struct Archive {
        std::filesystem::path file;
        std::string bytes;
        BundleChecksum checksum;
    };

    Archive Build(const std::string& note) const {
        const std::filesystem::path file = dataFolder.Path() / note;
        ZipSource::Write(file, {{"notes/Note.txt", note}, {"notes/Empty.txt", ""}, {"notes2/Other.txt", "other"}});
        return {file, FolderSource(dataFolder.Path()).Read(note).value(), BundleChecksum::OfFile(file)};
    }

    /// The bundle's note, or else its error.
    static std::string Outcome(const std::shared_ptr<Bundle>& bundle) {
        BackgroundWork::Drain();
        EXPECT_TRUE(bundle->IsDone());
        return bundle->IsLoaded() ? Files::Read("notes/Note.txt") : bundle->Error();
    }

    /// Changes one letter of the note, which is too short to have been compressed.
    static std::string Damaged(std::string bytes, std::string_view note) {
        bytes.at(bytes.find(note)) ^= 1;
        return bytes;
    }

    static std::vector<std::string> CachedFiles() { return FolderSource(Folders::Cache()).List(""); }

    const Archive first = Build("first");
    const Archive second = Build("second");
    LoopbackServer server;
    const std::string url = server.Url("/house");
};

TEST_F(BundleTest, IsMountedFromItsLoadUntilItIsLetGo) {
    auto bundle = Bundle::Open(first.file, first.checksum);
    EXPECT_FALSE(Files::Exists("notes/Note.txt"));
    EXPECT_EQ(Outcome(bundle), "first");
    EXPECT_THAT(Files::List("notes"), ElementsAre("notes/Empty.txt", "notes/Note.txt"));
    EXPECT_EQ(Files::Read("notes/Empty.txt"), "");
    bundle.reset();
    EXPECT_FALSE(Files::Exists("notes/Note.txt"));

    Bundle::Open(first.file).reset();
    Step();
    EXPECT_FALSE(Files::Exists("notes/Note.txt"));
}

TEST_F(BundleTest, ABadLocalFileIsNamedAndLeftInPlace) {
    AtomicFile::Write(first.file, Damaged(first.bytes, "first"));
    EXPECT_THAT(Outcome(Bundle::Open(first.file)), HasSubstr(first.file.string() + ": notes/Note.txt is damaged"));
    EXPECT_THAT(Outcome(Bundle::Open(second.file, first.checksum)), HasSubstr("second: does not match"));
    EXPECT_THAT(Outcome(Bundle::Open(dataFolder.Path() / "missing")), HasSubstr("missing: "));
    EXPECT_EQ(Outcome(Bundle::Open(second.file)), "second");
}

TEST_F(BundleTest, IsFetchedAgainOnlyWhenItsHashChangesOrTheCacheIsDamaged) {
    server.Serve("/house", first.bytes);
    EXPECT_EQ(Outcome(Bundle::Download(url, first.checksum)), "first");
    Launch();
    EXPECT_EQ(Outcome(Bundle::Download(server.Url("/moved/house"), first.checksum)), "first");

    server.Serve("/house", second.bytes);
    EXPECT_EQ(Outcome(Bundle::Download(url, second.checksum)), "second");
    ASSERT_EQ(CachedFiles().size(), 1u);

    AtomicFile::Write(Folders::Cache() / CachedFiles().front(), Damaged(second.bytes, "second"));
    EXPECT_EQ(Outcome(Bundle::Download(url, second.checksum)), "second");
    EXPECT_EQ(server.RequestCount("/house"), 3);
}

TEST_F(BundleTest, AVersionIsFetchedOnce) {
    server.Serve("/house", first.bytes);
    EXPECT_EQ(Outcome(Bundle::DownloadVersion(url, 1)), "first");
    server.Serve("/house", second.bytes);
    EXPECT_EQ(Outcome(Bundle::DownloadVersion(url, 1)), "first");
    EXPECT_EQ(Outcome(Bundle::DownloadVersion(url, 2)), "second");
}

TEST_F(BundleTest, ABrokenDownloadLeavesNothingInTheCache) {
    const auto expectFailure = [&](const std::shared_ptr<Bundle>& bundle, const char* reason) {
        EXPECT_THAT(Outcome(bundle), AllOf(HasSubstr(url), HasSubstr(reason)));
        EXPECT_THAT(CachedFiles(), ElementsAre()) << reason;
    };
    expectFailure(Bundle::Download(url, first.checksum), "404");

    server.Truncate("/house", first.bytes);
    expectFailure(Bundle::Download(url, first.checksum), "remaining");

    server.Serve("/house", second.bytes);
    expectFailure(Bundle::Download(url, first.checksum), "does not match");
    expectFailure(Bundle::Download(url, {second.checksum.hash, first.checksum.crc}), "does not match");

    for (const std::string& bytes :
         {Damaged(first.bytes, "first"), std::string("<html>Log in</html>"), std::string()}) {
        server.Serve("/house", bytes);
        expectFailure(Bundle::DownloadVersion(url, 1), "is not a valid asset bundle");
    }

    server.Stall("/house", first.bytes);
    const float patience = std::exchange(*Bundle::StallSeconds, 0.1f);
    expectFailure(Bundle::Download(url, first.checksum), "Timed out");
    *Bundle::StallSeconds = patience;

    server.Serve("/house", first.bytes);
    EXPECT_EQ(Outcome(Bundle::Download(url, first.checksum)), "first");
    EXPECT_EQ(Outcome(Bundle::DownloadVersion(url, 1)), "first");
}

TEST_F(BundleTest, TheManifestListsDependenciesOnceDespiteCycles) {
    BundleManifest written;
    written.bundles = {{"house", {first.checksum, {"pets", "shared"}}},
                       {"pets", {second.checksum, {"shared", "house"}}},
                       {"shared", {}}};
    AddFile("Manifest.json", written.ToJson());
    const Asset<BundleManifest> manifest = Assets::Load<BundleManifest>("Manifest");
    EXPECT_EQ(manifest->Find("house")->checksum, first.checksum);
    EXPECT_THAT(manifest->AllDependencies("house"), ElementsAre("shared", "pets"));

    written.bundles.erase("shared");
    const auto withCrc = [](std::string_view crc) {
        return fmt::format(R"({{"bundles": {{"a": {{"hash": "00", "crc": {}, "dependencies": []}}}}}})", crc);
    };
    for (const std::string& text : {written.ToJson(), std::string("{"), std::string(R"({"bundles": [1]})"),
                                    withCrc("1E234"), withCrc("-1"), withCrc("4294967296"), withCrc("1.5")}) {
        EXPECT_THROW(BundleManifest::FromJson(text, "Manifest.json"), ContentError) << text;
    }
}
