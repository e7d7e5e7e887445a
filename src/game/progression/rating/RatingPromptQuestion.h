#pragma once

#include "engine/scene/Schema.h"
#include "game/foundation/menus/Menu.h"
#include "game/progression/rating/RatingPrompt.h"
#include "game/progression/rating/RatingPromptSorryMenu.h"

/// A question of the rating prompt, which `T` asks in its own words. Yes sends the player to the store page; no asks
/// whether they would tell us what to do better. `T` names its kind as `PromptType`.
template <class T>
class RatingPromptQuestion : public Menu<T> {
public:
    static void Describe(Schema<T>& schema) {
        schema.template Inherit<MenuBase>();
        schema.Handler("SelectYesButton", &RatingPromptQuestion::SelectYesButton);
        schema.Handler("SelectNoButton", &RatingPromptQuestion::SelectNoButton);
    }

    /// Asked from `placement`, which every answer reports.
    static void Show(std::string placement) {
        Menu<T>::Open([placement](T& menu) { menu._placement = placement; });
    }

    void SelectYesButton() {
        if (!this->IsHiding()) {
            Menu<T>::Hide();
            Report("RATING.PROMPT.YES");
            RatingPrompt::RateGame();
        }
    }

    void SelectNoButton() {
        if (!this->IsHiding()) {
            Menu<T>::Hide();
            Report("RATING.PROMPT.NO");
            RatingPromptSorryMenu::Show(_placement, T::PromptType);
        }
    }

    void OnBackPressed() override {
        if (!this->IsHiding()) {
            Report("RATING.PROMPT.BACK");
            Menu<T>::Hide();
        }
    }

private:
    void Report(std::string_view event) const { RatingPrompt::ReportAnswer(event, _placement, T::PromptType); }

    std::string _placement;
};
