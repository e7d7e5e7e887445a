#pragma once

#include "engine/input/Raycaster.h"

#include <string>

/// The names of what is under a point of the screen, topmost first, with spaces between them.
inline std::string HitsAt(Vec2 point) {
    std::vector<Hit> hits;
    Raycaster::RaycastAll(point, hits);
    std::string names;
    for (const Hit& hit : hits) {
        names += (names.empty() ? "" : " ") + hit.object->Name();
    }
    return names;
}
