/*
 * Ties one row to one language: the row is marked when its language is the current one, and a tap
 * asks LanguagesMenu to switch to it.
 */
#include "game/frontend/options/LanguagesMenuItem.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/options/LanguagesMenu.h"

REGISTER_COMPONENT(LanguagesMenuItem);

void LanguagesMenuItem::Describe(Schema<LanguagesMenuItem>& schema) {
    schema.Required("language", &LanguagesMenuItem::_language);
    schema.Required("toggle", &LanguagesMenuItem::_toggle);
}

void LanguagesMenuItem::OnCreate() {
    // This one string is both compared with the current language and passed to SelectLanguage, so
    // the enum's names must match the manager's.
    _languageString = std::string(EnumName(_language));
}

void LanguagesMenuItem::UpdateToggle(std::string_view currentLanguage) {
    _toggle->SetOn(_languageString == currentLanguage);
}

void LanguagesMenuItem::OnPointerClick(const PointerEvent&) {
    LanguagesMenu::SelectLanguage(_languageString);
}
