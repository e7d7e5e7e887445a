#pragma once

#include "engine/scene/Component.h"

/// Pops its active children in one after another, and shrinks them away in the opposite order.
class MainMenuButtons final : public Component {
public:
    static void Describe(Schema<MainMenuButtons>& schema);

    void Show();
    /// `onHidden` is called when the last has gone, and never when none is active.
    void Hide(Callback<> onHidden);

private:
    float _inDuration = 0;
    float _outDuration = 0;
    float _delayBetween = 0;
};
