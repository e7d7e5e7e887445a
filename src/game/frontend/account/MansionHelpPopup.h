#pragma once

#include "game/foundation/menus/Menu.h"

/// How the mansion's event is played. Its pages are all content.
class MansionHelpPopup final : public Menu<MansionHelpPopup> {
public:
    static void Describe(Schema<MansionHelpPopup>& schema);

    static void Show() { Open(); }

    void OnBackPressed() override;
};
