#include "drive/Sight.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "game/restaurant/KitchenPlay.h"
#include "game/restaurant/customers/Customer.h"
#include "game/restaurant/kitchen/Kit.h"
#include "game/restaurant/level/RestaurantPet.h"
#include "game/restaurant/machines/DishConverter.h"
#include "game/restaurant/machines/Machine.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using PlayerData::PetData;

/// Each kitchen at each shape of screen that players have.
class KitchenScreen : public KitchenPlay, public testing::WithParamInterface<Int2> {
protected:
    DriverOptions Options() const override { return {.screenSize = GetParam()}; }
};

/// The pet waiting in a kitchen is the house's next to rescue, and it stands clear of all that a player taps there.
TEST_P(KitchenScreen, TheKitchenShowsTheNextPetToRescueClearOfAllThatIsTapped) {
    // The pets rescued before the one that waits in each kitchen, and that one.
    const std::pair<const char*, const char*> rescuedAndNext[] = {
        {nullptr, "ShibaInu"}, {"Bunny", "Hedgehog"}, {"Kitten", "Duckling"}, {"Collie", "FoxCub"}};
    static_assert(std::size(rescuedAndNext) == std::size(LateLevels));
    for (std::size_t index = 0; index < std::size(LateLevels); ++index) {
        const LateLevel& kitchen = LateLevels[index];
        const auto [rescued, next] = rescuedAndNext[index];
        SCOPED_TRACE(fmt::format("{} kitchen {}", kitchen.house, kitchen.restaurant));
        PlayerData::HouseData& house = *profile->GetHouse(kitchen.house);
        // Those before the waiting one are rescued already, in the house's order.
        for (PetData& pet : house.Pets) {
            if (!rescued) {
                break;
            }
            pet.State = PetData::PetState::Collected;
            if (pet.Id == rescued) {
                break;
            }
        }
        EnterLateLevel(kitchen);
        Start();
        // Long enough for every place at the counter to have its guest, and its order up.
        Play("wait 10");

        std::vector<std::string> shown;
        for (const auto& pet : Scenes::Find("/Pets")->Children()) {
            if (pet->GetComponent<RestaurantPet>() && pet->IsActiveInTree()) {
                shown.push_back(pet->Name());
            }
        }
        ASSERT_EQ(shown, std::vector<std::string>{next});
        const std::optional<Rect> pet = Sight::AreaOf(*Scenes::Find(fmt::format("/Pets/{}", next)));
        ASSERT_TRUE(pet);
        const Rect screen{Vec2(0), Vec2(Screen::Size())};
        EXPECT_TRUE(screen.Contains(pet->min) && screen.Contains(pet->max));

        std::vector<Ref<Object>> tapped;
        for (const Ref<Kit>& kit : Scenes::FindComponents<Kit>()) {
            tapped.push_back(kit->GetObject());
        }
        for (const Ref<MachineSlot>& slot : Scenes::FindComponents<MachineSlot>()) {
            tapped.push_back(slot->GetObject());
        }
        // Guests walk behind the pet on their way in and out; only those at their place are served.
        int seated = 0;
        for (const Ref<Customer>& guest : Scenes::FindComponents<Customer>()) {
            if (guest->GetState() == Customer::State::Waiting || guest->GetState() == Customer::State::BeingServed) {
                tapped.push_back(guest->GetObject());
                ++seated;
            }
        }
        for (const Ref<Button>& button : Scenes::FindComponents<Button>()) {
            tapped.push_back(button->GetObject());
        }
        EXPECT_GE(seated, 2) << "Too few guests were there to be covered";
        for (const Ref<Object>& object : tapped) {
            const std::optional<Rect> area = Sight::AreaOf(*object);
            EXPECT_FALSE(area && area->Overlaps(*pet)) << next << " covers " << object->Path();
        }
    }
}

/// The room's art reaches every edge of the screen, with no bare band of sky above the awning or below the counter.
TEST_P(KitchenScreen, TheRoomFillsTheScreen) {
    // Rounding to pixels may leave this much unaccounted for.
    constexpr float Tolerance = 1;
    for (const LateLevel& kitchen : LateLevels) {
        SCOPED_TRACE(fmt::format("{} kitchen {}", kitchen.house, kitchen.restaurant));
        EnterLateLevel(kitchen);
        const Vec2 screen(Screen::Size());
        // The parts of the room that span the screen's width, which between them must reach from its top to its foot.
        std::vector<Rect> spans;
        for (const Ref<Object>& part : Scenes::Find("/Room")->Children()) {
            if (const std::optional<Rect> area = Sight::AreaOf(*part);
                area && area->min.x <= Tolerance && area->max.x >= screen.x - Tolerance) {
                spans.push_back(*area);
            }
        }
        std::ranges::sort(spans, {}, [](const Rect& span) { return span.min.y; });
        float covered = 0;
        for (const Rect& span : spans) {
            if (span.min.y > covered + Tolerance) {
                break;
            }
            covered = std::max(covered, span.max.y);
        }
        EXPECT_GE(covered, screen.y - Tolerance) << "The room leaves bare the screen from " << covered << " px up";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, KitchenScreen, testing::Values(Int2{1920, 1080}, Int2{2400, 1080}, Int2{1440, 1080}),
                         [](const testing::TestParamInfo<Int2>& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

} // namespace

/// The oven of three shelves bakes each tart in a window of its own, apart from the others and inside the oven.
TEST_F(KitchenPlay, EachOfTheOvensShelvesLiesInItsOwnWindow) {
    profile->GetHouse("FirstHouse")->GetRestaurant(1)->GetUpgrade("Oven")->Level = 2;
    EnterLateLevel(LateLevels[1]);
    Start();
    Object& oven = *Scenes::Find("/Kitchen/Oven");
    for (int shelf = 0; shelf < 3; ++shelf) {
        ASSERT_TRUE(oven.GetComponent<DishConverter>()->PlaceFoods({"Crust", "Apple"}));
    }
    Play("wait 1");
    const std::optional<Rect> body = Sight::AreaOf(*Scenes::Find("/Kitchen/Oven/Looks/L2"));
    ASSERT_TRUE(body);
    std::vector<Rect> tarts;
    for (const char* shelf : {"Shelf0", "Shelf1", "Shelf2"}) {
        const std::optional<Rect> tart = Sight::AreaOf(*Scenes::Find(fmt::format("/Kitchen/Oven/{}/Dish", shelf)));
        ASSERT_TRUE(tart) << shelf;
        EXPECT_TRUE(body->Contains(tart->min) && body->Contains(tart->max)) << shelf;
        for (const Rect& other : tarts) {
            EXPECT_FALSE(tart->Overlaps(other)) << shelf;
        }
        tarts.push_back(*tart);
    }
}
