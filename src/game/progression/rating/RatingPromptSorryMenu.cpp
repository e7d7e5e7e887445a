/*
 * Keeps the placement and prompt type handed over by the question before it, so that its own
 * answers are reported under the same moment and kind. Yes goes on to support, while the no button
 * and the back action share one path and one event. Answers are ignored once the menu is hiding,
 * so a second tap cannot report twice.
 */
#include "game/progression/rating/RatingPromptSorryMenu.h"

#include "engine/scene/Schema.h"
#include "game/frontend/options/OptionsMenu.h"
#include "game/progression/rating/RatingPrompt.h"

REGISTER_COMPONENT(RatingPromptSorryMenu);

void RatingPromptSorryMenu::Describe(Schema<RatingPromptSorryMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Handler("SelectYesButton", &RatingPromptSorryMenu::SelectYesButton);
    schema.Handler("SelectNoButton", &RatingPromptSorryMenu::SelectNoButton);
}

void RatingPromptSorryMenu::Show(std::string placement, std::string promptType) {
    Open([placement = std::move(placement), promptType = std::move(promptType)](RatingPromptSorryMenu& menu) {
        // Captures are const in a lambda that is not mutable, so the fields receive copies.
        menu._placement = placement;
        menu._promptType = promptType;
    });
}

void RatingPromptSorryMenu::SelectYesButton() {
    if (!IsHiding()) {
        Hide();
        Report("RATING.FEEDBACK.YES");
        OptionsMenu::DoSupport();
    }
}

void RatingPromptSorryMenu::SelectNoButton() {
    OnBackPressed();
}

void RatingPromptSorryMenu::OnBackPressed() {
    if (!IsHiding()) {
        Report("RATING.FEEDBACK.NO");
        Hide();
    }
}

void RatingPromptSorryMenu::Report(std::string_view event) const {
    RatingPrompt::ReportAnswer(event, _placement, _promptType);
}
