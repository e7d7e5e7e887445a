/*
 * Checks that unlocking a habitat makes it the current house and announces it, and that an unknown
 * house number ends the sequence quietly. Unlock starts the unlocker on an object of its own and
 * returns a reference to that object. The reference turns false when the object is destroyed,
 * which is how both tests see that the unlocker has cleaned up.
 */
#include "engine/scene/Scenes.h"
#include "game/progression/tasks/HabitatUnlockTask.h"
#include "game/renovation/NewHomePopup.h"
#include "game/renovation/RenovationFixture.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/sanctuary/unlock/HabitatUnlocker.h"

namespace {

/// The garden and the lake shore, which lie in the same sanctuary.
class HabitatUnlock : public RenovationFixture {
protected:
    void SetUp() override {
        RenovationFixture::SetUp();
        InstallHouses(R"(
            <house name="FirstHouse"><restaurant/><crates><crate/></crates></house>
            <house name="Lakeside" houseNum="1"><restaurant/><crates><crate/></crates></house>)");
        RestaurantRoundInfo::Create();
    }

    /// The task menu's way: an unlocker on an object of its own.
    static Ref<Object> Unlock(int houseNum) {
        const Ref<Object> holder = Scenes::CreateObject("Unlocker");
        HabitatUnlockTask task;
        task.HouseNum = houseNum;
        holder->AddComponent<HabitatUnlocker>()->Show(task);
        return holder;
    }
};

TEST_F(HabitatUnlock, TheNewHabitatBecomesTheCurrentHouseAndIsAnnouncedInTheSameSanctuary) {
    const Ref<Object> holder = Unlock(1);
    ASSERT_TRUE(StepUntil([] { return bool(NewHomePopup::Instance()); }));
    EXPECT_EQ(RestaurantRoundInfo::Instance()->CurrentHouse, "Lakeside");
    EXPECT_EQ(player->CurrentHouseIndex, 1);
    Step(2);
    // Checked two steps after the popup appears, since the unlocker may outlive that moment
    // briefly.
    EXPECT_FALSE(holder) << "the unlocker is gone once its notice is up";
}

TEST_F(HabitatUnlock, AHouseThatIsNotConfiguredEndsTheSequence) {
    // The configuration holds houses 0 and 1, so 4 finds none: an error is logged, no popup opens
    // and the first house stays current.
    const Ref<Object> holder = Unlock(4);
    EXPECT_TRUE(log.TakeError("No house 4 to unlock"));
    Step(2);
    EXPECT_FALSE(holder);
    EXPECT_FALSE(NewHomePopup::Instance());
    EXPECT_EQ(RestaurantRoundInfo::Instance()->CurrentHouse, "FirstHouse");
}

} // namespace
