/*
 * Animates a combo's coin text in two timed states, driven from OnUpdate. Setup must run for each
 * use, as it sets the text and restarts the clock; the end of the second state deactivates the
 * object.
 */
#include "game/restaurant/hud/ComboTextEffect.h"

#include "engine/core/Time.h"
#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"

REGISTER_COMPONENT(ComboTextEffect);

namespace {

constexpr float DisappearGrowth = 0.2f;

} // namespace

void ComboTextEffect::Describe(Schema<ComboTextEffect>& schema) {
    schema.Required("canvasGroup", &ComboTextEffect::_canvasGroup);
    schema.Required("comboAmountText", &ComboTextEffect::_comboAmountText);
    schema.Field("appearDuration", &ComboTextEffect::_appearDuration);
    schema.Field("disappearDuration", &ComboTextEffect::_disappearDuration);
    schema.Field("coinImage", &ComboTextEffect::_coinImage);
}

void ComboTextEffect::Setup(int amount) {
    _canvasGroup->SetAlpha(0);
    _comboAmountText->SetText(fmt::format("+{}", amount));
    Enter(State::Appear);
}

void ComboTextEffect::Enter(State state) {
    _state = state;
    // Each state measures from its own start, so the fade begins at zero elapsed time however late
    // the appearance ended.
    _stateStartTime = Time::NowTicks();
}

void ComboTextEffect::OnUpdate() {
    const float elapsed = Time::SecondsSince(_stateStartTime);
    if (_state == State::Appear) {
        const float t = std::min(elapsed / _appearDuration, 1.0f);
        _canvasGroup->SetAlpha(t);
        GetObject().SetLocalScale({t, t});
        if (t >= 1) {
            Enter(State::Disappear);
        }
    } else {
        const float t = std::min(elapsed / _disappearDuration, 1.0f);
        _canvasGroup->SetAlpha(1 - t);
        // Growth continues from the full size reached in Appear: halfway through the fade, the
        // scale is 1.1 and the alpha 0.5.
        GetObject().SetLocalScale(Vec2(1 + DisappearGrowth * t));
        if (t >= 1) {
            GetObject().SetActive(false);
        }
    }
}
