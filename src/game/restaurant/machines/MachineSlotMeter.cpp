/*
 * Drives the gauge over a slot as a small state machine. SetMode shows or hides the parts and
 * resets the frame counters, SetFill moves the bar, and OnUpdate steps the icon frames for the
 * burning and poof modes. Cooking has a still icon, burning loops its frames until the mode
 * changes, and a poof plays through once and then hides the meter by itself. Both animations share
 * one frame counter and one timestamp.
 */
#include "game/restaurant/machines/MachineSlotMeter.h"

#include "engine/animation/animator/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/restaurant/machines/MeterBar.h"

REGISTER_COMPONENT(MachineSlotMeter);

namespace {

constexpr double BurningFrameSeconds = 0.033;
constexpr double PoofFrameSeconds = 0.023;

} // namespace

void MachineSlotMeter::Describe(Schema<MachineSlotMeter>& schema) {
    schema.Required("meterIcon", &MachineSlotMeter::_meterIcon);
    schema.Required("meterFill", &MachineSlotMeter::_meterFill);
    schema.Required("meterHolder", &MachineSlotMeter::_meterHolder);
    schema.Required("glowImage", &MachineSlotMeter::_glowImage);
    schema.Field("animator", &MachineSlotMeter::_animator);
    schema.Field("cookingIconSprite", &MachineSlotMeter::_cookingIconSprite);
    schema.Field("burningIconSprites", &MachineSlotMeter::_burningIconSprites);
    schema.Field("poofIconSprites", &MachineSlotMeter::_poofIconSprites);
    schema.Field("glowSprites", &MachineSlotMeter::_glowSprites);
    schema.Field("cookingMeterFillSprite", &MachineSlotMeter::_cookingMeterFillSprite);
    schema.Field("burningMeterFillSprite", &MachineSlotMeter::_burningMeterFillSprite);
}

void MachineSlotMeter::SetMode(MeterMode mode) {
    _meterMode = mode;
    // Gives the opening picture of an animation, or an empty sprite when no frames were set up, so
    // that front() isn't called on an empty list.
    const auto first = [](const std::vector<Asset<Sprite>>& frames) {
        return frames.empty() ? Asset<Sprite>() : frames.front();
    };
    switch (mode) {
    case MeterMode::Hidden: GetObject().SetActive(false); return;
    case MeterMode::Cooking:
        GetObject().SetActive(true);
        ShowIcon(_cookingIconSprite, 1);
        ShowBar(true);
        _meterFill->SetSprite(_cookingMeterFillSprite);
        _glowImage->SetEnabled(false);
        if (_animator) {
            _animator->SetSpeed(1);
            _animator->SetBool("Throbbing", false);
        }
        return;
    case MeterMode::Burning:
        GetObject().SetActive(true);
        ShowIcon(first(_burningIconSprites), 1.7f);
        ShowBar(true);
        _meterFill->SetSprite(_burningMeterFillSprite);
        _glowImage->SetEnabled(true);
        _glowImage->SetSprite(first(_glowSprites));
        if (_animator) {
            _animator->SetSpeed(1);
            _animator->SetBool("Throbbing", true);
        }
        _glowFrameNum = 0;
        // The counter is shared with the poof, which may have left it past the end of the burning
        // list. Starting again from 0 keeps the index in OnUpdate valid.
        _frameNum = 0;
        return;
    case MeterMode::Poof:
        GetObject().SetActive(true);
        ShowIcon(first(_poofIconSprites), 2);
        ShowBar(false);
        _glowImage->SetEnabled(false);
        _frameNum = 0;
        return;
    }
}

void MachineSlotMeter::ShowIcon(const Asset<Sprite>& sprite, float scale) {
    _meterIcon->SetSprite(sprite);
    _meterIcon->GetObject().SetLocalScale(scale);
}

void MachineSlotMeter::ShowBar(bool shown) {
    _meterHolder->SetEnabled(shown);
    _meterFill->SetEnabled(shown);
}

void MachineSlotMeter::SetFill(float amount) {
    _fill = amount;
    _meterFill->SetFillAmount(amount);
    if (_animator) {
        // Speed grows linearly with the fill: 1 when empty, 2 at half, 3 when full. SetMode puts
        // it back to 1 for cooking and burning, so a fill set before the mode change loses its
        // effect on the speed.
        _animator->SetSpeed(2 * amount + 1);
    }
}

void MachineSlotMeter::OnUpdate() {
    const Time::Ticks now = Time::NowTicks();
    if (_meterMode == MeterMode::Burning && now - _lastAnimTime >= Time::ToTicks(BurningFrameSeconds)) {
        if (!_burningIconSprites.empty()) {
            _meterIcon->SetSprite(_burningIconSprites[_frameNum]);
            // Draws first and advances afterwards, wrapping at the end: three icons run 0, 1, 2,
            // 0. The glow has its own counter because its list may have a different length.
            _frameNum = (_frameNum + 1) % static_cast<int>(_burningIconSprites.size());
        }
        if (!_glowSprites.empty()) {
            _glowImage->SetSprite(_glowSprites[_glowFrameNum]);
            _glowFrameNum = (_glowFrameNum + 1) % static_cast<int>(_glowSprites.size());
        }
        // Taken from the current time and not from the previous step plus an interval, so a slow
        // frame advances the animation by one picture without catching up.
        _lastAnimTime = now;
    } else if (_meterMode == MeterMode::Poof && now - _lastAnimTime >= Time::ToTicks(PoofFrameSeconds)) {
        // The last picture of the puff stays up for its own interval before the meter goes.
        if (_frameNum >= std::ssize(_poofIconSprites)) {
            _frameNum = 0;
            // With four pictures, the steps draw 0 to 3 and the fifth one hides the meter. An
            // empty list hides it on the first step.
            SetMode(MeterMode::Hidden);
        } else {
            _meterIcon->SetSprite(_poofIconSprites[_frameNum++]);
        }
        _lastAnimTime = now;
    }
}
