#pragma once

#include "engine/render/SortingLayer.h"

#include <cstdint>
#include <vector>

class Camera;
class DrawList;
class Object;
class Renderer;
class Sortable;

/// Finds the renderers that are in view, puts them in order, and has them draw.
class RenderQueue {
public:
    void DrawView(const Camera& camera, DrawList& list);
    void DrawOverlays(DrawList& list);

private:
    /// Lower keys are drawn first.
    struct Key {
        /// The object of the sorting group that it is directly in, or null.
        const Object* group;
        SortingLayer layer;
        int order;
        float nearness;
        float lowness;
        std::uint64_t serial;

        auto operator<=>(const Key&) const = default;
    };

    /// A renderer, or else the object of a group.
    struct Entry {
        Key key;
        Renderer* renderer;
        const Object* group;
    };

    template <class Test>
    void Draw(DrawList& list, bool sortByY, Test includes);
    void AddGroups(bool sortByY);
    const Object* GroupAround(const Object* object) const;
    static Key KeyOf(const Sortable& sortable, const Object* group, bool sortByY);
    void DrawGroup(const Object* group, DrawList& list) const;

    std::vector<Entry> _entries;
    /// Sorted by address.
    std::vector<const Object*> _groups;
};
