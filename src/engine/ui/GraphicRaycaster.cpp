/*
 * Finds the graphics under a point of the screen and appends them to the caller's list. `Raycast`
 * turns away points off the screen and canvases under a group that lets taps through,
 * `SearchCanvas` works out what holds for a whole canvas, and `SearchObject` walks its tree,
 * parents before children. One `Search` goes down the walk by reference; a nested canvas gets a
 * new one, but shares the list of hits.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Enabled.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT(GraphicRaycaster);

/// One walk over the objects that one canvas draws.
struct GraphicRaycaster::Search {
    const Canvas& canvas;
    Vec2 screenPosition;
    Vec2 worldPosition;
    /// What is this deep or deeper is behind a collider.
    float blockedFrom;
    /// The next hit, but for its object.
    Hit hit;
    // Shared with nested canvases, so it may already hold hits when a walk begins.
    std::vector<Hit>& hits;
};

namespace {

bool LetsTapsThrough(const Object& object) {
    const auto* group = FindEnabled<CanvasGroup>(object);
    return group && !group->BlocksRaycasts();
}

// The determinant comes first: an object scaled to nothing has no inverse to bring the point into
// its space.
bool Holds(const Object& object, const Rect& rect, Vec2 worldPosition) {
    return object.LocalToWorld().Determinant() != 0 && !rect.IsEmpty() && rect.Contains(object.ToLocal(worldPosition));
}

} // namespace

void GraphicRaycaster::Describe(Schema<GraphicRaycaster>& schema) {
    schema.Field("blockingMask", &GraphicRaycaster::_blockingMask);
    schema.Field("blockingObjects", &GraphicRaycaster::_blockingObjects);
}

void GraphicRaycaster::Raycast(Vec2 screenPosition, std::vector<Hit>& hits) {
    // `SearchObject` sees groups only from the canvas down, so those above it are asked here.
    for (const Object* above = GetObject().Parent().Get(); above; above = above->Parent().Get()) {
        if (LetsTapsThrough(*above)) {
            return;
        }
    }
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (canvas && Rect{Vec2(0), Screen::Size()}.Contains(screenPosition)) {
        SearchCanvas(*canvas, screenPosition, hits);
    }
}

void GraphicRaycaster::SearchCanvas(const Canvas& canvas, Vec2 screenPosition, std::vector<Hit>& hits) const {
    if (!canvas.IsOnScreen()) {
        return;
    }
    const Vec2 worldPosition = canvas.ScreenToWorld(screenPosition);
    const Ref<Camera> camera = canvas.GetCamera();
    const bool collidersBlock = _blockingObjects == BlockingObjects::TwoD || _blockingObjects == BlockingObjects::All;
    // Without a blocker, `blockedFrom` is infinite and no graphic is too deep to be hit.
    const Ref<Collider> blocker = camera && collidersBlock ? Collider::FindAt(worldPosition, _blockingMask) : nullptr;
    Search search{
        .canvas = canvas,
        .screenPosition = screenPosition,
        .worldPosition = worldPosition,
        .blockedFrom = blocker ? blocker->GetObject().Position().z : std::numeric_limits<float>::infinity(),
        .hit = {.camera = camera,
                .cameraDepth = camera ? float(camera->Depth()) : Hit::Overlay,
                .sortingLayer = canvas.GetSortingLayer().position,
                .sortingOrder = canvas.SortingOrder(),
                .distance = camera ? canvas.GetObject().Position().z - camera->GetObject().Position().z : 0},
        .hits = hits,
    };
    SearchObject(canvas.GetObject(), search, false);
}

void GraphicRaycaster::SearchObject(const Object& object, Search& search, bool clippedAway) const {
    if (!object.IsActive() || LetsTapsThrough(object)) {
        return;
    }
    // The walk starts at the canvas's own object, so that canvas must not count as nested, or the
    // search would call itself without end.
    if (const Ref<Canvas> nested = object.GetComponent<Canvas>(); nested && nested.Get() != &search.canvas) {
        if (!object.GetComponent<GraphicRaycaster>()) {
            SearchCanvas(*nested, search.screenPosition, search.hits);
        }
        return;
    }

    const auto* graphic = clippedAway ? nullptr : FindEnabled<Graphic>(object);
    if (graphic && graphic->IsRaycastTarget() && _blockingMask.Contains(object.Layer()) &&
        Holds(object, graphic->HitRect(), search.worldPosition) && object.Position().z < search.blockedFrom) {
        search.hit.object = graphic->GetObject();
        // The length of the list grows with each hit, so a graphic found later, above the earlier
        // ones, gets the greater depth, across nested canvases too.
        search.hit.depth = int(search.hits.size());
        search.hits.push_back(search.hit);
    }

    const auto* clip = FindEnabled<Clip>(object);
    // The object's own graphic has been tested by now, so a clip bounds only what is below it. The
    // walk goes on even where the point is clipped away, because a nested canvas there starts
    // again unclipped.
    clippedAway = clippedAway || (clip && !Holds(object, clip->Window(), search.worldPosition));
    for (int index = 0; index < object.ChildCount(); ++index) {
        SearchObject(object.Child(index), search, clippedAway);
    }
}
