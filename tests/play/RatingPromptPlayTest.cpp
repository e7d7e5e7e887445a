/*
 * Plays a player up to the sixth win by script, meets the rating question back in the sanctuary,
 * answers No and then agrees to send feedback. Analytics events and opened addresses are collected
 * in vectors along the way, because neither can be read off the screen. Both listeners are in
 * place before the campaign reaches the question, so no answer can slip past them.
 */
#include "drive/Sight.h"
#include "engine/platform/UrlOpener.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace {

class RatingPromptPlay : public PlayTest, public Owner {
protected:
    /// From now on, the rating prompt's answers, with where and what was asked.
    void ListenForAnswers() {
        PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
            this, [this](const std::string& name, const AnalyticParameters& sent) {
                // The prefix is checked before the two parameters are read, so events of other
                // kinds never reach those dereferences.
                if (name.starts_with("RATING.")) {
                    answers.push_back(fmt::format("{} {} {}", name, sent.Find("placement")->ToText(),
                                                  sent.Find("promptType")->ToText()));
                }
            });
    }

    std::vector<std::string> answers;
};

TEST_F(RatingPromptPlay, BackInTheSanctuaryAfterTheSixthWinThePlayerIsAskedAndTheAnswersAreReported) {
    WinTheFirstLevel();
    PlayerData::Profile& player = *PlayerData::Profile::Instance();
    // Wins two to five are written straight into the profile without being played; the loop ends
    // because each call raises LevelIndex. The sixth is left for the campaign to win.
    while (player.LevelIndex() < 5) {
        player.ProcessLevelComplete(player.LevelIndex(), 0);
    }
    Play("wait 1 \n relaunch \n tap MainMenu/Buttons/Play \n until SanctuaryUI/Play 60");
    ListenForAnswers();
    std::vector<std::string> opened;
    // Addresses land in the local vector instead of leaving the game.
    UrlOpener::Replace({this, [&opened](const std::string& url) { opened.push_back(url); }});
    Play("campaign 7 RatingPromptHavingFunMenu/Panel/No");
    // The rescue that the campaign has just bought may still be told over the question.
    for (int tap = 0; tap < 20 && !Sight::FindReach("RatingPromptHavingFunMenu/Panel/No").point; ++tap) {
        // Each round taps whatever is within reach and then waits half a second, so 20 rounds give
        // the question about ten seconds to come free.
        for (const char* rescue : {"Narration/Dialog/Bubble", "PetRescueMenu/Adopt"}) {
            if (Sight::FindReach(rescue).point) {
                Play(fmt::format("tap {}", rescue));
            }
        }
        Play("wait 0.5");
    }
    Play(R"(
        tap RatingPromptHavingFunMenu/Panel/No
        until RatingPromptSorryMenu/Panel/Yes
        tap RatingPromptSorryMenu/Panel/Yes
        gone RatingPromptSorryMenu)");
    EXPECT_EQ(PlayerData::Profile::Instance()->LevelIndex(), 6) << "asked after the sixth win";
    EXPECT_THAT(answers, testing::ElementsAre("RATING.PROMPT.NO SanctuaryAfterWin HavingFun",
                                              "RATING.FEEDBACK.YES SanctuaryAfterWin HavingFun"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.front().starts_with("mailto:")) << opened.front();
    // Declining and writing feedback instead must not count as an attempt to rate.
    EXPECT_FALSE(PlayerData::Profile::Instance()->RatingAttempted());
}

} // namespace
