#include "engine/animation/animator/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/text/Label.h"
#include "game/frontend/levelselect/LevelSelectNodePet.h"
#include "game/frontend/popups/LockedThemePopUp.h"
#include "game/frontend/popups/TrappedPetPopup.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/pets/PetFixture.h"

namespace {

/// A map node for the Shiba Inu, rescued at two stars, and one for a count of stars at which no pet is rescued.
constexpr std::string_view Nodes = R"(
    <Object name="ShibaNode"><LevelSelectNodePet houseId="FirstHouse" locationNum="2"/></Object>
    <Object name="EmptyNode"><LevelSelectNodePet houseId="FirstHouse" locationNum="3"/></Object>)";

class PetPopups : public PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        LoadGarden();
        LoadScene(Nodes);
    }

    static bool Open() { return TrappedPetPopup::Instance() && TrappedPetPopup::Instance()->IsFullyIn(); }
    static Vec2 PanelPosition() { return Vec2(Find("TrappedPetPopup/Panel").LocalPosition()); }
};

TEST_F(PetPopups, ANodeWithoutAPetShowsOnlyTheName) {
    TrappedPetPopup::Show(Find<LevelSelectNodePet>("EmptyNode"));
    ASSERT_TRUE(StepUntil(Open));
    EXPECT_FALSE(TrappedPetPopup::Instance()->TrappedPet());
    EXPECT_TRUE(Find("TrappedPetPopup/Panel/Close").IsActive()) << "the close button keeps its own state";
}

TEST_F(PetPopups, ALockedThemeShowsItsPictureAndTheBackKeyClosesIt) {
    const Asset<Sprite> icon = Assets::Load<Sprite>("ui/icons/Lock");
    LockedThemePopUp::Show(icon);
    ASSERT_TRUE(StepUntil([] { return LockedThemePopUp::Instance() && LockedThemePopUp::Instance()->IsFullyIn(); }));
    EXPECT_EQ(Find<Image>("LockedThemePopUp/Panel/Theme/Icon").GetSprite(), icon);
    LockedThemePopUp::Instance()->OnBackPressed();
    EXPECT_TRUE(StepUntil([] { return !LockedThemePopUp::Instance(); }));
}

} // namespace
