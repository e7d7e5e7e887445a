/*
 * Turns presses into a squash of the control's drawing and decides whether it takes input at all.
 * A press or release stores the real time in `_changedAt`, and `Depression` works out the present
 * squash from that whenever `Modify` is called, so nothing has to be advanced from frame to frame.
 * Disabling the control clears both the pointer and the time, which puts it at rest at once.
 */
#include "engine/ui/Selectable.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Enabled.h"

namespace {

constexpr std::string_view DefaultSound = "ButtonPress";

/// Most of the squash shows in the very first frame of a press.
constexpr float FirstDepression = 0.6f;
constexpr float PressSeconds = 0.06f;
constexpr float SpringSeconds = 0.35f;
// At the end of the spring the cosine stands at -1, but the decay it is multiplied by has reached
// 0, so the motion ends without a jump.
constexpr float SpringHalfTurns = 3;
/// How much wider the control gets for the height that it loses.
constexpr float Bulge = 0.4f;

} // namespace

Selectable::Selectable(float squash) : _squash(squash), _sound(Assets::Load<SoundGroup>(DefaultSound)) {}

void Selectable::Describe(Schema<Selectable>& schema) {
    schema.Field("interactable", &Selectable::_interactable);
    schema.Field("fadesWhenDisabled", &Selectable::_fadesWhenDisabled);
    schema.Field("squash", &Selectable::_squash);
    schema.Field("sound", &Selectable::_sound);
}

bool Selectable::IsInteractable() const {
    // The walk starts at the control's own object, so a group beside it counts as well as those
    // above.
    for (const Object* object = &GetObject(); object; object = object->Parent().Get()) {
        if (const auto* group = FindEnabled<CanvasGroup>(*object); group && !group->IsInteractable()) {
            return false;
        }
    }
    return _interactable;
}

bool Selectable::TakesInput() const {
    return IsActiveAndEnabled() && IsInteractable();
}

void Selectable::PlaySound() const {
    Audio::Play(_sound);
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (TakesInput()) {
        _pointer = event.pointerId;
        _changedAt = Time::RealNowTicks();
    }
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // The release of any pointer but the last one pressed is ignored. `TakesInput` is not asked
    // here, so a control that stops being interactable while held still springs back.
    if (_pointer == event.pointerId) {
        _pointer.reset();
        _changedAt = Time::RealNowTicks();
    }
}

void Selectable::OnDisable() {
    _pointer.reset();
    _changedAt.reset();
}

float Selectable::Depression() const {
    if (!_changedAt) {
        return 0;
    }
    const float elapsed = Time::RealSecondsSince(*_changedAt);
    if (IsPressed()) {
        // Halfway through, at 0.03 seconds, this gives 0.8.
        return Lerp(FirstDepression, 1.0f, elapsed / PressSeconds);
    }
    const float progress = Clamp01(elapsed / SpringSeconds);
    // Starts at 1. A third of the way through, the cosine is -1 and the decay 4/9, so the control
    // is stretched by about 0.44 of its squash.
    return (1 - progress) * (1 - progress) * std::cos(progress * SpringHalfTurns * Pi);
}

void Selectable::Modify(Appearance& appearance) const {
    if (_fadesWhenDisabled && !IsInteractable()) {
        appearance.drained = true;
    }
    if (const float squash = _squash * Depression(); squash != 0) {
        // Read from right to left, the product below moves the centre to the origin, scales there
        // and moves it back, so the control shrinks about its middle and along its own axes. A
        // squash of 0.1 gives 1.04 of the width and 0.9 of the height.
        const Affine centre = GetObject().LocalToWorld() * Affine::From(GetObject().LocalRect().Centre());
        const Affine squashed = Affine::From(Vec2(0), 0, {1 + squash * Bulge, 1 - squash});
        appearance.distortion = appearance.distortion * centre * squashed * centre.Inverse();
    }
}
