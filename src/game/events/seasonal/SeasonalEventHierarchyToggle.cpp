/*
 * Ties event ids to scene objects and activates the one that belongs to a given event.
 */
#include "game/events/seasonal/SeasonalEventHierarchyToggle.h"

#include "engine/scene/Schema.h"

#include <algorithm>

REGISTER_COMPONENT(SeasonalEventHierarchyToggle);

void SeasonalEventRoot::Describe(Schema<SeasonalEventRoot>& schema) {
    schema.Required("eventId", &SeasonalEventRoot::EventId);
    schema.Required("root", &SeasonalEventRoot::Root);
}

void SeasonalEventHierarchyToggle::Describe(Schema<SeasonalEventHierarchyToggle>& schema) {
    schema.Field("roots", &SeasonalEventHierarchyToggle::_roots);
}

// Only ever activates: showing one event and then another leaves both roots active, so the roots
// should start out inactive. Where an id is listed twice, the first entry counts.
void SeasonalEventHierarchyToggle::Show(std::string_view eventId) {
    const auto found = std::ranges::find(_roots, eventId, &SeasonalEventRoot::EventId);
    if (found != _roots.end() && found->Root) {
        found->Root->SetActive(true);
    }
}
