#pragma once

#include "game/progression/rating/RatingPromptQuestion.h"

/// Asks whether the player would like more of the game.
class RatingPromptWantMoreMenu final : public RatingPromptQuestion<RatingPromptWantMoreMenu> {
public:
    static constexpr const char* PromptType = RatingPrompt::RatingPromptType::WantMore;
};
