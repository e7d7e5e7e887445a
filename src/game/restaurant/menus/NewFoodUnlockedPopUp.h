#pragma once

#include "engine/assets/Assets.h"
#include "game/foundation/menus/Menu.h"
#include "game/restaurant/level/RestaurantInit.h"

class Animator;
class Image;
class Label;
class SkeletonGraphic;
class Sprite;
struct Rig;

namespace PlayerData {
struct UpgradeData;
}

/// Presents a food that an upgrade has unlocked, the first time that the player meets it in a level. The level
/// stands still behind it.
class NewFoodUnlockedPopUp final : public Menu<NewFoodUnlockedPopUp> {
public:
    /// What the pop-up needs of the kit that offers the food.
    struct NewFood {
        Asset<Sprite> sprite;
        std::string upgradeId;
        Vec2 position{0};
    };

    static void Describe(Schema<NewFoodUnlockedPopUp>& schema);

    /// For a kit: anything with the kit's new-food picture and upgrade id.
    template <class Kit>
    static void Show(Kit& kit, RestaurantInit& init, PlayerData::UpgradeData* upgradeData) {
        Show(NewFood{kit.NewFoodSpirte(), kit.UpgradeId(), Vec2(kit.GetObject().Position())}, init, upgradeData);
    }
    static void Show(NewFood food, RestaurantInit& init, PlayerData::UpgradeData* upgradeData);

    /// The food's name in the current language, for that upgrade level, by the most particular key there is.
    static std::string GetLocalizedNameForUpgradeLevel(const RestaurantInit& init, std::string_view upgradeId,
                                                       int level);

    void SelectContinueButton() { OnBackPressed(); }
    void OnBackPressed() override;

private:
    void Setup(NewFood food, RestaurantInit& init, PlayerData::UpgradeData* upgradeData);
    void LevelCompleted();

    std::vector<Ref<Image>> _kitImage;
    Ref<Label> _kitNameText;
    Ref<Object> _english;
    Ref<Object> _nonEnglish;
    std::vector<Asset<Rig>> _characters;
    Ref<SkeletonGraphic> _presentationCharacter;
    Ref<Animator> _presentationCharacterAnimator;

    Ref<RestaurantInit> _init;
    NewFood _food;
    PlayerData::UpgradeData* _upgradeData = nullptr;
};
