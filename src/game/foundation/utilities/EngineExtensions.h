#pragma once

#include "engine/scene/Object.h"

/// Small questions about layers and objects.
namespace EngineExtensions {

/// Layer numbers wrap round after 31.
inline bool Contains(LayerMask mask, int layer) {
    return mask.Contains(layer & (Layers::Count - 1));
}

/// "/Root/Child", by which `Scenes::Find` finds the object again.
inline std::string GetPath(const Object& object) {
    return object.Path();
}

} // namespace EngineExtensions
