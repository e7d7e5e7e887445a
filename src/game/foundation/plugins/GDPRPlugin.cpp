/*
 * Asks for consent if there is none yet, and reports once the pop-up has gone.
 */
#include "game/foundation/plugins/GDPRPlugin.h"

#include "engine/scene/Schema.h"
#include "game/frontend/account/GDPR_PopUp.h"

REGISTER_COMPONENT(GDPRPlugin);

Routine GDPRPlugin::DoInit() {
    if (!GDPR_PopUp::HasConsent()) {
        GDPR_PopUp::Show();
        co_await While([] { return GDPR_PopUp::Instance(); });
    }
    // Consent is read again, because the pop-up may have closed without it; Failed then ends the
    // start-up.
    NotifyInitComplete(GDPR_PopUp::HasConsent() ? State::Success : State::Failed);
}
