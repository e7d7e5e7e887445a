/*
 * Ties the sorting fields to content and numbers the components from one shared counter, so that
 * age can settle ties.
 */
#include "engine/render/Sortable.h"

#include "engine/core/Statics.h"
#include "engine/scene/Schema.h"

namespace {

UntilQuit<std::uint64_t> lastSerial;

} // namespace

void Sortable::Describe(Schema<Sortable>& schema) {
    schema.Field("sortingLayer", &Sortable::_sortingLayer);
    schema.Field("sortingOrder", &Sortable::_sortingOrder);
}

Sortable::Sortable() : _serial(++*lastSerial) {}
