/*
 * Fills and closes the screen that presents a bought task. Show opens the menu and runs Init on
 * it, which picks the icon, texts and colour by task type and then asks ShowFigures for the
 * numbers. Only food upgrades have those: UpgradeDetails::Of is read for the level before the
 * purchase and for the level now in the save, so the purchase must be recorded before the menu
 * opens. Backing out reports the reward as seen and then hides the menu.
 */
#include "game/progression/tasks/TaskRewardMenu.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/progression/tasks/FoodUpgradeTask.h"
#include "game/progression/tasks/TaskButton.h"
#include "game/progression/upgrades/UpgradeDescriptionItem.h"
#include "game/sanctuary/SanctuaryEvents.h"

#include <cmath>

REGISTER_COMPONENT(TaskRewardMenu);

namespace {

constexpr int MillisecondsPerSecond = 1000;

} // namespace

// Joins the figures of the food and the machine that share the upgrade's name; either may be
// missing, and its figures then stay zero. Levels count from zero: a food with three levels
// answers for 0, 1 and 2, while level 3 leaves its gold at zero.
TaskRewardMenu::UpgradeDetails TaskRewardMenu::UpgradeDetails::Of(const GameConfig::Restaurant& restaurant,
                                                                  std::string_view upgrade, int level) {
    UpgradeDetails details;
    const GameConfig::Food* food = restaurant.GetFood(upgrade);
    if (food && level < food->GetNumLevels()) {
        details.Gold = food->GetLevel(level).Gold;
    }
    const GameConfig::Machine* machine = restaurant.GetMachine(upgrade);
    if (machine && level < machine->GetNumLevels()) {
        details.Time = machine->GetLevel(level).Time;
        // The configured portions may be fractional and only whole ones count, so 2.5 becomes 2.
        details.Portions = static_cast<int>(std::floor(machine->GetLevel(level).Portions));
    }
    // An upgrade that is no food and got no portions above counts one more than its level: level 0
    // gives 1, level 2 gives 3.
    if (!food && details.Portions == 0) {
        details.Portions = level + 1;
    }
    return details;
}

void TaskRewardMenu::Describe(Schema<TaskRewardMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("rewardIcon", &TaskRewardMenu::_rewardIcon);
    schema.Required("topText", &TaskRewardMenu::_topText);
    schema.Required("bottomText", &TaskRewardMenu::_bottomText);
    schema.Required("coinItem", &TaskRewardMenu::_coinItem);
    schema.Required("portionItem", &TaskRewardMenu::_portionItem);
    schema.Required("timeItem", &TaskRewardMenu::_timeItem);
    schema.Field("foodUpgradeColor", &TaskRewardMenu::FoodUpgradeColor);
    schema.Field("sanctuaryUpgradeColor", &TaskRewardMenu::SanctuaryUpgradeColor);
    schema.Field("themeUnlockColor", &TaskRewardMenu::ThemeUnlockColor);
}

void TaskRewardMenu::Show(Task& task) {
    // The lambda holds a pointer, not a copy, so the task must stay alive until Open has run it.
    Open([task = &task](TaskRewardMenu& menu) { menu.Init(*task); });
}

void TaskRewardMenu::Init(Task& task) {
    _rewardIcon->SetSprite(TaskButton::GetTaskIcon(task.GetIconName()));
    _rewardIcon->SetNativeSize();

    const std::string_view type = task.TaskType();
    const auto present = [&](std::string_view topKey, Color color) {
        _topText->SetText(Utils::Localize(topKey));
        _bottomText->SetText(task.GetItemNameText());
        _bottomText->SetColor(color);
    };
    if (type == Task::Type_FoodUpgrade) {
        present("TaskReward_NewItem", FoodUpgradeColor);
    } else if (type == Task::Type_SanctuaryUpgrade) {
        present("TaskReward_NewReno", SanctuaryUpgradeColor);
    } else if (type == Task::Type_ThemeUnlock) {
        present("TaskReward_NewTheme", ThemeUnlockColor);
    } else if (type == Task::Type_HabitatUnlock) {
        present("TaskReward_NewHabitat", ThemeUnlockColor);
    }
    ShowFigures(task);
    SoundPicker::PlaySound(Sounds::TaskReward);
}

void TaskRewardMenu::ShowFigures(const Task& task) {
    // All three start hidden, so that the early return below leaves the menu without figures.
    for (UpgradeDescriptionItem* item : {&*_coinItem, &*_portionItem, &*_timeItem}) {
        item->GetObject().SetActive(false);
    }
    const auto* food = dynamic_cast<const FoodUpgradeTask*>(&task);
    const GameConfig::Config* config = ConfigPlugin::Current();
    // Each lookup passes a null on to the next, so the one test at the end covers them all. A
    // restaurant can only be found through a food task, which makes `food` valid after that test.
    const GameConfig::House* house = food && config ? config->GetHouse(food->HouseNum) : nullptr;
    const GameConfig::Restaurant* restaurant = house ? house->GetRestaurant(food->ThemeNum) : nullptr;
    PlayerData::HouseData* saved = house ? PlayerData::Profile::Instance()->GetHouse(house->Name) : nullptr;
    PlayerData::RestaurantData* savedRestaurant = saved ? saved->GetRestaurant(food->ThemeNum) : nullptr;
    const PlayerData::UpgradeData* upgrade = savedRestaurant ? savedRestaurant->GetUpgrade(food->ItemId) : nullptr;
    if (!restaurant || !upgrade) {
        return;
    }
    const UpgradeDetails before = UpgradeDetails::Of(*restaurant, food->ItemId, food->PreviousLevel);
    const UpgradeDetails after = UpgradeDetails::Of(*restaurant, food->ItemId, upgrade->Level);
    _coinItem->ShowChange(before.Gold, after.Gold);
    _portionItem->ShowChange(before.Portions, after.Portions);
    // Integer division keeps whole seconds: 4500 becomes 4.
    _timeItem->ShowChange(before.Time / MillisecondsPerSecond, after.Time / MillisecondsPerSecond);
}

void TaskRewardMenu::OnBackPressed() {
    // The reward is seen once, however often it is dismissed while it leaves.
    if (std::exchange(_leaving, true)) {
        return;
    }
    SanctuaryEvents::TaskRewardDisplayed();
    Hide();
}
