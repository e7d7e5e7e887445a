#pragma once

#include <string_view>

/// Asks players who enjoy the game to rate it. It asks nothing yet, so every question is left unasked.
class RatingPrompt {
public:
    /// The question of whether the player would like more of the game, asked from `placement`.
    static void ShowWantMoreRatingPrompt(std::string_view /*placement*/) {}
};
