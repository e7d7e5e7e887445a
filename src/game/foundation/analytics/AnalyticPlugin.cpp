/*
 * Ties an output's life to its membership in AnalyticSystem: a successful start registers it, its
 * destruction removes it, and a failed start leaves it without reports.
 */
#include "game/foundation/analytics/AnalyticPlugin.h"

#include "engine/scene/Schema.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"

void AnalyticPlugin::Describe(Schema<AnalyticPlugin>& schema) {
    schema.Inherit<BasePlugin>();
    schema.Field("canReportEvents", &AnalyticPlugin::_canReportEvents);
    schema.Field("canReportUserProperties", &AnalyticPlugin::_canReportUserProperties);
    schema.Field("canReportPurchases", &AnalyticPlugin::_canReportPurchases);
    schema.Field("canReportIAPs", &AnalyticPlugin::_canReportIAPs);
}

void AnalyticPlugin::Init() {
    // Subscribed before OnInit, because an output may announce completion from inside OnInit, and
    // that notice would otherwise be missed.
    InitCompleteEvent.Subscribe(this, &AnalyticPlugin::HandleInitComplete);
    OnInit();
}

void AnalyticPlugin::HandleInitComplete(State state) {
    if (state == State::Success) {
        PluginManager::GetPlugin<AnalyticSystem>()->RegisterPlugin(*this);
    }
}

void AnalyticPlugin::OnDestroy() {
    if (const Ref<AnalyticSystem> system = PluginManager::GetPlugin<AnalyticSystem>()) {
        system->UnregisterPlugin(*this);
    }
}
