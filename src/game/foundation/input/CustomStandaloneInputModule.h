#pragma once

#include "engine/scene/Object.h"

/// What the pointer, the mouse or the first finger, is over and what it has pressed. Each is empty when there is
/// nothing to tell.
class CustomStandaloneInputModule {
public:
    static Ref<Object> GetHovered();
    /// The hovered object and those above it.
    static std::vector<Ref<Object>> GetAllHovered();
    static Ref<Object> GetLastPointerPress();
    static Ref<Object> GetPointerPress();
};
