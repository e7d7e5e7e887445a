#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutSource.h"

/// Overrides what its object asks of layout, or takes the object out of its parent's layout. A negative number
/// leaves that figure as the object's other components give it.
class LayoutElement final : public Component {
public:
    static void Describe(Schema<LayoutElement>& schema);

    bool IsIgnored() const { return _ignored; }
    void SetIgnored(bool ignored) { _ignored = ignored; }
    void SetPreferred(Vec2 size) { _preferred = size; }

    LayoutSize Override(LayoutSize size, Axis axis) const;

private:
    Vec2 _min{-1};
    Vec2 _preferred{-1};
    Vec2 _flexible{-1};
    /// Caps the preferred size, so that a fitted label grows to this width and then wraps.
    Vec2 _max{-1};
    bool _ignored = false;
};
