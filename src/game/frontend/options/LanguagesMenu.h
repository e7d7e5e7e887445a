#pragma once

#include "game/foundation/menus/Menu.h"

#include <string>
#include <vector>

class LanguagesMenuItem;
class Scrollbar;
class ToggleGroup;

/// The languages that the game speaks, one row each. A tap on a row switches the game to it at once, and the marks
/// always show the language in use. It opens scrolled to that language.
class LanguagesMenu final : public Menu<LanguagesMenu> {
public:
    /// How long the list is held at its first position while its layout settles.
    static constexpr double SettleSeconds = 0.5;

    static void Describe(Schema<LanguagesMenu>& schema);

    static void Show();
    /// Switches the game's language, and the marks of the open menu with it.
    static void SelectLanguage(const std::string& language);

    void UpdateLanguageItems();
    /// Where the scroll bar starts so that the current language is in view: 1 is the top, 0 the bottom.
    float GetInitialScrollbarValue() const;

    void OnBackPressed() override {
        if (!IsHiding()) {
            Hide();
        }
    }

private:
    void Init();
    Routine CoSetInitialScrollbar(float value);

    std::vector<Ref<LanguagesMenuItem>> _languageItems;
    Ref<ToggleGroup> _languageToggleGroup;
    Ref<Scrollbar> _scrollbar;
};
