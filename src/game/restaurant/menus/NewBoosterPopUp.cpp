/*
 * Shows a boost's picture and name, then leads on to the piggy bank or straight into the current
 * level. Both Show overloads reduce their input to an icon, an upper-case name and a flag, which
 * Setup applies to the opened menu. YesHandler later reads the flag to choose the way on.
 */
#include "game/restaurant/menus/NewBoosterPopUp.h"

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/store/ItemInfo.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/events/piggybank/PiggyBankWatcher.h"
#include "game/sanctuary/SanctuaryPlayButton.h"

REGISTER_COMPONENT(NewBoosterPopUp);

void NewBoosterPopUp::Describe(Schema<NewBoosterPopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("boosterIcon", &NewBoosterPopUp::_boosterIcon);
    schema.Required("boosterMessage", &NewBoosterPopUp::_boosterMessage);
    schema.Handler("YesHandler", &NewBoosterPopUp::YesHandler);
}

void NewBoosterPopUp::Show(Asset<Sprite> boostIcon, std::string name) {
    Open([boostIcon, name](NewBoosterPopUp& menu) { menu.Setup(boostIcon, Strings::ToUpper(name), false); });
}

void NewBoosterPopUp::Show(const ItemInfo& boostInfo, bool shouldStartPiggyBank) {
    const StoreItem* item = StoreItemRepo::Instance()->GetStoreItem(boostInfo.Id());
    // An item missing from the catalogue gives an empty name, which Setup takes as a sign to leave
    // the label alone.
    const std::string name = item ? Strings::ToUpper(item->Name) : "";
    // The values are captured by copy, so the callback does not depend on boostInfo outliving this
    // call.
    Open([icon = boostInfo.ItemSprite(), name, shouldStartPiggyBank](NewBoosterPopUp& menu) {
        menu.Setup(icon, name, shouldStartPiggyBank);
    });
}

void NewBoosterPopUp::Setup(Asset<Sprite> icon, const std::string& name, bool shouldStartPiggyBank) {
    _boosterIcon->SetSprite(std::move(icon));
    if (!name.empty()) {
        _boosterMessage->SetText(name);
    }
    _shouldStartPiggyBank = shouldStartPiggyBank;
}

void NewBoosterPopUp::YesHandler() {
    // A second tap while the menu is hiding must not start the level or the piggy bank again.
    if (IsHiding()) {
        return;
    }
    Hide();
    // Both the flag and a live watcher are needed. If the flag is set but no watcher exists, the
    // level starts instead, so the player is not left without a next step.
    if (const Ref<PiggyBankWatcher> piggyBank = PiggyBankWatcher::Instance(); _shouldStartPiggyBank && piggyBank) {
        piggyBank->StartPiggyBank();
    } else {
        // The level's own start menu offers the boosts once the level is under way.
        SanctuaryPlayButton::StartCurrentLevel();
    }
}
