/*
 * Stacks interface, sprites and bare colliders under one screen point and checks the order in
 * which they are hit. The front one comes first, and camera and event masks decide what counts at
 * all.
 */
#include "engine/input/ColliderRaycaster.h"

#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "support/Hits.h"

namespace {

class ColliderRaycasterTest : public EngineTest {
protected:
    static std::string HitsAtCentre() { return HitsAt({640, 360}); }
};

TEST_F(ColliderRaycasterTest, HitsComeInTheOrderOfDrawingAndObeyTheMasks) {
    // "Blocker" leads despite its canvas order, "Card" follows through its camera's depth, and
    // "Keeper" takes the 100 of its group over its own -50. Equal sprites go by height, the lower
    // in front. "Ground" is last as a backdrop, however near its z, and no camera shows the layer
    // of "Unseen".
    LoadScene(R"(
        <Object name="World"><Camera sortByY="true" cullingMask="0 10"/><ColliderRaycaster/></Object>
        <Object name="Top" position="1000 0"><Camera depth="1" cullingMask="5"/><ColliderRaycaster/></Object>
        <Object name="Ground" position="0 0 -9"><BoxCollider size="2000" backdrop="true"/></Object>
        <Object name="Machine"><SpriteRenderer sortingOrder="-3"/><BoxCollider size="300"/>
          <Object name="Slot" position="0 20" layer="10"><BoxCollider size="100"/></Object>
        </Object>
        <Object name="FarPet" position="0 10"><SpriteRenderer/><CircleCollider radius="40"/></Object>
        <Object name="NearPet" position="0 -10"><SpriteRenderer/><CircleCollider radius="50"/></Object>
        <Object name="Held"><SortingGroup sortingOrder="100"/>
          <Object name="Keeper"><SpriteRenderer sortingOrder="-50"/><BoxCollider size="900"/></Object>
        </Object>
        <Object name="Card" position="1000 0" layer="5"><SpriteRenderer sortingOrder="-9"/><BoxCollider size="9"/></Object>
        <Object name="Unseen" layer="7"><BoxCollider size="9"/></Object>
        <Object name="Hud"><Canvas sortingOrder="-99"/><GraphicRaycaster/>
          <Object name="Blocker" size="100"><Image/></Object>
        </Object>)");
    Step();
    EXPECT_EQ(HitsAtCentre(), "Blocker Card Keeper NearPet FarPet Slot Machine Ground");

    Find("Hud").SetActive(false);
    Find<Camera>("Top").SetEnabled(false);
    // The camera still draws layer 0, but the event mask leaves only layer 10, that of "Slot".
    Find<ColliderRaycaster>("World").SetEventMask(LayerMask::Only(10));
    EXPECT_EQ(HitsAtCentre(), "Slot");
}

} // namespace
