#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Appearance.h"

/// Fades, disables or lets taps through everything on and under its object. Groups inside groups multiply.
class CanvasGroup final : public Component, public AppearanceModifier {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    /// What is faded out still takes taps, for as long as the group blocks ray casts.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// Off, the controls inside ignore input and look disabled.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    void Modify(Appearance& appearance) const override;

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};
