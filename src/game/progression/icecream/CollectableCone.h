#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

/// An ice-cream cone of a delivery. It pops up where it was dropped, and a moment later, or at once when tapped, flies
/// into the truck's HUD counter and counts there. Where no counter shows, as on the world map, it rises and shrinks
/// away instead.
class CollectableCone final : public Component {
public:
    /// How long a cone waits before it flies by itself.
    static constexpr float SecondsBeforeCollecting = 2;

    static void Describe(Schema<CollectableCone>& schema);

    /// Flies the cone to the counter, once.
    void Collect();

    void OnStart() override;

private:
    Routine CoCollectLater();
    /// The counter's point as this cone's camera sees it, so that a cone dropped in the world meets the HUD's counter.
    Vec2 TargetInOwnWorld() const;
    void FloatAway();
    void Arrive();

    bool _isCollected = false;
};
