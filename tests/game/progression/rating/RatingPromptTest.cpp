/*
 * Checks when the player is asked to rate the game and where each answer leads. A reported
 * analytics event that matches a configured entry brings up the first question after a pause; a
 * yes goes to the store, and a no to an apology that offers the support mail. The fixture boots
 * the real config and analytics plugins beside a small save plugin, and collects the opened
 * addresses and the RATING events in two lists, which the tests compare in order.
 */
#include "game/progression/rating/RatingPrompt.h"

#include "drive/Sight.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/progression/rating/RatingPromptHavingFunMenu.h"
#include "game/progression/rating/RatingPromptSorryMenu.h"
#include "game/progression/rating/RatingPromptWantMoreMenu.h"
#include "providers/settings/Settings.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Entry = GameConfig::RatingPromptEventEntryConfig;

/// Stands for the back end: a save for the player "AB12" at the eleventh level, with ten won.
struct RatingSave final : BasePlugin {
    // Levels 0 to 9 are won, which is why the answers below report 9 as the highest level beaten.
    // Reporting success at the end lets the boot finish; without it SetUp would wait in vain.
    void Init() override {
        PlayerData::Profile& profile = save.emplace("AB12");
        for (int level = 0; level < 10; ++level) {
            profile.ProcessLevelComplete(level, 0);
        }
        NotifyInitComplete(State::Success);
    }

    // Empty until Init, so that the profile is created during the boot and not along with the
    // component.
    std::optional<PlayerData::Profile> save;
};

// Lets the template that SetUp writes name the plugin as an XML element.
REGISTER_COMPONENT(RatingSave);

class RatingPromptTest : public FoundationTest, public Owner {
protected:
    // The template has to exist before Boot names it, and the analytics handler can be added only
    // after the boot, when the plugin is there to subscribe to.
    void SetUp() override {
        FoundationTest::SetUp();
        AddFile("templates/RatingSave.xml", R"(<Object name="Save"><RatingSave pluginName="Save"/></Object>)");
        // Collects the addresses instead of opening them, so a test can count them and nothing
        // leaves the game.
        UrlOpener::Replace({this, [this](const std::string& url) { opened.push_back(url); }});
        Boot("plugins/ConfigPlugin, plugins/AnalyticSystem, RatingSave");
        ASSERT_TRUE(StepUntil([] { return PluginManager::Progress() == 1; }));
        Analytics().OnEventTriggered.Subscribe(this, [this](const std::string& name, const AnalyticParameters& sent) {
            // The moments that the tests report pass through the same event, so only the prompt's
            // own answers are kept.
            if (name.starts_with("RATING.")) {
                // A parameter that was not sent becomes empty text, which leaves a visible gap in
                // the line and fails the comparison.
                const auto text = [&sent](const char* key) { return sent.Find(key) ? sent.Find(key)->ToText() : ""; };
                answers.push_back(fmt::format("{} {} {} {} {}", name, text("placement"), text("promptType"),
                                              text("maxLevelBeat"), text("daysActive")));
            }
        });
    }

    static AnalyticSystem& Analytics() { return *PluginManager::GetPlugin<AnalyticSystem>(); }
    static PlayerData::Profile& Player() { return *PlayerData::Profile::Instance(); }
    // Read from the configuration that the game ships, so the tests follow it when its event or
    // placement changes. It needs at least one entry, with a parameter and a value.
    static const Entry& ShippedEntry() { return ConfigPlugin::Current()->General.RatingPromptEvents.Events.at(0); }

    /// The shipped moment: its event with the first value of its first parameter.
    void ReportShippedMoment() {
        const auto& param = ShippedEntry().Params.at(0);
        Analytics().ReportEvent(ShippedEntry().EventName, {{param.Name, param.Values.at(0)}});
    }
    /// The shipped configuration asks whether the player is having fun.
    bool IsAsked() {
        // Waits for the menu to be fully in, which also keeps one that is still sliding out from
        // passing for a new question.
        return StepUntil(
            [] { return RatingPromptHavingFunMenu::Instance() && RatingPromptHavingFunMenu::Instance()->IsFullyIn(); },
            1.5f);
    }
    void Answer(std::string_view button) {
        // A button cannot be tapped before it is in reach, so wait for that first. The second
        // after the tap lets the menu close and the next one open.
        ASSERT_TRUE(StepUntil([&] { return Sight::FindReach(button).point.has_value(); }, 2)) << button;
        Tap(button);
        Wait(1);
    }

    std::vector<std::string> opened;
    std::vector<std::string> answers;
};

// One matching parameter is enough: level 9 is not in the list, but lives 1 is. Values are
// compared as text, so the number 15 matches "15". An entry without parameters matches nothing,
// even when the event's name is right.
TEST(RatingPromptMatch, AnEventMatchesByNameAndOneParameterValueWrittenAsText) {
    const Entry levelWon{
        .Placement = "Won", .EventName = "LEVEL.WON", .Params = {{"level", {"8", "15"}}, {"lives", {"1"}}}};
    const Entry noParams{.Placement = "Any", .EventName = "LEVEL.WON"};
    const struct {
        const Entry& entry;
        const char* name;
        AnalyticParameters parameters;
        bool matches;
    } cases[] = {
        {levelWon, "LEVEL.WON", {{"level", 15}}, true},
        {levelWon, "LEVEL.WON", {{"level", "8"}, {"lives", 3}}, true},
        {levelWon, "LEVEL.WON", {{"level", 9}, {"lives", 1}}, true},
        {levelWon, "LEVEL.WON", {{"level", 9}, {"lives", 2}}, false},
        {levelWon, "LEVEL.LOST", {{"level", 8}}, false},
        {levelWon, "LEVEL.WON", {{"stage", 8}}, false},
        {noParams, "LEVEL.WON", {{"level", 8}}, false},
    };
    for (const auto& [entry, name, parameters, matches] : cases) {
        EXPECT_EQ(RatingPrompt::Matches(entry, name, parameters), matches) << name << " " << parameters.ToJson();
    }
}

