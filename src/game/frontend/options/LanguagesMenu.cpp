/*
 * Lists the languages and switches the game from one to another. Opening the menu marks the row of
 * the current language and starts a routine that scrolls to it. A tap on a row comes back through
 * the static SelectLanguage, which changes the localization manager first and then redraws the
 * marks from it, so the marks follow the manager and not the tap.
 */
#include "game/frontend/options/LanguagesMenu.h"

#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/ToggleGroup.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/frontend/options/LanguagesMenuItem.h"

REGISTER_COMPONENT(LanguagesMenu);

namespace {

constexpr float Top = 1;

std::string CurrentLanguage() {
    const Ref<LocalizationManager> localization = LocalizationManager::Instance();
    return localization ? localization->Language() : std::string(LocalizationManager::DefaultLanguage);
}

} // namespace

void LanguagesMenu::Describe(Schema<LanguagesMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Field("languageItems", &LanguagesMenu::_languageItems);
    schema.Field("languageToggleGroup", &LanguagesMenu::_languageToggleGroup);
    schema.Required("scrollbar", &LanguagesMenu::_scrollbar);
}

void LanguagesMenu::Show() {
    Open([](LanguagesMenu& menu) { menu.Init(); });
}

void LanguagesMenu::Init() {
    UpdateLanguageItems();
    StartRoutine(CoSetInitialScrollbar(GetInitialScrollbarValue()));
}

void LanguagesMenu::SelectLanguage(const std::string& language) {
    if (const Ref<LocalizationManager> localization = LocalizationManager::Instance()) {
        localization->SetLanguage(language);
    }
    // The marks are read back from the manager, so this has to follow SetLanguage. With no menu
    // open, the language is switched all the same.
    if (const Ref<LanguagesMenu> menu = Instance()) {
        menu->UpdateLanguageItems();
    }
}

void LanguagesMenu::UpdateLanguageItems() {
    const std::string current = CurrentLanguage();
    for (const Ref<LanguagesMenuItem>& item : _languageItems) {
        item->UpdateToggle(current);
    }
}

float LanguagesMenu::GetInitialScrollbarValue() const {
    const std::string current = CurrentLanguage();
    const auto found = std::ranges::find_if(
        _languageItems, [&](const Ref<LanguagesMenuItem>& item) { return item->LanguageString() == current; });
    const std::size_t count = _languageItems.size();
    // A language without a row starts at the top. So does a list of fewer than two rows, which
    // would otherwise divide by zero below.
    if (found == _languageItems.end() || count < 2) {
        return Top;
    }
    const auto position = static_cast<float>(found - _languageItems.begin());
    // The first row gives 1 and the last gives 0. With five rows, the second one (position 1)
    // gives 1 - 1/4 = 0.75.
    return std::clamp(1 - position / static_cast<float>(count - 1), 0.0f, 1.0f);
}

/// The list lays itself out over the first frames, and would move the bar back; so it is held there for a while.
Routine LanguagesMenu::CoSetInitialScrollbar(float value) {
    const Time::Ticks until = Time::RealNowTicks() + Time::ToTicks(SettleSeconds);
    while (Time::RealNowTicks() < until) {
        // Written again on each frame until the time is up, so dragging the bar has no lasting
        // effect during that half second.
        _scrollbar->SetValue(value);
        co_await NextFrame();
    }
}
