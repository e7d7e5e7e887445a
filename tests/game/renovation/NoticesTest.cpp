/*
 * Opens the notices about gifts, homes and themes, and a crate on the map, and checks what they
 * show, pay out and save. A case calls `Show`, waits until the pop-up is in, taps or closes it,
 * and waits until it is gone before it reads the results. `backEnd` lists the awards and saves it
 * was asked for. Those lists grow through a whole case, so later expectations include what earlier
 * pop-ups paid.
 */
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/store/HouseAssetsRepo.h"
#include "game/foundation/localization/Localize.h"
#include "game/renovation/CrateButton.h"
#include "game/renovation/CrateTapPopUp.h"
#include "game/renovation/GiftOpenPopUp.h"
#include "game/renovation/NewHomePopup.h"
#include "game/renovation/NewHouseReminderPopUp.h"
#include "game/renovation/NewThemePopUp.h"
#include "game/renovation/RenovationFixture.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "support/Picture.h"

#include <gmock/gmock.h>

namespace {

using CrateState = PlayerData::CrateData::CrateState;
using testing::ElementsAre;

/// The garden and the lake shore, each with a gift crate, and a first kitchen that pays for its theme.
class Notices : public RenovationFixture {
protected:
    void SetUp() override {
        RenovationFixture::SetUp();
        // The first house pays gold, premium and half an hour of endless lives, the second gold
        // alone. Among the crates, one gives chef hats, one a boost in threes, and "Empty" has no
        // gifts at all.
        InstallHouses(R"(
            <house name="FirstHouse">
              <restaurant><reward gold="300" premium="5" immortalMinutes="30"/></restaurant>
              <crates><crate renovation="Sign"/>
                <crate renovation="Hamper"><gifts><gift item="ChefHats" quantity="15"/></gifts></crate>
                <crate renovation="Basket"><gifts><gift item="Boost_MoreTime" quantity="3"/></gifts></crate>
                <crate renovation="Empty"/></crates>
            </house>
            <house name="Lakeside" houseNum="1"><restaurant><reward gold="10"/></restaurant><crates><crate/></crates>
            </house>)");
        for (const char* name : {"FirstHouse", "Lakeside"}) {
            PlayerData::HouseData& house = *player->GetHouse(name);
            for (PlayerData::CrateData& crate : house.Crates) {
                // Opened by hand, so a case can show a gift without first earning its crate.
                crate.State = CrateState::Available;
            }
        }
    }

    static const GameConfig::House& ConfigHouse(std::string_view name) {
        return *ConfigPlugin::Current()->GetHouse(name);
    }
    // Looks only in the first house, and the crate must exist, as the result is dereferenced
    // unchecked.
    PlayerData::CrateData& Crate(std::string_view renovation) {
        return *player->GetHouse("FirstHouse")->GetCrate(renovation);
    }

    template <class Menu>
    void AwaitIn() {
        // The instance is null until the pop-up exists, so it is tested first. A failed `ASSERT`
        // in this helper leaves only the helper, and the case goes on.
        ASSERT_TRUE(StepUntil([] { return Menu::Instance() && Menu::Instance()->IsFullyIn(); }));
    }
    // Returns the outcome instead of asserting, so that the case itself can stop on it.
    // `nodiscard` keeps a caller from ignoring a pop-up that never left.
    template <class Menu>
    [[nodiscard]] bool AwaitGone() {
        return StepUntil([] { return !Menu::Instance(); });
    }

