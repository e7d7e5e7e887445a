#pragma once

#include "engine/assets/Assets.h"
#include "game/foundation/menus/Menu.h"

class Image;
class ItemInfo;
class Label;
class Sprite;

/// Announces a boost that the player may now take into levels, before the next level's start menu.
class NewBoosterPopUp final : public Menu<NewBoosterPopUp> {
public:
    static void Describe(Schema<NewBoosterPopUp>& schema);

    /// With the boost's picture and its name.
    static void Show(Asset<Sprite> boostIcon, std::string name);
    /// With the boost's own look; the message keeps its own text when the catalogue lacks the boost.
    static void Show(const ItemInfo& boostInfo, bool shouldStartPiggyBank);

    void YesHandler();
    /// The player must answer.
    void OnBackPressed() override {}

private:
    void Setup(Asset<Sprite> icon, const std::string& name, bool shouldStartPiggyBank);

    Ref<Image> _boosterIcon;
    Ref<Label> _boosterMessage;
    bool _shouldStartPiggyBank = false;
};
