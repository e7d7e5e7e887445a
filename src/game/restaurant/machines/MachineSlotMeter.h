#pragma once

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Animator;
class MeterBar;
class SpriteRenderer;

/// The little gauge over a cooking slot: a filling bar while food cooks, a throbbing warning while cooked food heads
/// for burning, and a puff when it burns. Its owner sets the mode and the fill; the meter only animates its frames.
class MachineSlotMeter final : public Component {
public:
    enum class MeterMode { Hidden, Cooking, Burning, Poof };

    static void Describe(Schema<MachineSlotMeter>& schema);

    void SetMode(MeterMode mode);
    /// From 0 to 1. The throb quickens as the bar fills.
    void SetFill(float amount);
    MeterMode Mode() const { return _meterMode; }
    float Fill() const { return _fill; }

    void OnUpdate() override;

private:
    void ShowIcon(const Asset<Sprite>& sprite, float scale);
    void ShowBar(bool shown);

    Ref<SpriteRenderer> _meterIcon;
    Ref<MeterBar> _meterFill;
    Ref<SpriteRenderer> _meterHolder;
    Ref<SpriteRenderer> _glowImage;
    Ref<Animator> _animator;
    Asset<Sprite> _cookingIconSprite;
    std::vector<Asset<Sprite>> _burningIconSprites;
    std::vector<Asset<Sprite>> _poofIconSprites;
    std::vector<Asset<Sprite>> _glowSprites;
    Asset<Sprite> _cookingMeterFillSprite;
    Asset<Sprite> _burningMeterFillSprite;

    MeterMode _meterMode = MeterMode::Hidden;
    int _frameNum = 0;
    int _glowFrameNum = 0;
    Time::Ticks _lastAnimTime = 0;
    float _fill = 0;
};
