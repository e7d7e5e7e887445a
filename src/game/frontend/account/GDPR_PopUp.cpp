/*
 * Stores consent as a number in the preferences, where `HasConsent` reads it back.
 */
#include "game/frontend/account/GDPR_PopUp.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Schema.h"
#include "game/frontend/account/PrivacyPolicy.h"

REGISTER_COMPONENT(GDPR_PopUp);

namespace {

constexpr std::string_view ConsentKey = "DataConsent";

} // namespace

void GDPR_PopUp::Describe(Schema<GDPR_PopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Handler("YesHandler", &GDPR_PopUp::YesHandler);
    schema.Handler("NoHandler", &GDPR_PopUp::NoHandler);
}

bool GDPR_PopUp::HasConsent() {
    // Any stored value other than 1 counts as no consent.
    return Preferences::GetInt(ConsentKey) == 1;
}

void GDPR_PopUp::YesHandler() {
    Preferences::SetInt(ConsentKey, 1);
    Preferences::Save();
    Hide();
}

// Opens the policy but neither stores an answer nor hides the pop-up, so the question remains.
void GDPR_PopUp::NoHandler() {
    OpenPrivacyPolicy();
}
