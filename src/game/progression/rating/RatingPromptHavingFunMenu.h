#pragma once

#include "game/progression/rating/RatingPromptQuestion.h"

/// Asks whether the player is having fun.
class RatingPromptHavingFunMenu final : public RatingPromptQuestion<RatingPromptHavingFunMenu> {
public:
    static constexpr const char* PromptType = RatingPrompt::RatingPromptType::HavingFun;
};
