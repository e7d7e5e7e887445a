#pragma once

#include "engine/core/Roster.h"
#include "engine/render/Sortable.h"

#include <optional>

class Camera;
class DrawList;

/// The base of everything that draws. A class that overrides `OnEnable` or `OnDisable` calls these too.
class Renderer : public Sortable {
public:
    static inline Roster<Renderer> Enabled;

    /// Adds its shapes to the list, whose transform is this object's. It may be called any number of times in a
    /// frame, or never, so nothing that the game depends on belongs here; nor may it change the scene.
    virtual void Draw(DrawList& list) = 0;

    /// What it draws lies within this rectangle of its object's space. Without one it is never culled.
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
    /// In the world; only the object's position when there are no local bounds.
    Rect Bounds() const { return GetObject().LocalToWorld().Bounds(LocalBounds().value_or(Rect())); }

    /// By default, whether the object's layer is in the camera's culling mask.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// An overlay is drawn after all cameras and by none of them, in a world whose units are the screen's pixels.
    virtual bool IsOverlay() const { return false; }

    void OnEnable() override { Enabled.Add(this); }
    void OnDisable() override { Enabled.Remove(this); }
};
