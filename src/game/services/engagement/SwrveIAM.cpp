/*
 * Switches the game's event systems off when a message shows and on again when it closes, and
 * tells SwrveMessageHandler of both so that it can time a bonus offer.
 */
#include "game/services/engagement/SwrveIAM.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/Scenes.h"
#include "game/services/engagement/SwrveDeeplinkHandler.h"
#include "game/services/engagement/SwrveMessageHandler.h"

void SwrveIAM::OnShow(const EngagementMessage& /*message*/) {
    // This stops the handler's wait for a bonus page, which could otherwise run out and turn the
    // input on beneath the open message.
    if (const Ref<SwrveMessageHandler> handler = SwrveMessageHandler::Instance()) {
        handler->MessageShown();
    }
    _eventSystems = Scenes::FindComponents<EventSystem>();
    for (const Ref<EventSystem>& eventSystem : *_eventSystems) {
        eventSystem->SetEnabled(false);
    }
}

void SwrveIAM::OnDismiss(const EngagementMessage& /*message*/) {
    if (const Ref<SwrveMessageHandler> handler = SwrveMessageHandler::Instance()) {
        handler->MessageDismissed();
    }
    if (!_eventSystems || SwrveMessageHandler::IsMultiStageMessageInProgress()) {
        return;
    }
    for (const Ref<EventSystem>& eventSystem : *_eventSystems) {
        // A scene may have gone, with its event system, while the message was open.
        if (eventSystem) {
            eventSystem->SetEnabled(true);
        }
    }
}

void SwrveIAM::OnAction(const std::string& customAction) {
    SwrveDeeplinkHandler::HandleCustomAction(customAction);
}

void SwrveIAM::EnableAllEventSystems() {
    for (const Ref<EventSystem>& eventSystem : Scenes::FindComponents<EventSystem>()) {
        eventSystem->SetEnabled(true);
    }
}
