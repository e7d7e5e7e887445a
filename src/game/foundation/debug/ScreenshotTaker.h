#pragma once

#include "engine/scene/Component.h"

namespace GameConfig {
class Config;
}

/// A developer's aid: plays a moment of every restaurant of every house, with everything unlocked and upgraded, and
/// saves a picture of each under Screenshots/ in the game's data folder. What it unlocks stays in memory.
class ScreenshotTaker final : public Component {
public:
    static void Describe(Schema<ScreenshotTaker>& schema);

    void TakeScreenshots();

private:
    static void UnlockEverything(const GameConfig::Config& config);

    Routine CoCaptureAll();
    Routine CoCapture(int house, int restaurant);
};
