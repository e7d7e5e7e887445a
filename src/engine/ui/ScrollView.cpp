#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Scrollbar.h"

REGISTER_COMPONENT(ScrollView);

namespace {

/// The part of its speed that a fling keeps after one second.
constexpr float SpeedKept = 0.1f;
constexpr float RestSpeed = 5;
/// Distances below this cannot be seen.
constexpr float RestDistance = 0.05f;
/// The natural frequency of the spring at either end, in radians a second.
constexpr float Stiffness = 18;
/// How far the content follows the finger at the start of a pull past its end.
constexpr float Give = 0.55f;
/// How quickly the measured speed of a drag forgets earlier frames, per second.
constexpr float SpeedTracking = 20;
constexpr float WheelStep = 120;

/// How far the content goes for a pull this far past its end: ever less, and never a whole view.
Vec2 Stretched(Vec2 pull, Vec2 viewSize) {
    return pull * Give / (glm::abs(pull) * Give / viewSize + 1.0f);
}

Vec2 Unstretched(Vec2 stretch, Vec2 viewSize) {
    constexpr float FullestStretch = 0.9f;
    return stretch / Give / (1.0f - glm::min(glm::abs(stretch) / viewSize, FullestStretch));
}

/// One step of a critically damped spring toward an offset of 0, exact for any frame time.
void Spring(float& offset, float& velocity, float seconds) {
    const float decay = std::exp(-Stiffness * seconds);
    const float drift = (velocity + Stiffness * offset) * seconds;
    offset = (offset + drift) * decay;
    velocity = (velocity - Stiffness * drift) * decay;
    if (std::abs(offset) < RestDistance && std::abs(velocity) < RestSpeed) {
        offset = velocity = 0;
    }
}

Vec2 SizeOf(const Object& viewport) {
    return glm::max(viewport.Size(), 1.0f);
}

} // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Required("content", &ScrollView::_content);
    schema.Field("horizontal", &ScrollView::_horizontal);
    schema.Field("vertical", &ScrollView::_vertical);
    schema.Field("elastic", &ScrollView::_elastic);
    schema.Field("inertia", &ScrollView::_inertia);
    schema.Field("horizontalBar", &ScrollView::_horizontalBar);
    schema.Field("verticalBar", &ScrollView::_verticalBar);
    schema.Field("onValueChanged", &ScrollView::ValueChanged);
}

void ScrollView::OnCreate() {
    if (_horizontalBar) {
        _horizontalBar->ValueChanged.Subscribe(this, [this](float value) { ScrollTo(Axis::Horizontal, value); });
    }
    if (_verticalBar) {
        _verticalBar->ValueChanged.Subscribe(this, [this](float value) { ScrollTo(Axis::Vertical, value); });
    }
}

void ScrollView::OnDisable() {
    _drag.reset();
    StopMovement();
}

Ref<Object> ScrollView::Viewport() const {
    return _content->Parent();
}

Vec2 ScrollView::Position() const {
    return _content->AnchoredPosition();
}

void ScrollView::MoveTo(Vec2 position) {
    _content->SetAnchoredPosition({_horizontal ? position.x : Position().x, _vertical ? position.y : Position().y});
}

Rect ScrollView::Limits() const {
    const Rect view = Viewport()->LocalRect();
    const Affine placement = Affine::From(_content->LocalPosition(), 0, _content->LocalScale());
    const Rect content = placement.Bounds(_content->LocalRect());
    const Vec2 spare = glm::max(view.Size() - content.Size(), 0.0f);
    const Vec2 highest = Position() + view.min - content.min + spare * _content->Pivot();
    return {highest - glm::max(content.Size() - view.Size(), 0.0f), highest};
}

Vec2 ScrollView::WithinLimits(Vec2 position) const {
    const Rect limits = Limits();
    return glm::clamp(position, limits.min, limits.max);
}

Vec2 ScrollView::ScrollPosition() const {
    const Rect limits = Limits();
    const Vec2 passed = limits.max - Position();
    return {limits.Width() > RestDistance ? passed.x / limits.Width() : 0,
            limits.Height() > RestDistance ? passed.y / limits.Height() : 1};
}

void ScrollView::ScrollTo(Axis axis, float position) {
    Layout::SettleAll();
    Vec2 target = Position();
    Along(target, axis) = Along(Limits().PointAt(Vec2(1 - Clamp01(position))), axis);
    Along(_velocity, axis) = 0;
    MoveTo(target);
}

void ScrollView::OnDragPossible(const PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!_drag) {
        // Content that is caught while it springs back stays under the finger.
        const Vec2 limit = WithinLimits(Position());
        const Vec2 unheld = limit + Unstretched(Position() - limit, SizeOf(*Viewport()));
        _drag = Drag{event.pointerId, unheld - Canvas::ScreenToLocal(*Viewport(), event.position - event.delta)};
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_drag && _drag->pointerId == event.pointerId) {
        const Vec2 unheld = Canvas::ScreenToLocal(*Viewport(), event.position) + _drag->grip;
        const Vec2 limit = WithinLimits(unheld);
        MoveTo(_elastic ? limit + Stretched(unheld - limit, SizeOf(*Viewport())) : limit);
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_drag && _drag->pointerId == event.pointerId) {
        _drag.reset();
        if (event.cancelled || !_inertia) {
            StopMovement();
        }
    }
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // Most mice have one wheel, so it also serves a view that only scrolls sideways.
    const Vec2 notches(_vertical ? event.wheel.x : event.wheel.x - event.wheel.y, event.wheel.y);
    StopMovement();
    MoveTo(WithinLimits(Position() - notches * WheelStep));
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!_content || seconds <= 0) {
        return;
    }
    // The limits must be those of what this frame will show.
    Layout::Settle(GetObject());
    if (_drag) {
        const Vec2 moved = Position() - _lastPosition.value_or(Position());
        _velocity = Lerp(_velocity, moved / seconds, SpeedTracking * seconds);
    } else {
        Coast(seconds);
    }
    if (_horizontalBar) {
        ShowOnBar(*_horizontalBar, Axis::Horizontal);
    }
    if (_verticalBar) {
        ShowOnBar(*_verticalBar, Axis::Vertical);
    }
    if (std::exchange(_lastPosition, Position()) != Position()) {
        ValueChanged.Raise(ScrollPosition());
    }
}

void ScrollView::Coast(float seconds) {
    Vec2 position = Position();
    const Vec2 limit = WithinLimits(position);
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        float& velocity = Along(_velocity, axis);
        float overshoot = Along(position - limit, axis);
        if (std::abs(overshoot) > RestDistance && _elastic) {
            Spring(overshoot, velocity, seconds);
            Along(position, axis) = Along(limit, axis) + overshoot;
        } else {
            velocity = _inertia && std::abs(velocity) > RestSpeed ? velocity * std::pow(SpeedKept, seconds) : 0;
            Along(position, axis) += velocity * seconds;
        }
    }
    MoveTo(_elastic ? position : WithinLimits(position));
}

void ScrollView::ShowOnBar(Scrollbar& bar, Axis axis) const {
    const float view = Along(SizeOf(*Viewport()), axis);
    const float hidden = Along(Limits().Size(), axis);
    const float overshoot = std::abs(Along(Position() - WithinLimits(Position()), axis));
    bar.GetObject().SetActive(hidden > RestDistance);
    bar.Show(Along(ScrollPosition(), axis), (view - overshoot) / (view + hidden));
}
