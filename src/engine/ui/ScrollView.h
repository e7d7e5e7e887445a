#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/BindableEvent.h"
#include "engine/ui/layout/Layout.h"

#include <optional>

class Scrollbar;

/// Moves a content object behind a viewport by drag, fling, wheel and scroll bars. Code may also set the content's
/// position itself; the view brings it back within its limits. It runs on real time, and does not clip: give the
/// viewport a `Clip`, and a graphic to catch the drags that miss the content.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// A child of the viewport.
    Ref<Object> Content() const { return _content; }
    Ref<Object> Viewport() const;

    /// From (0, 0) with the content's bottom left in view to (1, 1) with its top right; beyond them while stretched.
    Vec2 ScrollPosition() const;
    /// Settles the layout first, so it is right even for content that was only just filled.
    void ScrollTo(Axis axis, float position);

    /// In canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vec2(0); }

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    /// Gives the new `ScrollPosition`, at most once a frame, whatever moved the content.
    BindableEvent<Vec2> ValueChanged;

private:
    struct Drag {
        int pointerId = 0;
        /// From the pointer to where the content would be if nothing held it back.
        Vec2 grip{0};
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    Vec2 Position() const;
    /// Leaves alone an axis that does not scroll.
    void MoveTo(Vec2 position);
    /// The positions at which the content covers the viewport. Smaller content has one, given by its pivot.
    Rect Limits() const;
    Vec2 WithinLimits(Vec2 position) const;
    void Coast(float seconds);
    void ShowOnBar(Scrollbar& bar, Axis axis) const;

    Ref<Object> _content;
    bool _horizontal = false;
    bool _vertical = true;
    /// Whether the content can be pulled past its ends, to spring back.
    bool _elastic = true;
    bool _inertia = true;
    /// A bar is hidden while everything is in view.
    Ref<Scrollbar> _horizontalBar;
    Ref<Scrollbar> _verticalBar;

    std::optional<Drag> _drag;
    Vec2 _velocity{0};
    std::optional<Vec2> _lastPosition;
};
