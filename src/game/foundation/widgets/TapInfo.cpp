/*
 * Answers a tap with a pop-up whose title and message come from one localization table. While a
 * narrative is in progress, the tap is logged but shows nothing.
 */
#include "game/foundation/widgets/TapInfo.h"

#include "engine/scene/Schema.h"
#include "game/foundation/alerts/GenericInfoPopUp.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/narration/NarrativeManager.h"

REGISTER_COMPONENT(TapInfo);

void TapInfo::Describe(Schema<TapInfo>& schema) {
    schema.Required("header", &TapInfo::_header);
    schema.Required("message", &TapInfo::_message);
    schema.Field("dictionary", &TapInfo::_dictionary);
    schema.Field("icon", &TapInfo::_icon);
    schema.Handler("TapHandler", &TapInfo::TapHandler);
}

void TapInfo::TapHandler() {
    Log::Info("INFO CLICK");
    // The manager may not exist, and then no narration can hold the pop-up back.
    if (NarrativeManager::IsNotNull() && NarrativeManager::Instance()->InProgress()) {
        return;
    }
    GenericInfoPopUp::Show(Utils::LocalizeDict(_header, _dictionary), Utils::LocalizeDict(_message, _dictionary),
                           _icon);
}
