#include "game/progression/upgrades/UpgradeScreenBackground.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(UpgradeScreenBackground);

namespace {

/// The red channel holds the restaurant's colour index in steps of 16, centred in each step.
constexpr float ColorStep = 16;
constexpr float ColorStepMiddle = 8;
constexpr float ChannelRange = 256;

} // namespace

void UpgradeScreenBackground::Describe(Schema<UpgradeScreenBackground>& schema) {
    schema.Field("colorIndex", &UpgradeScreenBackground::_colorIndex);
}

void UpgradeScreenBackground::OnStart() {
    const Ref<Image> image = GetObject().GetComponent<Image>();
    if (!image) {
        return;
    }
    Color color = image->GetColor();
    color.r = (static_cast<float>(_colorIndex) * ColorStep + ColorStepMiddle) / ChannelRange;
    image->SetColor(color);
}
