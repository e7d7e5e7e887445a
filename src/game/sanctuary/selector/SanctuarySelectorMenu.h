#pragma once

#include "game/foundation/menus/Menu.h"

class SanctuaryState;

/// A list of the sanctuaries by name; a choice flies the player to the first habitat of that sanctuary.
class SanctuarySelectorMenu final : public Menu<SanctuarySelectorMenu> {
public:
    static void Describe(Schema<SanctuarySelectorMenu>& schema);

    static void Show() {
        Open([](SanctuarySelectorMenu&) {});
    }

    void SanctuarySelected(std::string sceneName);
    void OnBackPressed() override { Hide(); }

private:
    Ref<SanctuaryState> _sanctuaryState;
};
