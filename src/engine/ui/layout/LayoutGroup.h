#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Insets.h"
#include "engine/ui/layout/Layout.h"

/// The base of the components that place their object's active children, in order. It takes over their anchors and
/// positions, and leaves their scale and rotation free for animation.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding) { _padding = padding; }
    /// Where the children go when they do not fill the group.
    void SetAlignment(Alignment alignment) { _alignment = alignment; }

protected:
    template <class Visit>
    void ForEachMember(Visit&& visit) const {
        for (int index = 0; index < GetObject().ChildCount(); ++index) {
            if (Object& child = GetObject().Child(index); IsMember(child)) {
                visit(child);
            }
        }
    }

    float TotalPadding(Axis axis) const { return Along(_padding.Total(), axis); }
    /// The group's size within the padding.
    float Room(Axis axis) const;
    /// How much of `spare` the alignment puts before a child. Distances run from the left or from the top.
    float Lead(Axis axis, float spare) const;
    /// `start` is measured from the padding.
    void Place(Object& child, Axis axis, float start, float size) const;

private:
    static bool IsMember(const Object& child);

    Insets _padding;
    Alignment _alignment = Alignment::Centre;
};
