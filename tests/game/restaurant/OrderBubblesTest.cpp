#include "engine/render/Atlas.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/foundation/FoundationTest.h"
#include "game/restaurant/customers/Customer.h"
#include "game/restaurant/customers/CustomerMeter.h"
#include "game/restaurant/customers/CustomerOrder.h"
#include "game/restaurant/dishes/Dish.h"
#include "game/restaurant/dishes/DishBank.h"
#include "game/restaurant/dishes/FoodSpriteBank.h"
#include "game/restaurant/level/RestaurantInit.h"
#include "game/restaurant/level/TimeSource.h"

#include <fmt/ranges.h>

namespace {

/// The camera shows the 1920×1080 reference screen on a screen of this size.
constexpr Int2 ScreenSize{1280, 720};
constexpr float PixelsPerUnit = float(ScreenSize.y) / 1080;
/// Bubbles stand in a grid of cells, each with the tip of its tail at the left of the cell's middle.
constexpr Vec2 CellSize{384, 270};
constexpr int Columns = 5;
constexpr Vec2 TailInCell{60, 135};
/// Around the dish of a bubble of one line, from the tip of its tail.
constexpr Vec2 DishBoxMin{20, -26};
constexpr Vec2 DishBoxMax{200, 84};
/// A pixel has changed when one of its channels moves by more than this. A food is seen when, on its own, it changes
/// as much of its bubble as a solid square of about 14 by 14 pixels; a salad that covered the hummus beneath it all
/// but a rim changed less than that.
constexpr int ChannelTolerance = 24;
constexpr int SeenPixels = 200;

DishInfo Line(const std::string& name, DishInfo::DishCategory category) {
    return {.Category = category, .Name = name};
}

/// What a guest of the kitchen may ask for: each combination, and each food that is ordered on its own.
std::vector<DishInfo> OrderLines(const GameConfig::Restaurant& kitchen) {
    std::vector<DishInfo> lines;
    lines.reserve(kitchen.Aliases.size() + kitchen.Foods.size());
    for (const GameConfig::Alias& alias : kitchen.Aliases) {
        lines.push_back(Line(alias.Name, DishInfo::DishCategory::Alias));
    }
    for (const GameConfig::Food& food : kitchen.Foods) {
        if (food.InOrder) {
            lines.push_back(Line(food.Name, DishInfo::DishCategory::Food));
        }
    }
    return lines;
}

bool Differs(Texel one, Texel other) {
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(int(one >> shift & 0xff) - int(other >> shift & 0xff)) > ChannelTolerance) {
            return true;
        }
    }
    return false;
}

/// How much of the dish's box differs between two bubbles, each given by the tip of its tail in the world. Only
/// pixels whose eight neighbours differ too are counted, so that a sliver along an edge, which the eye misses, counts
/// for nothing.
int ChangedPixels(const Bitmap& one, Vec2 oneTail, const Bitmap& other, Vec2 otherTail) {
    const auto pixel = [](Vec2 world) { return Int2(glm::round(Vec2(world.x + 960, 540 - world.y) * PixelsPerUnit)); };
    const Int2 oneCorner = pixel(oneTail + Vec2(DishBoxMin.x, DishBoxMax.y));
    const Int2 otherCorner = pixel(otherTail + Vec2(DishBoxMin.x, DishBoxMax.y));
    const Int2 size = pixel(DishBoxMax) - pixel(DishBoxMin);
    const int width = size.x;
    const int height = -size.y;
    std::vector<bool> differs(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            differs[std::size_t(y) * width + x] =
                Differs(one.At(oneCorner.x + x, oneCorner.y + y), other.At(otherCorner.x + x, otherCorner.y + y));
        }
    }
    const auto solid = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (!differs[std::size_t(y + dy) * width + x + dx]) {
                    return false;
                }
            }
        }
        return true;
    };
    int changed = 0;
    for (int y = 1; y + 1 < height; ++y) {
        for (int x = 1; x + 1 < width; ++x) {
            changed += solid(x, y) ? 1 : 0;
        }
    }
    return changed;
}

