/*
 * Checks the avatar pictures on offer, and the path from the HUD avatar through the selection
 * pop-up to the saved profile and back to the HUD picture. The fixture stores a nickname and
 * picture, then records the key of each later user data update, so an empty list proves that
 * nothing was saved. Tests open the pop-up from the HUD, change the field or a tile, and leave by
 * saving or by the back key.
 */
#include "drive/Sight.h"
#include "engine/platform/DeviceClock.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/InputField.h"
#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/frontend/onboarding/AvatarHolder.h"
#include "game/frontend/onboarding/AvatarRepoInfo.h"
#include "game/frontend/onboarding/AvatarSelectionPopUp.h"

namespace {

using PlayerData::Profile;

/// A player called Mo with the third picture, whose avatar is on a HUD.
class AvatarSelection : public FoundationTest, public Owner {
protected:
    using EngineTest::Find;

    // The order matters: the avatar is set before the subscription, so this first change is not
    // recorded in saved, and before the scene loads, so the HUD starts with picture 2.
    void SetUp() override {
        FoundationTest::SetUp();
        Boot();
        profile.emplace("player");
        profile->SetAvatarData("Mo", 2);
        profile->UpdateUserDataEvent.Subscribe(
            this, [this](const std::string& key, const std::string&) { saved.push_back(key); });
        LoadScene(R"(<Object name="Hud"><Canvas/><GraphicRaycaster/>
                       <Object name="Avatar" template="onboarding/HudAvatar" anchor="0 1" position="200 -200"/>
                     </Object>)");
        Step(2);
    }

    void OpenFromHud() {
        Tap("Hud/Avatar");
        ASSERT_TRUE(StepUntil(
            [] { return AvatarSelectionPopUp::Instance() && AvatarSelectionPopUp::Instance()->IsFullyIn(); }, 3));
        Step(2);
    }

    // Expects the save to be accepted, since it waits for the pop-up to go. The test with a
    // refused nickname taps the button itself because there the pop-up stays open.
    void Save() {
        Tap("AvatarSelectionPopUp/Panel/Save");
        ASSERT_TRUE(StepUntil([] { return !AvatarSelectionPopUp::Instance(); }, 3));
    }

    static Object& Tiles() { return Find("AvatarSelectionPopUp/Panel/List/Viewport/Content"); }
    // Relies on tiles standing in avatar order from the first child, so an avatar's index is also
    // its child index. The spacer tiles add to the child count.
    static AvatarHolder& TileOf(int avatar) { return *Tiles().Child(avatar).GetComponent<AvatarHolder>(); }
    static InputField& Field() { return Find<InputField>("AvatarSelectionPopUp/Panel/Field"); }
    static Asset<Sprite> HudPicture() { return Find<Image>("Hud/Avatar/Mask/Picture").GetSprite(); }
    // The lookup gives null outside the valid range, so callers must pass an existing index.
    static Asset<Sprite> PictureOf(int avatar) {
        return AvatarRepoInfo::Instance()->GetAvatarInfoAtIndex(avatar)->ItemSprite();
    }

    std::optional<Profile> profile;
    std::vector<std::string> saved;
};

} // namespace

TEST_F(AvatarSelection, TheRepositoryOffersItsPicturesByPlaceAndId) {
    const AvatarRepoInfo& repo = *AvatarRepoInfo::Instance();
    ASSERT_GE(repo.GetNumAvatarItems(), 8);
    EXPECT_FALSE(repo.GetAvatarInfoAtIndex(-1));
    EXPECT_FALSE(repo.GetAvatarInfoAtIndex(repo.GetNumAvatarItems()));
    EXPECT_FALSE(repo.GetAvatarFrameAtIndex(repo.GetNumAvatarFrames()));
    EXPECT_EQ(repo.GetAvatarItemInfo("Owl")->Index(), 8);
    // Ids are matched with regard to case.
    EXPECT_FALSE(repo.GetAvatarItemInfo("owl"));
    const auto premium = repo.GetAllPremiumAvatars();
    const auto free = repo.GetAllNonPremiumAvatars();
    // Together with the check below, this shows that the two lists split the whole set, with no
    // avatar left out of both.
    EXPECT_EQ(premium.size() + free.size(), repo.GetAllAvatars().size());
    EXPECT_TRUE(std::ranges::all_of(premium, [](const auto& item) { return item->Premium(); }));
    EXPECT_TRUE(std::ranges::is_sorted(free, {}, [](const auto& item) { return item->Index(); }));
}

TEST_F(AvatarSelection, TheHudShowsTheSavedPictureAndThePopUpSavesOnlyAChange) {
    EXPECT_EQ(HudPicture(), PictureOf(2));
    OpenFromHud();
    EXPECT_EQ(Tiles().ChildCount(),
              AvatarRepoInfo::Instance()->GetNumAvatarItems() + AvatarSelectionPopUp::SpacerTiles);
    EXPECT_TRUE(TileOf(2).Selected());
    EXPECT_EQ(Field().Text(), "Mo");
    Save();
    // Saving with the same name and picture closes the pop-up without an update event.
    EXPECT_TRUE(saved.empty()) << "nothing changed";

    OpenFromHud();
    Field().SetText("Momo");
    Save();
    EXPECT_EQ(profile->AvatarDataInfo().NickName, "Momo");
    // The count covers changes saved through the pop-up: it is 1 here although SetUp had already
    // set the avatar.
    EXPECT_EQ(profile->AvatarDataInfo().Changes, 1);
    EXPECT_EQ(HudPicture(), PictureOf(2));

    // Within seconds of a change, the next one waits.
    Tap("Hud/Avatar");
    Step(3);
    EXPECT_FALSE(AvatarSelectionPopUp::Instance());
    EXPECT_TRUE(AlertPop::IsShowing());
    // The alert has to be taken down and the pause waited out before the HUD avatar opens the
    // pop-up again.
    AlertPop::Hide("avatarSaving");
    Wait(6);

    OpenFromHud();
    // Calls the tile's handler directly, so the tile need not be scrolled into view. Choosing one
    // must also deselect the earlier one.
    TileOf(9).ButtonSelected();
    EXPECT_FALSE(TileOf(2).Selected());
    Save();
    EXPECT_EQ(profile->AvatarDataInfo().AvatarIndex, 9);
    EXPECT_EQ(profile->AvatarDataInfo().Changes, 2);
    EXPECT_EQ(HudPicture(), PictureOf(9));
}

TEST_F(AvatarSelection, TheBackKeyLeavesAndARudeNicknameIsRefused) {
    OpenFromHud();
    TileOf(4).ButtonSelected();
    // Leaving this way drops the chosen tile: no update is sent and the HUD keeps picture 2.
    hands.Strike(Key::Escape);
    ASSERT_TRUE(StepUntil([] { return !AvatarSelectionPopUp::Instance(); }, 3));
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(HudPicture(), PictureOf(2));

    OpenFromHud();
    // A digit in place of a letter must not get the word past the check.
    Field().SetText("B1tch");
    Tap("AvatarSelectionPopUp/Panel/Save");
    Step(2);
    EXPECT_TRUE(Find("AvatarSelectionPopUp/Error").IsActive());
    Tap("Error/Board/Okay");
    Step(2);
    EXPECT_EQ(Field().Text(), "") << "the refused nickname is cleared";
    EXPECT_FALSE(Find("AvatarSelectionPopUp/Error").IsActive());
    EXPECT_TRUE(saved.empty());
}
