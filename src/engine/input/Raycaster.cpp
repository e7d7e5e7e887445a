/*
 * Keeps a roster of the enabled ray casters, collects their hits for one screen position and sorts
 * them topmost first.
 */
#include "engine/input/Raycaster.h"

#include "engine/core/Log.h"
#include "engine/core/Roster.h"
#include "engine/core/Statics.h"

#include <algorithm>
#include <tuple>

namespace {

UntilQuit<Roster<Raycaster>> raycasters;

auto Rank(const Hit& hit) {
    // Greater ranks are on top, so distance is negated: -2 beats -5.
    return std::tuple(hit.cameraDepth, hit.sortingLayer, hit.sortingOrder, -hit.distance, hit.depth);
}

/// By insertion, because `std::stable_sort` allocates and there are only ever a few.
void SortTopmostFirst(std::vector<Hit>& hits) {
    for (auto next = hits.begin(); next != hits.end(); ++next) {
        // The upper bound puts a hit behind those of equal rank, which keeps them in the order
        // they were appended.
        const auto place = std::ranges::upper_bound(hits.begin(), next, Rank(*next), std::greater(), Rank);
        std::rotate(place, next, next + 1);
    }
}

} // namespace

void Raycaster::RaycastAll(Vec2 screenPosition, std::vector<Hit>& hits) {
    hits.clear();
    raycasters->ForEach([&](Raycaster& each) { Guarded("a ray cast", [&] { each.Raycast(screenPosition, hits); }); });
    SortTopmostFirst(hits);
}

void Raycaster::OnEnable() {
    raycasters->Add(this);
}

void Raycaster::OnDisable() {
    raycasters->Remove(this);
}
