#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Callback.h"

#include <string>

class Sprite;

/// Fetches the art of timed sales. No sale is shown, so it fetches nothing.
class SaleContentDownloader {
public:
    static void Initialize(const std::string& /*version*/) {}
    /// Answers once the sale content is ready, with null for a sprite that it lacks.
    static void GetAsset(const std::string& /*name*/, Callback<Asset<Sprite>> answer) { answer(nullptr); }
};
