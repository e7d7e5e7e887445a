#include "game/foundation/narration/NarrationList.h"

#include "game/foundation/narration/NarrativeManager.h"

void NarrationList::StartList() const {
    NarrativeManager::Instance()->DoNarrativeQueue(*this);
}