    static std::string Text(std::string_view path) { return Find<Label>(path).Text(); }
};

TEST_F(Notices, AGiftCrateGivesChefHatsOrItemsAndIsCollectedEvenWithNothingToGive) {
    GiftOpenPopUp::Show(&ConfigHouse("FirstHouse"), &Crate("Hamper"));
    AwaitIn<GiftOpenPopUp>();
    EXPECT_FALSE(Find("GiftOpenPopUp/Panel/Reward").IsActive()) << "the prize waits for the box to burst";
    ASSERT_TRUE(StepUntil([] { return Find("GiftOpenPopUp/Panel/Reward").IsActive(); }));
    EXPECT_EQ(Text("GiftOpenPopUp/Panel/Reward/Label"), "15 chef hats");
    Picture().Save("GiftOpenPopUp");
    // Kept before the tap, because the second collect must reach this same pop-up while it is on
    // its way out.
    GiftOpenPopUp& first = *GiftOpenPopUp::Instance();
    Tap("GiftOpenPopUp/Collect");
    first.TappedCollectReward(); // tapped again as it leaves
    ASSERT_TRUE(AwaitGone<GiftOpenPopUp>());
    // One entry for two collects: the second one pays nothing.
    EXPECT_THAT(backEnd->hatsAwarded, ElementsAre(15));
    EXPECT_EQ(Crate("Hamper").State, CrateState::Collected);

    GiftOpenPopUp::Show(&ConfigHouse("FirstHouse"), &Crate("Basket"));
    // Waits for the reward rather than for the panel, since the prize appears only after the box
    // has burst.
    ASSERT_TRUE(StepUntil([] { return GiftOpenPopUp::Instance() && Find("GiftOpenPopUp/Panel/Reward").IsActive(); }));
    Tap("GiftOpenPopUp/Collect");
    ASSERT_TRUE(AwaitGone<GiftOpenPopUp>());
    // A quantity of 3 is paid as three awards of one item, whereas chef hats go out as one award
    // of 15.
    EXPECT_THAT(backEnd->itemsAwarded, ElementsAre("Boost_MoreTime", "Boost_MoreTime", "Boost_MoreTime"));

    backEnd->awardsFail = true;
    GiftOpenPopUp::Show(&ConfigHouse("FirstHouse"), &Crate("Empty"));
    EXPECT_TRUE(log.TakeError("No gifts to award for crate: Empty"));
    ASSERT_TRUE(StepUntil([] { return GiftOpenPopUp::Instance() && Find("GiftOpenPopUp/Panel/Reward").IsActive(); }));
    Tap("GiftOpenPopUp/Collect");
    ASSERT_TRUE(AwaitGone<GiftOpenPopUp>());
    EXPECT_EQ(Crate("Empty").State, CrateState::Collected);
    // One award of hats and three boosts from the earlier crates. The empty crate added none.
    EXPECT_EQ(backEnd->hatsAwarded.size() + backEnd->itemsAwarded.size(), 4u);
    // One save for each crate, the empty one included, so it cannot be opened again.
    EXPECT_THAT(backEnd->savedHouses, ElementsAre("FirstHouse", "FirstHouse", "FirstHouse"));
}

TEST_F(Notices, ANewHomeShowsItsOwnArtOrElseTheFirstHousesAndCelebrates) {
    // The copy differs from the lakeside house in its name alone, yet it is expected to show the
    // art of house 0.
    GameConfig::House unlisted = ConfigHouse("Lakeside");
    unlisted.Name = "Hilltop";
    for (const GameConfig::House* house :
         {&ConfigHouse("Lakeside"), static_cast<const GameConfig::House*>(&unlisted)}) {
        NewHomePopup::Show(*house);
        AwaitIn<NewHomePopup>();
        EXPECT_EQ(Text("NewHomePopup/Panel/Description"), Utils::Localize(house->Name + "Unlock"));
        EXPECT_EQ(Find<SkeletonGraphic>("NewHomePopup/Panel/Keeper").GetSkeleton().CurrentAnimation(), "Celebrate");
        const HouseAssets* art = HouseAssetsRepo::Instance()->GetAssetsForHouseNum(house == &unlisted ? 0 : 1);
        // Without art in the repository there is nothing to compare, and the icon check is
        // skipped.
        if (art) {
            EXPECT_EQ(Find<Image>("NewHomePopup/Panel/House/Icon").GetSprite(), art->HouseIcon) << house->Name;
        }
        if (house == &unlisted) {
            Picture().Save("NewHomePopup");
        }
        int shown = 0;
        // The handler refers to `shown`, which lives for one pass of the loop, so it is removed
        // again at the end of the pass. Left in place, it would write to a dead variable when the
        // next house is shown.
        SanctuaryEvents::TaskRewardDisplayedEvent.Subscribe(&*player, [&shown] { ++shown; });
        NewHomePopup& popup = *NewHomePopup::Instance();
        Tap("NewHomePopup/Continue");
        popup.OnBackPressed(); // as it leaves
        ASSERT_TRUE(AwaitGone<NewHomePopup>());
        // Continue and back were both used on the same pop-up, but the event may be raised only
        // once.
        EXPECT_EQ(shown, 1);
        SanctuaryEvents::TaskRewardDisplayedEvent.Unsubscribe(&*player);
    }
}

TEST_F(Notices, AHouseTeaserPaysOnceAndEndsEvenWhenTheAwardFails) {
    // Set before the pop-up opens: the award is asked for and fails, and the pop-up must still
    // close.
    backEnd->awardsFail = true;
    NewHouseReminderPopUp::Show(0, "ChefHats", 20, false);
    AwaitIn<NewHouseReminderPopUp>();
    EXPECT_EQ(Text("NewHouseReminderPopUp/Panel/Reward/Label"), "20 chef hats");
    Picture().Save("NewHouseReminderPopUp");
    hands.Strike(Key::Escape);
    Step(5);
    EXPECT_TRUE(NewHouseReminderPopUp::Instance()->IsFullyIn()) << "only accepting leaves it";
    NewHouseReminderPopUp::Instance()->AcceptReward();
    // The second accept comes while the pop-up is leaving and must not pay again.
    NewHouseReminderPopUp::Instance()->AcceptReward();
    ASSERT_TRUE(AwaitGone<NewHouseReminderPopUp>());
    EXPECT_THAT(backEnd->hatsAwarded, ElementsAre(20));
    // The teaser counts as collected although the award failed.
    EXPECT_TRUE(player->GetHouse("FirstHouse")->TeaserRewardCollected);
    EXPECT_FALSE(player->AreLivesInfinite());

    // After an update, an hour of endless lives comes with the reward, and the teaser stays unpaid.
    player->GetHouse("Lakeside")->TeaserRewardCollected = false;
    NewHouseReminderPopUp::Show(1, "Infinite Lives", 30, true);
    AwaitIn<NewHouseReminderPopUp>();
    EXPECT_EQ(Text("NewHouseReminderPopUp/Panel/Ribbon/Title"), Utils::Localize("UpdateComplete_Header"));
    NewHouseReminderPopUp::Instance()->AcceptReward();
    ASSERT_TRUE(AwaitGone<NewHouseReminderPopUp>());
    // The 30 minutes of the reward and the extra hour make 90. Asking for more than 89 leaves room
    // for the time that passes during the case.
    EXPECT_GT(player->LivesInfiniteFor(), TimeSpan::FromMinutes(89));
    EXPECT_FALSE(player->GetHouse("Lakeside")->TeaserRewardCollected);
}

TEST_F(Notices, ANewThemeGrantsItsHatsAndLivesAtOnceAndFallsBackToThePlainName) {
    NewThemePopUp::Show("FirstHouse", 1);
    AwaitIn<NewThemePopUp>();
    // Themes count from zero in the call and from one in the text key, so theme 1 is "Theme2".
    EXPECT_EQ(Text("NewThemePopUp/Panel/Name"), Utils::Localize("FirstHouseTheme2Name"));
    EXPECT_EQ(Text("NewThemePopUp/Panel/Rewards/Coins/Label"), "300");
    // Nothing has been tapped yet, so the hats were paid when the pop-up was shown. They are the 5
    // premium of the first restaurant, the one before the new theme.
    EXPECT_THAT(backEnd->hatsAwarded, ElementsAre(5));
    // Just under the 30 minutes granted, for the time that has run since.
    EXPECT_GT(player->LivesInfiniteFor(), TimeSpan::FromMinutes(29));
    Picture().Save("NewThemePopUp");
    hands.Strike(Key::Escape);
    ASSERT_TRUE(AwaitGone<NewThemePopUp>());

    // Nothing to pay in chef hats: none are awarded.
    NewThemePopUp::Show("Lakeside", 1);
    AwaitIn<NewThemePopUp>();
    // Still the single award from the first house: the lakeside reward holds only gold.
    EXPECT_THAT(backEnd->hatsAwarded, ElementsAre(5));
}

TEST_F(Notices, ACrateThatCannotBeOpenedSaysHowFarThereIsToGo) {
    CrateTapPopUp::Show("3 more stars", "");
    AwaitIn<CrateTapPopUp>();
    EXPECT_EQ(Text("CrateTapPopUp/Panel/Progress"), "3 more stars");
    Picture().Save("CrateTapPopUp");
    Tap("CrateTapPopUp/Okay");
    EXPECT_TRUE(AwaitGone<CrateTapPopUp>());
}

TEST_F(Notices, AMapCrateWobblesWhileItCanBeOpenedOpensItsGiftAndOtherwiseSaysHowFarToGo) {
    LoadScene(R"(<Object name="Map"><Canvas/><EventSystem/><CustomGraphicRaycaster/>
                   <Object name="Crate" template="worldmap/CrateButton"/></Object>)");
    CrateButton& button = Find<CrateButton>("Map/Crate");
    const SkeletonGraphic& crate = Find<SkeletonGraphic>("Map/Crate/Polaroid/Crate");
    // The state is set before `SetButton`, so the button starts out with a locked crate.
    Crate("Hamper").State = CrateState::Locked;
    button.SetButton(Crate("Hamper"), true, ConfigHouse("FirstHouse"));
    // The text is put on the label by hand, and the pop-up then repeats it, which shows where it
    // gets its progress from.
    Find<Label>("Map/Crate/Polaroid/Label").SetText("4 more stars");
    EXPECT_FALSE(Find("Map/Crate/Polaroid/Tap").IsActive());
    Tap("Map/Crate");
    AwaitIn<CrateTapPopUp>();
    EXPECT_EQ(Text("CrateTapPopUp/Panel/Progress"), "4 more stars");
    CrateTapPopUp::Instance()->OnBackPressed();
    ASSERT_TRUE(AwaitGone<CrateTapPopUp>());

    Crate("Hamper").State = CrateState::Available;
    // Changing the record does not reach the button by itself. This call makes it look again and
    // start the wobble and the tap hint.
    button.CheckAvailable();
    EXPECT_EQ(crate.GetSkeleton().CurrentAnimation(), "Wobble");
    EXPECT_TRUE(Find("Map/Crate/Polaroid/Tap").IsActive());
    Tap("Map/Crate");
    Step(5);
    EXPECT_FALSE(CrateTapPopUp::Instance()) << "an openable crate opens from its gift button";

    // Two presses with no frame between them, before the pop-up can cover the button.
    button.HandleGiftButton("");
    button.HandleGiftButton("");
    ASSERT_TRUE(StepUntil([] { return GiftOpenPopUp::Instance() && Find("GiftOpenPopUp/Panel/Reward").IsActive(); }));
    Tap("GiftOpenPopUp/Collect");
    ASSERT_TRUE(AwaitGone<GiftOpenPopUp>());
    // One more frame after the pop-up has gone, so the button can swap the crate for its icon.
    Step();
    EXPECT_THAT(backEnd->hatsAwarded, ElementsAre(15)) << "one gift, though tapped twice";
    EXPECT_FALSE(crate.GetObject().IsActive());
    EXPECT_TRUE(Find("Map/Crate/Polaroid/Icon").IsActive()) << "what it held shows in its place";

    Crate("Basket").State = CrateState::Available;
    button.SetButton(Crate("Basket"), false, ConfigHouse("FirstHouse"));
    // Marks the crate as collected without saving, so the one saved house below is still from the
    // hamper.
    button.Collect();
    EXPECT_EQ(Crate("Basket").State, CrateState::Collected);
    EXPECT_THAT(backEnd->savedHouses, ElementsAre("FirstHouse")) << "collected here, saved by whoever collects it";
}

} // namespace
