#pragma once

#include "engine/core/Color.h"
#include "game/foundation/menus/Menu.h"

class Image;
class Label;
class Task;
class UpgradeDescriptionItem;

namespace GameConfig {
struct Restaurant;
}

/// Shows what a bought task gave: a new food level with its figures before and after, a renovation, a theme or a
/// habitat. Leaving it tells the sanctuary that the reward has been seen.
class TaskRewardMenu final : public Menu<TaskRewardMenu> {
public:
    /// What a food and its machine give at one level.
    struct UpgradeDetails {
        int Gold = 0;
        /// In milliseconds.
        int Time = 0;
        int Portions = 0;

        /// Of the food and machine named like the upgrade.
        static UpgradeDetails Of(const GameConfig::Restaurant& restaurant, std::string_view upgrade, int level);
    };

    static void Describe(Schema<TaskRewardMenu>& schema);

    static void Show(Task& task);
    void Init(Task& task);
    void OnBackPressed() override;

    Color FoodUpgradeColor = {178 / 255.0f, 243 / 255.0f, 155 / 255.0f, 1};
    Color SanctuaryUpgradeColor = {147 / 255.0f, 203 / 255.0f, 254 / 255.0f, 1};
    Color ThemeUnlockColor = {249 / 255.0f, 255 / 255.0f, 146 / 255.0f, 1};

private:
    void ShowFigures(const Task& task);

    Ref<Image> _rewardIcon;
    Ref<Label> _topText;
    Ref<Label> _bottomText;
    Ref<UpgradeDescriptionItem> _coinItem;
    Ref<UpgradeDescriptionItem> _portionItem;
    Ref<UpgradeDescriptionItem> _timeItem;
    bool _leaving = false;
};
