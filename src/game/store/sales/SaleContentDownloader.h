#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

#include <string>

class Sprite;

/// Fetches the art of timed sales. No sale is shown, so it has no instance and fetches nothing.
class SaleContentDownloader final : public Component {
public:
    static Ref<SaleContentDownloader> Instance() { return nullptr; }
    static void Initialize(const std::string& /*version*/) {}

    /// These answer once the sale content is ready, with none for what it lacks.
    static void GetAsset(const std::string& /*name*/, Callback<Asset<Sprite>> answer) { answer(nullptr); }
    static void GetPrefab(const std::string& /*name*/, Callback<Template> answer) { answer({}); }
};
