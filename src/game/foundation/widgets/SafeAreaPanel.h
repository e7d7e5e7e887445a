#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

class Canvas;

/// Anchors its object to the part of the screen that no notch or rounded corner hides.
class SafeAreaPanel final : public Component {
public:
    static void Describe(Schema<SafeAreaPanel>& schema);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Fit();

    /// The canvas of the menus, unless content names another.
    Ref<Canvas> _canvas;
    bool _shouldRestrictX = true;
    bool _shouldRestrictY = false;

    ScreenOrientation _currentOrientation = ScreenOrientation::Landscape;
    Rect _currentSafeArea;
};
