#pragma once

#include "game/services/analytics/UnconnectedAnalyticPlugin.h"

/// The attribution service, of which none is connected.
class AppsFlyerPlugin final : public UnconnectedAnalyticPlugin {};
