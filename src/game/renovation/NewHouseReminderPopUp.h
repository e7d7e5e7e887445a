#pragma once

#include "game/foundation/menus/Menu.h"

#include <string>
#include <vector>

class Animator;
class Image;
class Label;
class SkeletonGraphic;

namespace PlayerData {
struct HouseData;
}

/// A look ahead at the next house with its kitchens, or, after an update that added content, a thank-you. Either
/// pays its reward once, and can be left only by accepting it.
class NewHouseReminderPopUp final : public Menu<NewHouseReminderPopUp> {
public:
    static void Describe(Schema<NewHouseReminderPopUp>& schema);

    /// `reward` is "Coins", "Infinite Lives", "ChefHats" or an item id; `amount` counts minutes for lives.
    static void Show(int houseNumber, std::string reward, int amount, bool updateComplete);

    void Init(int houseNumber, std::string reward, int amount, bool updateComplete);
    void AcceptReward();
    void OnBackPressed() override {}

private:
    static constexpr int UpdateGiftMinutes = 60;

    void ShowReward(int houseNumber);
    void RewardSuccess();
    void RewardFail();
    void EndDialog();

    Ref<Label> _header;
    Ref<Label> _subHeader;
    Ref<Label> _messageBody;
    Ref<Label> _marqueeText;
    Ref<Image> _houseIcon;
    std::vector<Ref<Image>> _themeIcons;
    std::vector<Ref<Label>> _themeIconLabels;
    Ref<Animator> _characterAnimator;
    Ref<Image> _rewardIcon;
    Ref<Label> _rewardText;
    Ref<SkeletonGraphic> _character;

    std::string _reward;
    int _amount = 0;
    std::string _houseName;
    bool _collecting = false;
    bool _upgradeReward = false;
};
