#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"

class Habitat;
class Image;
class ParticleSystem;

/// How far the renovation of the habitat in the middle of the screen has come. It slides away over open ground, and
/// fills up with sparkles when a renovation finishes while it is looked at. A tap opens that habitat's levels.
class HabitatProgressMeter final : public Component {
public:
    static void Describe(Schema<HabitatProgressMeter>& schema);

    /// The share filled, from 0 to 1; the sparkles ride on its edge.
    float Value() const;
    void SetValue(float value);
    /// The level select of the habitat in view, once one of its levels is open.
    void OpenLevelSelect();

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static constexpr float FillPerSecond = 0.15f;

    void HandleHoveredHabitatChanged(const std::string& houseId);
    void SlideTo(Vec3 position);

    float _visibilityTweenDuration = 0.35f;
    Ref<Image> _meterFillImage;
    Ref<ParticleSystem> _meterSparkles;
    Ref<Image> _habitatIconImage;

    std::string _hoveredHouseId;
    Ref<Habitat> _habitat;
    bool _isMeterUpdating = false;
    Tween _visibilityTweener;
    Vec3 _visiblePos{0};
    Vec3 _hiddenPos{0};
};
