/*
 * Describes narration lines as scene data and hands a finished list to the manager that tells it.
 */
#include "game/foundation/narration/NarrationList.h"

#include "engine/scene/Schema.h"
#include "game/foundation/narration/NarrativeManager.h"

void NarrativeItem::Describe(Schema<NarrativeItem>& schema) {
    schema.Field("character", &NarrativeItem::Character);
    schema.Field("mood", &NarrativeItem::Mood);
    // Only the speech must be given; a line without character or mood leaves those empty.
    schema.Required("speech", &NarrativeItem::Speech);
}

void NarrationList::Describe(Schema<NarrationList>& schema) {
    schema.Field("narrations", &NarrationList::_narrations);
}

void NarrationList::StartList() const {
    NarrativeManager::Instance()->DoNarrativeQueue(*this);
}
