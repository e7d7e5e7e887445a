/*
 * Works out afresh on each call what the running tutorial wants, from the tutorial system and the
 * dialogs in the scene, and keeps nothing in between. It taps nothing itself: callers get a point
 * with a text for the log.
 */
#include "drive/TutorialFollower.h"

#include "drive/Sight.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "game/foundation/narration/NarrativeDialog.h"
#include "game/frontend/tutorial/TutorialSystem.h"

#include <fmt/core.h>

namespace TutorialFollower {

namespace {

bool IsTutorialsOwn(const NarrativeDialog& dialog) {
    return dialog.GetObject().Layer() == TutorialSystem::TutorialLayerIndex;
}

} // namespace

std::optional<Tap> LineToGoOnFrom() {
    if (!TutorialSystem::TutorialInProgress()) {
        return std::nullopt;
    }
    // A tutorial's last line without a button waits for the ringed object instead.
    for (const Ref<NarrativeDialog>& dialog : Scenes::FindComponents<NarrativeDialog>()) {
        Object& object = dialog->GetObject();
        if (!IsTutorialsOwn(*dialog) || !dialog->ShowContinueButton()) {
            continue;
        }
        for (const Ref<Button>& button : object.GetComponentsInChildren<Button>()) {
            // A button without a point in reach is passed over, and the search goes on to its
            // siblings and then to the next dialog.
            if (const Sight::Reach reach = Sight::ReachOf(button->GetObject()); reach.point) {
                return Tap{*reach.point, "go on from " + object.Path()};
            }
        }
    }
    return std::nullopt;
}

std::optional<Tap> RingedObject() {
    const Ref<TutorialSystem> tutorials = TutorialSystem::Instance();
    const Ref<Object> ringed =
        tutorials && TutorialSystem::TutorialInProgress() ? tutorials->HighlightedObject() : nullptr;
    if (!ringed) {
        return std::nullopt;
    }
    if (const Sight::Reach reach = Sight::ReachOf(*ringed); reach.point) {
        return Tap{*reach.point, "tap the ringed " + ringed->Path()};
    }
    return std::nullopt;
}

bool ShowsTheWay() {
    const Ref<TutorialSystem> tutorials = TutorialSystem::Instance();
    if (!tutorials || !TutorialSystem::TutorialInProgress()) {
        return false;
    }
    // A ring counts here even when its object is out of reach, but a line counts only while one of
    // its buttons can be tapped.
    if (tutorials->HighlightedObject() || tutorials->HighlightPending() || LineToGoOnFrom()) {
        return true;
    }
    // True with no dialogs at all. One visible tutorial dialog makes it false, since its line had
    // no button in reach above.
    return std::ranges::none_of(Scenes::FindComponents<NarrativeDialog>(), [](const Ref<NarrativeDialog>& dialog) {
        return IsTutorialsOwn(*dialog) && Sight::AreaOf(dialog->GetObject());
    });
}

} // namespace TutorialFollower
