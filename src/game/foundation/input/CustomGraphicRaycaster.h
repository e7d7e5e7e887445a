#pragma once

#include "engine/ui/GraphicRaycaster.h"

/// The ray caster of the game's canvases. Tutorials narrow its mask so that only what they highlight takes taps, and
/// it remembers the mask that content gave it.
class CustomGraphicRaycaster final : public GraphicRaycaster {
public:
    LayerMask OriginalBlockingMask() const { return _originalBlockingMask; }

    void OnCreate() override;

private:
    LayerMask _originalBlockingMask;
};
