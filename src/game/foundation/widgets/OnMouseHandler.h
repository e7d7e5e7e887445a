#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

/// Passes the chosen pointer events of its object's collider on to another object, by calling the handlers named
/// "OnMouseDown" and so on that its components declare. "OnMouseOver" comes in every frame under the pointer, and
/// "OnMouseDrag" in every frame of a press.
class OnMouseHandler final : public Component,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public PointerClickHandler,
                             public HoverHandler {
public:
    static void Describe(Schema<OnMouseHandler>& schema);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void OnUpdate() override;
    void OnDisable() override { _isPressed = _isHovered = false; }

private:
    void Forward(bool wanted, std::string_view handler) const;

    Ref<Object> _receivingObject;
    bool _onMouseUp = false;
    bool _onMouseDown = false;
    bool _onMouseEnter = false;
    bool _onMouseExit = false;
    bool _onMouseOver = false;
    bool _onMouseDrag = false;
    bool _onMouseUpAsButton = false;

    bool _isPressed = false;
    bool _isHovered = false;
};
