/*
 * Fills the rescue menu from three sources: localized texts, the config, which decides on the
 * buttons, and the save, which holds the name the player chose. Show() carries its arguments to
 * the opened menu, where Init() stores the house and pet for later renames along with the closing
 * action. The action waits until the menu has moved out.
 */
#include "game/sanctuary/pets/PetRescueMenu.h"

#include "engine/scene/Schema.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/widgets/Wiggle.h"
#include "game/frontend/effects/ThrobberEffect.h"

REGISTER_COMPONENT(PetRescueMenu);

namespace {

constexpr std::string_view RenovationNames = "RenovationNames";

} // namespace

void PetRescueMenu::Describe(Schema<PetRescueMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("petNameText", &PetRescueMenu::_petNameText);
    schema.Required("petDescText", &PetRescueMenu::_petDescText);
    schema.Required("petPrefabRoot", &PetRescueMenu::_petPrefabRoot);
    schema.Required("petDisplayNameText", &PetRescueMenu::_petDisplayNameText);
    schema.Required("dismissButton", &PetRescueMenu::_dismissButton);
    schema.Required("sanctuaryButton", &PetRescueMenu::_sanctuaryButton);
    schema.Required("adoptButton", &PetRescueMenu::_adoptButton);
    schema.Field("wiggle", &PetRescueMenu::_wiggle);
    schema.Field("throbberEffect", &PetRescueMenu::_throbberEffect);
    schema.Handler("SetDisplayName", &PetRescueMenu::SetDisplayName);
    schema.Handler("DismissButtonSelected", &PetRescueMenu::DismissButtonSelected);
    schema.Handler("SanctuaryButtonSelected", &PetRescueMenu::SanctuaryButtonSelected);
    schema.Handler("AdoptButtonSelected", &PetRescueMenu::AdoptButtonSelected);
}

void PetRescueMenu::Show(int houseNum, std::string petId, Template pet, Callback<> onClosed) {
    // The arguments are moved into the callback, so they outlive the caller until the menu opens.
    Open([houseNum, petId = std::move(petId), pet = std::move(pet),
          onClosed = std::move(onClosed)](PetRescueMenu& menu) { menu.Init(houseNum, petId, pet, onClosed); });
}

void PetRescueMenu::Init(int houseNum, std::string petId, const Template& pet, Callback<> onClosed) {
    _houseNum = houseNum;
    _petId = std::move(petId);
    _onClosedAction = std::move(onClosed);
    const GameConfig::House* house = ConfigPlugin::Current()->GetHouse(houseNum);
    // House, config and record may each be missing. The menu still opens then, with an empty name
    // field or the default buttons.
    const GameConfig::Pet* config = house ? house->GetPet(_petId) : nullptr;
    PlayerData::HouseData* saved = PlayerData::Profile::Instance()->GetHouse(houseNum);
    const PlayerData::PetData* record = saved ? saved->GetPet(_petId) : nullptr;

    // Both effects are optional, and an assigned one is switched off for this menu.
    if (_wiggle) {
        _wiggle->SetEnabled(false);
    }
    if (_throbberEffect) {
        _throbberEffect->SetEnabled(false);
    }
    // The text keys come from the pet id: an id of "Fox" looks up "Fox_Name" and "Fox_Desc" in the
    // RenovationNames dictionary.
    _petNameText->SetText(Utils::LocalizeDict(_petId + "_Name", RenovationNames));
    _petDescText->SetText(Utils::LocalizeDict(_petId + "_Desc", RenovationNames));
    _petDisplayNameText->SetText(record ? record->DisplayName : "");
    if (pet) {
        if (const Ref<Object> copy = pet.Instantiate(*_petPrefabRoot)) {
            // The copy is moved to the origin of its root and turned upright, whatever placement
            // the template was saved with.
            copy->SetLocalPosition(Vec3(0));
            copy->SetLocalRotation(0);
        }
    }
    ShowButtons(config);
}

// Without the world map only the adopt button shows. With it, the dismiss and sanctuary buttons
// show unless the pet's config disables them, and a null config disables neither.
void PetRescueMenu::ShowButtons(const GameConfig::Pet* pet) {
    const bool worldMap = GameConfig::Config::UseWorldMap();
    _dismissButton->SetActive(worldMap && !(pet && pet->DisableDismissButton));
    _sanctuaryButton->SetActive(worldMap && !(pet && pet->DisableSanctuaryButton));
    _adoptButton->SetActive(!worldMap);
}

void PetRescueMenu::SetDisplayName() {
    // The house is looked up again by number rather than kept as a pointer from Init(). If it has
    // no record, the name is not stored.
    if (PlayerData::HouseData* saved = PlayerData::Profile::Instance()->GetHouse(_houseNum)) {
        saved->SetPetDisplayName(_petId, _petDisplayNameText->Text());
    }
}

void PetRescueMenu::AnimMoveOutHandler() {
    // Taking the action out of the member first means it cannot run twice, even if it leads back
    // to this menu. It runs before the base class finishes the closing.
    const Callback<> action = std::exchange(_onClosedAction, nullptr);
    action();
    MenuBase::AnimMoveOutHandler();
}
