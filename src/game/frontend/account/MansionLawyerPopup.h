#pragma once

#include "game/foundation/menus/Menu.h"

/// Who the lawyer is who looks after the mansion's will, and what the player does for her. Its pages are all content.
class MansionLawyerPopup final : public Menu<MansionLawyerPopup> {
public:
    static void Describe(Schema<MansionLawyerPopup>& schema);

    static void Show() { Open(); }

    void OnBackPressed() override;
};