/// Every line that a guest of a real kitchen may order, in a bubble of its own, as the game draws it at 1280×720.
class OrderBubbles : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        BootWithConfiguration();
        Screen::Resize(ScreenSize);
        LoadScene(fmt::format(R"(<Object name="Camera"><Camera orthoSize="540" background="#8fd8f4"/></Object>
                                 <Object name="Banks">
                                   <FoodSpriteBank sprites="{}"/>
                                   <DishBank numDishes="20" dishPrefab="restaurant/Dish"/>
                                 </Object>
                                 <Object name="Bubbles"/>
                                 <Object name="Guest" template="restaurant/customers/Customer" position="5000 0"/>)",
                              fmt::join(Atlas::ListSprites("foods"), ", ")));
        Find<DishBank>("Banks").SetSpriteBank(Find<FoodSpriteBank>("Banks"));
        init.DishBank = Find<DishBank>("Banks");
    }

    static Vec2 TailOf(std::size_t cell) {
        const std::size_t row = cell / Columns;
        const std::size_t column = cell % Columns;
        const Vec2 corner(-960 + CellSize.x * float(column), 540 - CellSize.y * float(row + 1));
        return corner + TailInCell;
    }

    /// Shows the kitchen's foods as a player sees them with every upgrade bought up to this step.
    void Upgrade(const GameConfig::Restaurant& kitchen, int step) {
        Find<FoodSpriteBank>("Banks").SetLevels(kitchen, [&kitchen, step](const std::string& name) {
            const GameConfig::Upgrade* upgrade = kitchen.GetUpgrade(name);
            return upgrade ? std::min(step, upgrade->GetNumLevels()) : -1;
        });
    }

    struct Drawing {
        Bitmap picture;
        /// Of each line, bottom first, with none left out.
        std::vector<std::vector<std::string>> foods;
    };

    /// Draws each line in a bubble in its cell, as the game does, and then, where the line has a food at the index
    /// given, leaves that food out without moving or scaling what is left.
    Drawing Draw(const GameConfig::Restaurant& kitchen, const std::vector<DishInfo>& lines,
                 std::optional<std::size_t> leftOut = {}) {
        init.RestaurantConfig = &kitchen;
        Drawing drawing;
        for (std::size_t cell = 0; cell < lines.size(); ++cell) {
            auto& bubble = *Template("restaurant/customers/CustomerOrder").Instantiate<CustomerOrder>(Find("Bubbles"));
            bubble.GetObject().SetPosition(Vec3(TailOf(cell), 0));
            bubble.Setup({{lines[cell]}}, clock, init, Find<Customer>("Guest"));
            Dish& dish = *bubble.GetObject().GetComponentInChildren<Dish>();
            drawing.foods.push_back(dish.GetFoods());
            if (leftOut && *leftOut < dish.GetFoods().size()) {
                LeaveOut(dish, *leftOut);
            }
        }
        Step();
        drawing.picture = Screen::Capture();
        Find("Bubbles").DestroyChildren();
        Step();
        return drawing;
    }

    static void LeaveOut(Dish& dish, std::size_t index) {
        std::vector<std::string> rest = dish.GetFoods();
        rest.erase(rest.begin() + std::ptrdiff_t(index));
        const Vec3 position = dish.DishPosition();
        const Vec2 scale = dish.DishScale();
        dish.CloneFrom(rest);
        dish.SetScale(scale);
        dish.SetPosition(position);
    }

    TimeSource clock;
    RestaurantInit init;
};

/// Two lines must not look alike, nor may a food of a line vanish under the others: a player who cannot see it serves
/// the wrong dish. The pictures are left in screenshots/OrderBubbles/ for a person to judge.
TEST_F(OrderBubbles, ShowEveryFoodOfEveryLineSoThatNoTwoLinesOfAKitchenLookAlike) {
    int kitchens = 0;
    for (const GameConfig::House& house : ConfigPlugin::Current()->Houses) {
        for (const GameConfig::Restaurant& kitchen : house.Restaurants) {
            const std::vector<DishInfo> lines = OrderLines(kitchen);
            if (lines.empty()) {
                continue;
            }
            ++kitchens;
            const int mostUpgrades =
                std::ranges::max(kitchen.Upgrades, {}, &GameConfig::Upgrade::GetNumLevels).GetNumLevels();
            for (int step = 0; step <= mostUpgrades; ++step) {
                SCOPED_TRACE(fmt::format("{} with upgrades at {}", kitchen.Theme, step));
                Upgrade(kitchen, step);
                const auto [whole, foods] = Draw(kitchen, lines);
                whole.SavePng(Engine::InstallFolder() / "screenshots/OrderBubbles" /
                              fmt::format("{}{}.png", kitchen.Theme, step));
                for (std::size_t one = 0; one < lines.size(); ++one) {
                    for (std::size_t other = one + 1; other < lines.size(); ++other) {
                        EXPECT_GE(ChangedPixels(whole, TailOf(one), whole, TailOf(other)), SeenPixels)
                            << lines[one].Name << " looks like " << lines[other].Name;
                    }
                }
                const std::size_t longest = std::ranges::max(foods, {}, &std::vector<std::string>::size).size();
                for (std::size_t index = 0; index < longest; ++index) {
                    const Bitmap without = Draw(kitchen, lines, index).picture;
                    for (std::size_t cell = 0; cell < lines.size(); ++cell) {
                        if (index < foods[cell].size()) {
                            EXPECT_GE(ChangedPixels(whole, TailOf(cell), without, TailOf(cell)), SeenPixels)
                                << "the " << foods[cell][index] << " of " << lines[cell].Name << " is hardly seen";
                        }
                    }
                }
            }
        }
    }
    EXPECT_GE(kitchens, 3);
}

} // namespace
