/*
 * Records the first memory as a completed tutorial when its pop-up is dismissed, and opens the
 * pop-up while that record is absent.
 */
#include "game/worldmap/FirstMemoryPopUp.h"

#include "engine/scene/Schema.h"
#include "game/data/save/Profile.h"

REGISTER_COMPONENT(FirstMemoryPopUp);
REGISTER_COMPONENT(ShowMemoryPopUp);

namespace {

// Written on closing and looked up on enabling, so both must use the same key.
constexpr std::string_view FirstMemory = "firstMemory";

} // namespace

void FirstMemoryPopUp::Describe(Schema<FirstMemoryPopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Handler("Ok", &FirstMemoryPopUp::Ok);
}

// A player without a back key closes it by OK, so both do the same.
void FirstMemoryPopUp::OnBackPressed() {
    // A second press while it hides would save the tutorials again.
    if (IsHiding()) {
        return;
    }
    if (const Ref<PlayerData::Profile> player = PlayerData::Profile::Instance()) {
        player->SetTutorialComplete(std::string(FirstMemory));
        player->SaveTutorials();
    }
    Hide();
}

void ShowMemoryPopUp::OnEnable() {
    const Ref<PlayerData::Profile> player = PlayerData::Profile::Instance();
    // The instance check keeps an object enabled again from opening a second pop-up over the
    // first.
    if (!FirstMemoryPopUp::Instance() && player && !player->IsTutorialComplete(FirstMemory)) {
        FirstMemoryPopUp::Show();
    }
}
