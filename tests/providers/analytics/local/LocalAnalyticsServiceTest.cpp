/*
 * Drives the analytics service that keeps each output's records in a file of its own, one JSON
 * object to a line, and reads remote flags from a file in the content. Records and answers arrive
 * on a later step, so the tests step or wait before they look. Faults and delays are set on the
 * service's line under a name: the output's for records, the method's for a fetch.
 */
#include "providers/analytics/local/LocalAnalyticsService.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// The fixture is an Owner itself so that it can be named as the owner of the callbacks it hands to
// the service.
class LocalAnalyticsServiceTest : public EngineTest, public Owner {
protected:
    // A file that does not exist gives an empty list, because the stream fails to open and the
    // loop ends at once. IsEmpty therefore also holds for an output that has had no record.
    static std::vector<std::string> Lines(const std::filesystem::path& file) {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    static std::vector<std::string> Lines(AnalyticsOutput output) {
        return Lines(LocalAnalyticsService::FileOf(output));
    }

    static AnalyticsRecord Event(std::string name) { return {.kind = "event", .name = std::move(name)}; }

    LocalAnalyticsService service;
};

TEST_F(LocalAnalyticsServiceTest, EachOutputKeepsItsOwnRecordsOneLineEachInTheOrderSent) {
    // Details land beside kind and name, while parameters get an object of their own. The double
    // 12.0 keeps its decimal point and the 64-bit 12 has none; the purchase has no name, so that
    // key is left out.
    service.Send(AnalyticsOutput::Facebook, {.kind = "event",
                                             .name = "WON",
                                             .details = {{"valueToSum", 12.0}},
                                             .parameters = {{"level", std::int64_t{12}}, {"payer", false}}});
    service.Send(AnalyticsOutput::Firebase, {.kind = "userProperty", .name = "house", .details = {{"value", "2"}}});
    service.Send(AnalyticsOutput::Facebook, {.kind = "purchase", .details = {{"currency", "EUR"}}});
    Step();
    EXPECT_THAT(
        Lines(AnalyticsOutput::Facebook),
        ElementsAre(R"({"kind":"event","name":"WON","valueToSum":12.0,"parameters":{"level":12,"payer":false}})",
                    R"({"kind":"purchase","currency":"EUR"})"));
    EXPECT_THAT(Lines(AnalyticsOutput::Firebase), ElementsAre(R"({"kind":"userProperty","name":"house","value":"2"})"));
    EXPECT_THAT(Lines(AnalyticsOutput::Attribution), IsEmpty());
}

TEST_F(LocalAnalyticsServiceTest, AFaultLosesOnlyItsRecordAndADelayKeepsTheOrder) {
    // The fault is spent on the next record alone: LOST is dropped and KEPT is written.
    service.Line().Disturb("Firebase", {.httpStatus = 503});
    service.Send(AnalyticsOutput::Firebase, Event("LOST"));
    service.Send(AnalyticsOutput::Firebase, Event("KEPT"));
    // Only the first record is delayed, yet the second must not overtake it, so the file is still
    // empty after one step.
    service.Line().Disturb("Attribution", {.delaySeconds = 1});
    service.Send(AnalyticsOutput::Attribution, Event("first"));
    service.Send(AnalyticsOutput::Attribution, Event("second"));
    Step();
    EXPECT_THAT(Lines(AnalyticsOutput::Firebase), ElementsAre(R"({"kind":"event","name":"KEPT"})"));
    EXPECT_THAT(Lines(AnalyticsOutput::Attribution), IsEmpty()) << "the second waits behind the first";
    Wait(1.1f);
    EXPECT_THAT(Lines(AnalyticsOutput::Attribution),
                ElementsAre(R"({"kind":"event","name":"first"})", R"({"kind":"event","name":"second"})"));
}

TEST_F(LocalAnalyticsServiceTest, AFullFileMovesAsideAndANewOneBegins) {
    const std::string line = LocalAnalyticsService::ToLine(Event("LEVEL_WON")) + "\n";
    // The limit is exactly three lines, newline included. Records 1 to 3 fill the file, the 4th
    // moves it aside, and the 7th moves 4 to 6 aside in place of 1 to 3. That leaves one line in
    // the new file and three in the old.
    LocalAnalyticsService small(3 * line.size());
    for (int sent = 0; sent < 7; ++sent) {
        small.Send(AnalyticsOutput::Firebase, Event("LEVEL_WON"));
        Step();
    }
    std::filesystem::path old = LocalAnalyticsService::FileOf(AnalyticsOutput::Firebase);
    old += LocalAnalyticsService::OldExtension;
    EXPECT_EQ(Lines(AnalyticsOutput::Firebase).size(), 1);
    EXPECT_EQ(Lines(old).size(), 3);
}

TEST_F(LocalAnalyticsServiceTest, TheRemoteFlagsComeFromTheirFileOrNotAtAll) {
    AddFile("backend/predictions.json", R"({"likely_to_churn": true, "likely_to_spend": false})");
    std::vector<std::optional<RemoteFlags>> answers;
    const Callback<const std::optional<RemoteFlags>&> keep{
        this, [&](const std::optional<RemoteFlags>& flags) { answers.push_back(flags); }};
    service.FetchRemoteFlags(keep);
    EXPECT_THAT(answers, IsEmpty()) << "answered inside the call";
    Step();
    EXPECT_THAT(answers, ElementsAre(RemoteFlags{{"likely_to_churn", true}, {"likely_to_spend", false}}));

    answers.clear();
    service.Line().Disturb("FetchRemoteFlags", {.httpStatus = 500});
    service.FetchRemoteFlags(keep);
    Step();
    EXPECT_THAT(answers, ElementsAre(std::nullopt));

    answers.clear();
    service.Line().Disturb("FetchRemoteFlags", {.silent = true});
    service.FetchRemoteFlags(keep);
    // One second short of the time-out nothing has come; the next 1.1 seconds pass it by a tenth.
    Wait(LocalAnalyticsService::FetchTimeoutSeconds - 1);
    EXPECT_THAT(answers, IsEmpty()) << "a fetch that hears nothing waits for its time-out";
    Wait(1.1f);
    EXPECT_THAT(answers, ElementsAre(std::nullopt));

    answers.clear();
    // One value that is not a boolean spoils the whole answer.
    AddFile("backend/predictions.json", R"({"likely_to_churn": "perhaps"})");
    service.FetchRemoteFlags(keep);
    Step();
    EXPECT_THAT(answers, ElementsAre(std::nullopt)) << "a faulty file counts as a failed fetch";
}

TEST_F(LocalAnalyticsServiceTest, AttributionStartsOnlyWithAWellFormedKeyAndNeverWritesIt) {
    std::vector<std::string> conversions;
    const Callback<const Conversion&> keep{this, [&](const Conversion& conversion) {
                                               conversions.push_back(
                                                   fmt::format("{} {}", conversion.succeeded, conversion.dataOrError));
                                           }};
    const std::string key = "Secret0Key0Of22Letters";
    // The wrong keys are empty, 21 characters, 23 characters, and 22 characters with hyphens among
    // them. Each gets its own failed conversion, ahead of the good key's.
    for (const std::string& wrong : {std::string(), key.substr(1), key + "1", std::string("Secret-Key-Of-22Letter")}) {
        service.StartAttribution(wrong, "", keep);
    }
    service.StartAttribution(key, "", keep);
    Step(2);
    EXPECT_THAT(conversions, ElementsAre(HasSubstr("false"), HasSubstr("false"), HasSubstr("false"), HasSubstr("false"),
                                         R"(true {"af_status":"Organic"})"));
    EXPECT_THAT(Lines(AnalyticsOutput::Attribution), IsEmpty()) << "it holds the ads' events alone";
    // The 23-character key contains the good one, so this also covers the log of that refusal.
    EXPECT_THAT(log.Lines(""), Not(testing::Contains(HasSubstr(key))));
}

} // namespace
