/*
 * Fits its object's anchors to the canvas's safe area, at creation and again whenever the screen's
 * orientation or safe area differs from the values last used.
 */
#include "game/foundation/widgets/SafeAreaPanel.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/menus/MenuManager.h"

REGISTER_COMPONENT(SafeAreaPanel);

void SafeAreaPanel::Describe(Schema<SafeAreaPanel>& schema) {
    schema.Field("canvas", &SafeAreaPanel::_canvas);
    schema.Field("shouldRestrictX", &SafeAreaPanel::_shouldRestrictX);
    schema.Field("shouldRestrictY", &SafeAreaPanel::_shouldRestrictY);
}

void SafeAreaPanel::OnCreate() {
    // A canvas named by content wins; the menus' pop-up canvas is only the fallback.
    if (!_canvas && MenuManager::IsNotNull()) {
        _canvas = MenuManager::Instance()->PopUpCanvas().GetComponent<Canvas>();
    }
    Fit();
}

void SafeAreaPanel::OnUpdate() {
    if (Screen::Orientation() != _currentOrientation || Screen::SafeArea() != _currentSafeArea) {
        Fit();
    }
}

void SafeAreaPanel::Fit() {
    if (!_canvas) {
        return;
    }
    const Anchors safe = _canvas->SafeAnchors();
    // An unrestricted axis spans the whole parent. With only X restricted and a safe range of 0.05
    // to 0.95, the anchors run from (0.05, 0) to (0.95, 1).
    GetObject().SetAnchors({
        .min = {_shouldRestrictX ? safe.min.x : 0, _shouldRestrictY ? safe.min.y : 0},
        .max = {_shouldRestrictX ? safe.max.x : 1, _shouldRestrictY ? safe.max.y : 1},
    });
    // Remembered so that `OnUpdate` does not refit in every frame.
    _currentOrientation = Screen::Orientation();
    _currentSafeArea = Screen::SafeArea();
}
