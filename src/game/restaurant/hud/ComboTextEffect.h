#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

class CanvasGroup;
class Image;
class Label;

/// The coins of a combo, rising from the dish that earned them. It grows in, swells as it fades, and then goes back
/// to its pool. It runs on the engine's time, so it finishes while the level is paused.
class ComboTextEffect final : public Component {
public:
    enum class State { Appear, Disappear };

    static void Describe(Schema<ComboTextEffect>& schema);

    void Setup(int amount);
    void OnUpdate() override;

private:
    void Enter(State state);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Label> _comboAmountText;
    float _appearDuration = 0.25f;
    float _disappearDuration = 0.6f;
    Ref<Image> _coinImage;

    State _state = State::Appear;
    Time::Ticks _stateStartTime = 0;
};
