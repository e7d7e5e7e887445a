/*
 * Plays a level and a purchase, then compares the records in each local analytics file with lines
 * rebuilt from the events that the analytics system raised. Mark notes how many records each file
 * already holds and starts collecting events, and Since later drops that many records, so that
 * both sides cover the same stretch of play. Mark therefore has to run before Since and before the
 * play that is to be checked.
 */
#include "engine/core/Strings.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/restaurant/menus/LevelFailReasonMenu.h"
#include "game/services/analytics/FacebookAnalytics.h"
#include "providers/analytics/local/LocalAnalyticsService.h"
#include "providers/settings/Settings.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

using testing::IsEmpty;

namespace {

class AnalyticsPlay : public PlayTest, public Owner {
protected:
    struct Report {
        std::string name;
        AnalyticParameters parameters;
    };

    // Reads the whole file afresh on each call, one JSON value to a line. A file that cannot be
    // opened gives an empty list, and a line that is not valid JSON throws and fails the test.
    static std::vector<nlohmann::ordered_json> Records(AnalyticsOutput output) {
        std::vector<nlohmann::ordered_json> records;
        std::ifstream in(LocalAnalyticsService::FileOf(output));
        for (std::string line; std::getline(in, line);) {
            records.push_back(nlohmann::ordered_json::parse(line));
        }
        return records;
    }

    // Records are compared as text. The ordered JSON type keeps keys as they were written, so the
    // order of keys counts in the comparison as well as their values.
    static std::vector<std::string> Texts(const std::vector<nlohmann::ordered_json>& records) {
        std::vector<std::string> texts;
        texts.reserve(records.size());
        for (const nlohmann::ordered_json& record : records) {
            texts.push_back(record.dump());
        }
        return texts;
    }

    /// What the output has written since `Mark`.
    std::vector<nlohmann::ordered_json> Since(AnalyticsOutput output) {
        std::vector<nlohmann::ordered_json> records = Records(output);
        // The file may only have grown since the mark: with 12 records then and 15 now, the last 3
        // are left. An output that was not marked makes the lookup throw.
        records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(_marks.at(output)));
        return records;
    }

    void Mark() {
        for (const AnalyticsOutput output :
             {AnalyticsOutput::Facebook, AnalyticsOutput::Firebase, AnalyticsOutput::Attribution}) {
            _marks[output] = Records(output).size();
        }
        // Events are kept in the order they are raised, which the comparisons below rely on, as
        // they match whole lists and not sets.
        PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
            this, [this](const std::string& name, const AnalyticParameters& parameters) {
                reports.push_back({name, parameters});
            });
    }

    std::vector<Report> reports;

private:
    std::map<AnalyticsOutput, std::size_t> _marks;
};

// Facebook takes every event but the rating prompt's, under the last part of its name; Firebase every event but the
// tutorials', with "_" for "."; the attribution only those of the ads, which a level and a purchase with chef hats
// have none of. A purchase with chef hats is none of theirs either.
TEST_F(AnalyticsPlay, EachOutputsFileHoldsWhatItTakesOfALevelPlayedAndAPurchaseMade) {
    Play("tap Accept \n tap Play \n until IntroVideo/Hint \n tap 960 540 \n onboard");
    ShowRound();
    // What the outputs were told so far is written before the mark is made.
    Play("wait 0.5");
    Mark();
    Play(R"(
        tap LevelStartMenu/Play
        cook
        wait 1
        tap LevelWinMenu/Accept
        until SanctuaryUI/Play
        wait 3)");
    GetMoreLivesPopUp::Show();
    Play("tap GetMoreLivesPopUp/Yes \n gone GetMoreLivesPopUp \n wait 1");

    const auto named = [this](std::string_view name) {
        return std::ranges::find(reports, name, &Report::name) != reports.end();
    };
    // Guards the comparisons below, which would also hold if nothing had been reported and both
    // sides were empty.
    ASSERT_TRUE(named("LEVEL.STARTED") && named("LEVEL.WON") && named("CURRENCY.GAINED"));

    std::vector<std::string> facebook;
    std::vector<std::string> firebase;
    for (const Report& report : reports) {
        // The parameters go through text and back, so that their numbers and strings are written
        // here just as they are when read from a record.
        const auto parameters = nlohmann::ordered_json::parse(report.parameters.ToJson());
        if (!report.name.starts_with("RATING.")) {
            // "LEVEL.WON" becomes "WON". The keys are added in the order kind, name, valueToSum,
            // parameters, and a change of that order would break the match.
            nlohmann::ordered_json line = {{"kind", "event"}, {"name", Strings::Split(report.name, '.').back()}};
            if (const std::optional<double> value = FacebookAnalytics::ValueToSum(report.parameters)) {
                line["valueToSum"] = *value;
            }
            // An event without parameters has no such key at all, rather than an empty object.
            if (!parameters.empty()) {
                line["parameters"] = parameters;
            }
            facebook.push_back(line.dump());
        }
        if (!report.name.starts_with("TUTORIAL.")) {
            firebase.push_back(Strings::Replace(report.name, ".", "_"));
        }
    }
    EXPECT_EQ(Texts(Since(AnalyticsOutput::Facebook)), facebook);

    std::vector<std::string> firebaseEvents;
    for (const nlohmann::ordered_json& record : Since(AnalyticsOutput::Firebase)) {
        // User properties are written into the same file among the events, so they are set apart
        // before the names are compared.
        if (record["kind"] == "event") {
            firebaseEvents.push_back(record["name"]);
        } else {
            EXPECT_EQ(record["kind"], "userProperty") << record.dump();
        }
        if (record["name"] == "LEVEL_WON") {
            EXPECT_EQ(record["parameters"]["level"], 0) << "a whole number, kept as one";
            EXPECT_EQ(record["parameters"]["rewardDoubled"], "False");
        }
    }
    EXPECT_EQ(firebaseEvents, firebase);
    // The whole file is read here, not just the part since the mark, so a record from the start of
    // the game would fail this too.
    EXPECT_THAT(Records(AnalyticsOutput::Attribution), IsEmpty()) << "nothing before the ads' events";

    // These also read the files from their beginning, since a key written while the game was
    // starting would lie before the mark.
    for (const AnalyticsOutput output :
         {AnalyticsOutput::Facebook, AnalyticsOutput::Firebase, AnalyticsOutput::Attribution}) {
        for (const std::string& line : Texts(Records(output))) {
            EXPECT_THAT(line, testing::Not(testing::HasSubstr(Settings::Current().attributionDeveloperKey)));
            EXPECT_THAT(line, testing::Not(testing::HasSubstr(Settings::Current().engagementApiKey)));
        }
    }
}

} // namespace
