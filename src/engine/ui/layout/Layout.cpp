/*
 * Keeps the list of enabled controllers and runs them in an order that lets each rely on what its
 * parents have already set. `Run` picks those under the root, sorts them by depth and goes through
 * the whole list once for each axis. `Measure` and `OwnSize` answer the questions that controllers
 * ask about objects during such a run.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/core/Roster.h"
#include "engine/core/Statics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Enabled.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/LayoutElement.h"

namespace {

struct Turn {
    int depth = 0;
    bool placesChildren = false;
    LayoutController* controller = nullptr;
};

UntilQuit<Roster<LayoutController>> controllers;
UntilQuit<std::vector<Turn>> turns;

/// How many levels the object lies below `root`, or below the top for null. Negative when it is elsewhere.
int DepthBelow(const Object* root, const Object* object) {
    int depth = 0;
    for (; object && object != root; object = object->Parent().Get()) {
        ++depth;
    }
    // With a null root the walk ends at null for every object, so all of them match and a top
    // object has depth 1. The root itself has depth 0.
    return object == root ? depth : -1;
}

} // namespace

void LayoutController::OnEnable() {
    controllers->Add(this);
}

void LayoutController::OnDisable() {
    controllers->Remove(this);
}

void Layout::SettleAll() {
    Canvas::FitAll();
    Run(nullptr);
}

void Layout::Settle(const Object& root) {
    Run(&root);
}

void Layout::Run(const Object* root) {
    // The one list is shared by all runs, so an `Arrange` must not start another run while this
    // one walks it.
    turns->clear();
    controllers->ForEach([root](LayoutController& controller) {
        if (const int depth = DepthBelow(root, &controller.GetObject()); depth >= 0) {
            turns->push_back({depth, !controller.SizesOwnObject(), &controller});
        }
    });
    // False sorts before true, so at equal depth the controllers that size their own object come
    // first, and those that place children then see its final size.
    std::ranges::sort(*turns, {}, [](const Turn& turn) { return std::pair(turn.depth, turn.placesChildren); });
    // The axis is the outer loop because a height, such as that of wrapped text, may depend on a
    // width set anywhere in the tree.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (const Turn& turn : *turns) {
            turn.controller->Arrange(axis);
        }
    }
}

LayoutSize Layout::Measure(const Object& object, Axis axis) {
    LayoutSize size;
    ForEachEnabled<LayoutSource>(object, [&](const LayoutSource& source) {
        const LayoutSize asked = source.Measure(axis);
        size = {std::max(size.min, asked.min), std::max(size.preferred, asked.preferred),
                std::max(size.flexible, asked.flexible)};
    });
    if (const auto* element = FindEnabled<LayoutElement>(object)) {
        size = element->Override(size, axis);
    }
    // Done after the override, so the minimum wins: a minimum of 50 lifts a preferred size of 30
    // to 50, even if a cap had lowered it.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

float Layout::OwnSize(const Object& object, Axis axis) {
    const auto* fitter = FindEnabled<ContentFitter>(object);
    // A parent is arranged before the fitter on its child has its turn, so the child's present
    // size may be out of date. Asking the fitter gives the size to come.
    return fitter ? fitter->FittedSize(axis) : Along(object.Size(), axis);
}
