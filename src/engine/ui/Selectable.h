#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/ui/Appearance.h"

#include <optional>

struct SoundGroup;

/// The base of the controls. It knows whether the control takes input, fades it when it does not, squashes it under
/// a finger and holds the sound with which it answers. A subclass that overrides one of its hooks calls it too.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler, public AppearanceModifier {
public:
    static void Describe(Schema<Selectable>& schema);

    /// False also while a `CanvasGroup` above the control is not interactable.
    bool IsInteractable() const;
    /// A control that is not interactable still keeps taps from what lies behind it.
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool IsPressed() const { return _pointer.has_value(); }

    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    static constexpr float DefaultSquash = 0.1f;

    /// `squash` is the default of that field: 0 for a control that should hold still when pressed.
    explicit Selectable(float squash = DefaultSquash);

    /// Whether the control is enabled, active and interactable.
    bool TakesInput() const;
    void PlaySound() const;

private:
    void Modify(Appearance& appearance) const override;
    /// 1 when fully pressed and 0 at rest; below 0 while it springs back past rest.
    float Depression() const;

    bool _interactable = true;
    /// Off for a control that shows in its own way that it is disabled.
    bool _fadesWhenDisabled = true;
    /// The part of its height that the control loses when pressed.
    float _squash;
    /// "ButtonPress" unless content names another group, or none.
    Asset<SoundGroup> _sound;

    std::optional<int> _pointer;
    /// When the control was last pressed or let go, in real time, so that it also moves while the game is paused.
    std::optional<Time::Ticks> _changedAt;
};
