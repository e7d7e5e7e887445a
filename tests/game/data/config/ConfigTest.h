#pragma once

#include "game/data/config/ConfigPlugin.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

/// An engine with a configuration plug-in that holds whatever a test gives it.
class ConfigTest : public EngineTest {
protected:
    /// Makes these elements the configuration of the run. Its level list has every sublevel.
    GameConfig::Config& Install(std::string_view elements);

    /// A `<restaurant>` with so many plain levels.
    static std::string RestaurantOf(int levels);
};
