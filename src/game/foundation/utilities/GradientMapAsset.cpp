/*
 * Samples every gradient into a band of equal size and joins the bands into one texture, which is
 * kept for later calls. A shader row is found through GetVCoord, which relies on the bands lying
 * in the order of the list.
 */
#include "game/foundation/utilities/GradientMapAsset.h"

#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

namespace TavikBrennock::Utility {

REGISTER_DATA_ASSET(GradientMapAsset);

void GradientMapAsset::Describe(Schema<GradientMapAsset>& schema) {
    schema.Required("gradients", &GradientMapAsset::_gradients);
}

std::vector<Color> GradientMapAsset::GenerateGradientRow(const Gradient& gradient) {
    std::vector<Color> band;
    band.reserve(GradientWidth * GradientHeight);
    for (int i = 0; i < GradientWidth * GradientHeight; ++i) {
        // Dividing by the width less 1 makes column 0 sample exactly 0 and column 255 exactly 1.
        band.push_back(gradient.Evaluate(static_cast<float>(i % GradientWidth) / (GradientWidth - 1)));
    }
    return band;
}

const std::shared_ptr<const Texture>& GradientMapAsset::GetTexture() {
    if (!_texture) {
        Bitmap bitmap{{TextureWidth(), TextureHeight()}, {}};
        for (const Gradient& gradient : _gradients) {
            std::ranges::transform(GenerateGradientRow(gradient), std::back_inserter(bitmap.texels), ToTexel);
        }
        _texture = std::make_shared<Texture>(std::move(bitmap));
    }
    return _texture;
}

float GradientMapAsset::GetVCoord(int index) const {
    // With 4 gradients, index 1 gives 1.5 / 4 = 0.375, half a band away from its neighbours.
    return (static_cast<float>(index) + 0.5f) / static_cast<float>(_gradients.size());
}

} // namespace TavikBrennock::Utility
