/*
 * Queues the localized lines with the narrator and suspends the calling routine until the narrator
 * reports that it is no longer in progress.
 */
#include "game/renovation/Narrate.h"

#include "game/foundation/narration/NarrativeManager.h"

Routine CoNarrate(std::vector<GameConfig::Narration> lines) {
    const Ref<NarrativeManager> narrator = NarrativeManager::Instance();
    if (lines.empty() || !narrator) {
        co_return;
    }
    narrator->SetupNarration(narrator->DefaultDialog());
    narrator->DoNarrativeQueue(NarrativeManager::MakeLocalizedListFromItems(lines, "Narration"));
    // The narrator is looked up afresh at each check, so the wait also ends if it goes away in the
    // middle of a line.
    co_await While([] { return NarrativeManager::Instance() && NarrativeManager::Instance()->InProgress(); });
}