TEST_F(RatingPromptTest, TheConfiguredMomentAsksAfterAPauseAndAYesSendsThePlayerToTheStoreOnce) {
    // The right event with a value that is not configured, which must not bring up a question of
    // its own.
    Analytics().ReportEvent(ShippedEntry().EventName, {{ShippedEntry().Params.at(0).Name, "no such value"}});
    ReportShippedMoment();
    Wait(RatingPrompt::PromptDelaySeconds - 0.1f);
    EXPECT_FALSE(RatingPromptHavingFunMenu::Instance()) << "asked before the pause was over";
    ASSERT_TRUE(IsAsked());
    EXPECT_FALSE(RatingPromptWantMoreMenu::Instance());

    Answer("RatingPromptHavingFunMenu/Panel/Yes");
    EXPECT_FALSE(RatingPromptHavingFunMenu::Instance());
    // This mark on the account is what keeps the next moment from asking again.
    EXPECT_TRUE(Player().RatingAttempted());
    EXPECT_THAT(opened, ElementsAre(Settings::Current().storePageUrl));
    const std::string placement = ShippedEntry().Placement;
    // The line reads event, placement, prompt type, highest level beaten and days active.
    EXPECT_THAT(answers, ElementsAre(fmt::format("RATING.PROMPT.YES {} HavingFun 9 0", placement)));

    ReportShippedMoment();
    Wait(RatingPrompt::PromptDelaySeconds + 1);
    EXPECT_FALSE(RatingPromptHavingFunMenu::Instance()) << "asked again after the player went to the store";
    // Asked for directly and not through an event, this prompt heeds neither the mark nor the
    // pause, so it must be there within a tenth of a second.
    RatingPrompt::ShowWantMoreRatingPrompt("EndOfContent");
    EXPECT_TRUE(StepUntil([] { return bool(RatingPromptWantMoreMenu::Instance()); }, 0.1f))
        << "the end of the content asks";
}

TEST_F(RatingPromptTest, ANoLeadsToTheApologyWhoseYesOpensTheSupportMailWithoutMarkingTheAccount) {
    ReportShippedMoment();
    Wait(RatingPrompt::PromptDelaySeconds);
    ASSERT_TRUE(IsAsked());
    Answer("RatingPromptHavingFunMenu/Panel/No");
    ASSERT_TRUE(RatingPromptSorryMenu::Instance());
    Answer("RatingPromptSorryMenu/Panel/Yes");
    EXPECT_FALSE(RatingPromptSorryMenu::Instance());
    const std::string placement = ShippedEntry().Placement;
    // The answer to the apology still carries the placement and type of the question that led to
    // it, so both can be counted together.
    EXPECT_THAT(answers, ElementsAre(fmt::format("RATING.PROMPT.NO {} HavingFun 9 0", placement),
                                     fmt::format("RATING.FEEDBACK.YES {} HavingFun 9 0", placement)));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().starts_with("mailto:" + Settings::Current().supportMailAddress)) << opened.front();
    // Only the way to the store sets the mark, so this player can be asked again at a later
    // moment.
    EXPECT_FALSE(Player().RatingAttempted());
}

TEST_F(RatingPromptTest, TwoMomentsCloseTogetherAskTwiceInTurnAndTheBackKeyDeclinesEach) {
    ReportShippedMoment();
    Wait(1);
    // Comes while the first moment is still in its pause. It must neither replace that question
    // nor be lost, but wait until the first one is answered.
    ReportShippedMoment();
    Wait(RatingPrompt::PromptDelaySeconds);
    ASSERT_TRUE(IsAsked());
    hands.Strike(Key::Escape);
    ASSERT_TRUE(IsAsked()) << "the second question comes once the first has gone";
    hands.Strike(Key::Escape);
    Wait(1.5f);
    EXPECT_FALSE(RatingPromptHavingFunMenu::Instance());
    RatingPrompt::ShowWantMoreRatingPrompt("EndOfContent");
    Wait(1.5f);
    Answer("RatingPromptWantMoreMenu/Panel/No");
    // On the apology the back key is reported as a plain NO, while on the first question it has a
    // BACK of its own.
    hands.Strike(Key::Escape);
    Wait(1.5f);
    const std::string placement = ShippedEntry().Placement;
    EXPECT_THAT(answers, ElementsAre(fmt::format("RATING.PROMPT.BACK {} HavingFun 9 0", placement),
                                     fmt::format("RATING.PROMPT.BACK {} HavingFun 9 0", placement),
                                     "RATING.PROMPT.NO EndOfContent WantMore 9 0",
                                     "RATING.FEEDBACK.NO EndOfContent WantMore 9 0"));
    EXPECT_THAT(opened, IsEmpty());
}

} // namespace
