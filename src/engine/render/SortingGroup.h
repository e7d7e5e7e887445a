#pragma once

#include "engine/core/Roster.h"
#include "engine/render/Sortable.h"

/// Makes the renderers from its object downward take one place in the drawing order, the group's own, so that nothing
/// else comes between them. Among themselves they sort as usual, but never by y. Groups nest.
class SortingGroup final : public Sortable {
public:
    static inline Roster<SortingGroup> Enabled;

    void OnEnable() override { Enabled.Add(this); }
    void OnDisable() override { Enabled.Remove(this); }
};
