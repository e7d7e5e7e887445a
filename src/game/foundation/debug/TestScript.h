#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/narration/NarrationList.h"

class Button;

/// A developer's aid in the test scene: tells its narrations one after another, and goes back to the title screen.
class TestScript final : public Component {
public:
    static void Describe(Schema<TestScript>& schema);

    /// Queues every test narration at once; the button waits until the last has been told.
    void TestNarrtion();
    void LoadMainMenu();

private:
    void HandleNarrationDone(bool isLast);

    std::vector<NarrationList> _testNarratives;
    Ref<Button> _narrationButton;
};
