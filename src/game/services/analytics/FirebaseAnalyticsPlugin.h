#pragma once

#include "game/services/analytics/UnconnectedAnalyticPlugin.h"

/// The analytics and remote-configuration service, of which none is connected.
class FirebaseAnalyticsPlugin final : public UnconnectedAnalyticPlugin {};
