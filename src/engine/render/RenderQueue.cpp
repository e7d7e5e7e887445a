/*
 * Collects the enabled sorting groups and the renderers that pass a test and are in view into one
 * flat list, sorts it by key and draws it as a tree. The group is compared first, so the members
 * of each group lie side by side, and drawing starts with those in no group and descends wherever
 * a group's own entry comes up. The entries and groups are rebuilt for every view.
 */
#include "engine/render/RenderQueue.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace {

// Leaves the list's transform set to this renderer's, so drawing has to set it again after the
// sort.
bool IsInView(const Renderer& renderer, DrawList& list) {
    const std::optional<Rect> bounds = renderer.LocalBounds();
    list.SetTransform(renderer.GetObject().LocalToWorld());
    return !bounds || list.IsVisible(*bounds);
}

/// Something that is not a number would break the sort.
float Orderly(float value) {
    return std::isnan(value) ? 0 : value;
}

} // namespace

void RenderQueue::DrawView(const Camera& camera, DrawList& list) {
    list.SetView(camera.WorldToScreen());
    Draw(list, camera.SortsByY(),
         [&](const Renderer& renderer) { return !renderer.IsOverlay() && renderer.IsSeenBy(camera); });
}

void RenderQueue::DrawOverlays(DrawList& list) {
    list.SetView({});
    Draw(list, false, [](const Renderer& renderer) { return renderer.IsOverlay(); });
}

template <class Test>
void RenderQueue::Draw(DrawList& list, bool sortByY, Test includes) {
    _entries.clear();
    // Must come before the renderers, whose keys look up their group in `_groups`.
    AddGroups(sortByY);
    Renderer::Enabled.ForEach([&](Renderer& renderer) {
        if (includes(renderer) && IsInView(renderer, list)) {
            _entries.push_back({KeyOf(renderer, GroupAround(&renderer.GetObject()), sortByY), &renderer, nullptr});
        }
    });
    std::ranges::sort(_entries, [](const Entry& a, const Entry& b) { return a.key < b.key; });
    DrawGroup(nullptr, list);
}

void RenderQueue::AddGroups(bool sortByY) {
    _groups.clear();
    SortingGroup::Enabled.ForEach([&](const SortingGroup& group) { _groups.push_back(&group.GetObject()); });
    std::ranges::sort(_groups);

    // A second pass, since a key needs all groups known and sorted. The search starts at the
    // parent: a group that was its own member would make `DrawGroup` recurse without end.
    SortingGroup::Enabled.ForEach([&](const SortingGroup& group) {
        const Object& object = group.GetObject();
        _entries.push_back({KeyOf(group, GroupAround(object.Parent().Get()), sortByY), nullptr, &object});
    });
}

const Object* RenderQueue::GroupAround(const Object* object) const {
    if (_groups.empty()) {
        return nullptr;
    }
    while (object && !std::ranges::binary_search(_groups, object)) {
        object = object->Parent().Get();
    }
    return object;
}

// Depth decides before height: z = 5 gives -5 and is drawn before z = 1, which gives -1. At equal
// depth y = 3 likewise comes before y = 1, but only outside groups.
RenderQueue::Key RenderQueue::KeyOf(const Sortable& sortable, const Object* group, bool sortByY) {
    const Vec3 position = sortable.GetObject().Position();
    return {
        .group = group,
        .layer = sortable.GetSortingLayer(),
        .order = sortable.SortingOrder(),
        .nearness = Orderly(-position.z),
        .lowness = sortByY && !group ? Orderly(-position.y) : 0,
        .serial = sortable.Serial(),
    };
}

void RenderQueue::DrawGroup(const Object* group, DrawList& list) const {
    for (const Entry& entry : std::ranges::equal_range(_entries, group, {}, [](auto& e) { return e.key.group; })) {
        if (entry.renderer) {
            list.SetTransform(entry.renderer->GetObject().LocalToWorld());
            Guarded("drawing", [&] { entry.renderer->Draw(list); });
        } else {
            DrawGroup(entry.group, list);
        }
    }
}
