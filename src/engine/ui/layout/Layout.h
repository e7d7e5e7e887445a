#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutSource.h"

/// A component that sizes or places objects. While it is enabled it does so in every frame, so what it controls
/// cannot be set by other means.
class LayoutController : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Layout;

    /// Called for the horizontal axis and then for the vertical one, parents before their children.
    virtual void Arrange(Axis axis) = 0;
    /// On one object, the controllers that size the object itself go before those that place its children.
    virtual bool SizesOwnObject() const { return false; }
};

/// Fits the canvases and runs the layout controllers. The engine settles everything just before it draws; code that
/// must read sizes or positions in the frame in which it changed something settles first.
class Layout {
public:
    static void SettleAll();
    /// Settles this object and what is under it.
    static void Settle(const Object& root);

    /// What the object asks for: the most that any of its enabled sources does, unless a `LayoutElement` says
    /// otherwise.
    static LayoutSize Measure(const Object& object, Axis axis);
    /// The size that the object comes to when its parent leaves it alone.
    static float OwnSize(const Object& object, Axis axis);

private:
    static void Run(const Object* root);
};
