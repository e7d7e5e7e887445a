/*
 * Opens the locked-theme popup with a given icon, checks that the icon is on show, and closes it
 * through the back handler.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/frontend/popups/LockedThemePopUp.h"
#include "game/sanctuary/SanctuaryFixture.h"

namespace {

using LockedThemes = SanctuaryFixture;

TEST_F(LockedThemes, ALockedThemeShowsItsPictureAndTheBackKeyClosesIt) {
    const Asset<Sprite> icon = Assets::Load<Sprite>("ui/icons/Lock");
    LockedThemePopUp::Show(icon);
    // The instance is tested first because the popup may not exist yet in the first frames.
    ASSERT_TRUE(StepUntil([] { return LockedThemePopUp::Instance() && LockedThemePopUp::Instance()->IsFullyIn(); }));
    EXPECT_EQ(Find<Image>("LockedThemePopUp/Panel/Theme/Icon").GetSprite(), icon);
    LockedThemePopUp::Instance()->OnBackPressed();
    EXPECT_TRUE(StepUntil([] { return !LockedThemePopUp::Instance(); }));
}

} // namespace
