#pragma once

#include "game/foundation/menus/Menu.h"

/// Follows a no to the rating prompt: it is sorry, and offers to write to support about what could be better.
class RatingPromptSorryMenu final : public Menu<RatingPromptSorryMenu> {
public:
    static void Describe(Schema<RatingPromptSorryMenu>& schema);

    /// With the moment and the kind of the question that was answered no, which its own answers report.
    static void Show(std::string placement, std::string promptType);

    void SelectYesButton();
    void SelectNoButton();
    void OnBackPressed() override;

private:
    void Report(std::string_view event) const;

    std::string _placement;
    std::string _promptType;
};
