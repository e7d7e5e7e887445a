#pragma once

#include "engine/core/Statics.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

/// The base of everything in the world that the player can tap: features, pets, clues. A subclass decides which
/// pointer events it takes; whatever it declines goes on to the other objects under the pointer, so that a tappable
/// thing never swallows a tap or a drag meant for what lies beneath it (a drag that starts on a pet still moves the
/// view). The entry points from the event system are fixed; subclasses override the `Handle...` decisions.
class InputHandler : public Component, public PointerClickHandler, public PointerDownHandler, public DragHandler {
public:
    void OnPointerClick(const PointerEvent& event) final;
    void OnPointerDown(const PointerEvent& event) final;
    void OnDrag(const PointerEvent& event) final;
    void OnBeginDrag(const PointerEvent& event) final;
    void OnEndDrag(const PointerEvent& event) final;

    /// Where the camera looks when it centres on this object, in world units; by default the object's position.
    virtual Vec2 GetCameraFocalPoint() const;

protected:
    // Each answers whether it took the event; the base takes none.
    virtual bool HandleDrag(const PointerEvent& /*event*/) { return false; }
    virtual bool HandleBeginDrag(const PointerEvent& /*event*/) { return false; }
    virtual bool HandleEndDrag(const PointerEvent& /*event*/) { return false; }
    virtual bool HandlePointerDown(const PointerEvent& /*event*/) { return false; }
    virtual bool HandlePointerClick(const PointerEvent& /*event*/) { return false; }

private:
    /// Hands the event to each other object under the pointer, through its own or its nearest ancestor's handler.
    /// A handler reached on the way that declines too starts no second walk, so it goes one level deep.
    template <class Handler>
    static void BubbleEvent(Object& source, const PointerEvent& event, void (Handler::*hook)(const PointerEvent&));

    static inline UntilReset<bool> _bubbleEventInProgress{false};
};
