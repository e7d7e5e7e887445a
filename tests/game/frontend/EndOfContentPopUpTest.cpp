/*
 * Follows the end-of-content gift through three showings of its pop-up. The first is left by the
 * back key and pays nothing, the second is collected, and the third no longer offers the gift. The
 * fixture plays the back end by answering the profile's award event, so the recorded amounts tell
 * how often the pop-up asked for money.
 */
#include "game/frontend/account/EndOfContentPopUp.h"

#include "drive/Sight.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"

namespace {

using PlayerData::Profile;

/// The pop-up for a player whose back end pays every award it is asked for, a frame later.
class EndOfContent : public FoundationTest, public Owner {
protected:
    using EngineTest::Find;

    void SetUp() override {
        FoundationTest::SetUp();
        BootWithConfiguration();
        profile.emplace("player");
        // The request is recorded at once but answered through a routine, so the pop-up has to
        // cope with a reply that comes after its own call has returned. The last callback is left
        // unused, so no award fails here.
        profile->AwardPremiumMoneyEvent.Subscribe(this, [this](int amount, Callback<> paid, Callback<>) {
            awards.push_back(amount);
            Routines::CallAfter(0, paid);
        });
    }

    void ShowAndSettle() {
        EndOfContentPopUp::Show();
        Wait(1);
        ASSERT_TRUE(EndOfContentPopUp::Instance() && EndOfContentPopUp::Instance()->IsFullyIn());
    }

    static bool ShowsTheGift() { return Find("EndOfContentPopUp/Panel/Rewards").IsActive(); }

    std::optional<Profile> profile;
    std::vector<int> awards;
};

} // namespace

TEST_F(EndOfContent, TheBackKeyKeepsTheGiftForNextTimeAndTheCloseButtonCollectsItOnce) {
    ShowAndSettle();
    EXPECT_TRUE(ShowsTheGift());
    EXPECT_EQ(Find<Label>("EndOfContentPopUp/Panel/Rewards/Hats/Label").Text(), "50");
    hands.Strike(Key::Escape);
    Wait(1);
    EXPECT_FALSE(EndOfContentPopUp::Instance());
    EXPECT_TRUE(awards.empty());

    ShowAndSettle();
    EXPECT_TRUE(ShowsTheGift());
    // The point is looked up once, while the pop-up stands still, and used for both taps, since
    // the button moves away after the first.
    const Vec2 collect = *Sight::FindReach("EndOfContentPopUp/Panel/Collect").point;
    hands.Tap(collect);
    // More taps and the back key while the pop-up moves out count for nothing.
    hands.Tap(collect);
    hands.Strike(Key::Escape);
    Wait(1);
    EXPECT_FALSE(EndOfContentPopUp::Instance());
    // A single entry of 50 shows that the second tap and the back key asked for nothing more.
    EXPECT_EQ(awards, std::vector{50});
    EXPECT_TRUE(profile->HasCollectedOpenBetaReward());

    ShowAndSettle();
    EXPECT_FALSE(ShowsTheGift());
}
