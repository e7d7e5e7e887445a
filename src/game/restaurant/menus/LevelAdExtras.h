#pragma once

#include "game/foundation/analytics/AnalyticParameters.h"

/// What the ads around a level tell the ad system of the player and the round.
AnalyticParameters LevelAdExtras();
