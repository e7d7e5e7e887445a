#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/BindableEvent.h"
#include "engine/scene/Component.h"

/// Lets content bind handlers to the presses of its object: `<PointerBindings onDown="Video.HandlePointerDown"/>`.
/// Every `onDown` is followed by an `onUp`, also when the press is cancelled.
class PointerBindings final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Schema<PointerBindings>& schema);

    void OnPointerDown(const PointerEvent&) override { _onDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { _onUp.Raise(); }

private:
    BindableEvent<> _onDown;
    BindableEvent<> _onUp;
};
