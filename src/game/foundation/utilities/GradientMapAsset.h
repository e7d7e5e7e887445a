#pragma once

#include "engine/core/Color.h"
#include "engine/scene/DataAsset.h"

#include <memory>

class Texture;

namespace TavikBrennock::Utility {

/// Gradients baked into one texture, a band for each, with the first at the top.
class GradientMapAsset final : public DataAsset {
public:
    static constexpr int GradientWidth = 256;
    static constexpr int GradientHeight = 16;

    static void Describe(Schema<GradientMapAsset>& schema);

    /// The colours of one band, row after row.
    static std::vector<Color> GenerateGradientRow(const Gradient& gradient);

    const std::vector<Gradient>& Gradients() const { return _gradients; }
    /// Baked when it is first asked for.
    const std::shared_ptr<const Texture>& GetTexture();
    int TextureWidth() const { return GradientWidth; }
    int TextureHeight() const { return static_cast<int>(_gradients.size()) * GradientHeight; }
    /// The vertical texture coordinate of the middle of a band.
    float GetVCoord(int index) const;

private:
    std::vector<Gradient> _gradients;
    std::shared_ptr<const Texture> _texture;
};

} // namespace TavikBrennock::Utility
