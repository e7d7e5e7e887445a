/*
 * Animates the buttons' scale with staggered tweens, in child order on the way in and in reverse
 * on the way out.
 */
#include "game/foundation/title/MainMenuButtons.h"

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Schema.h"

#include <ranges>

REGISTER_COMPONENT(MainMenuButtons);

void MainMenuButtons::Describe(Schema<MainMenuButtons>& schema) {
    schema.Field("inDuration", &MainMenuButtons::_inDuration);
    schema.Field("outDuration", &MainMenuButtons::_outDuration);
    schema.Field("delayBetween", &MainMenuButtons::_delayBetween);
}

void MainMenuButtons::Show() {
    float delay = 0;
    for (const Ref<Object>& button : GetObject().Children()) {
        // Inactive children are set to 0 as well but get no tween, so a button must be active
        // before the call to appear.
        button->SetLocalScale(0);
        if (button->IsActive()) {
            Tween::Scale(*button, 1, _inDuration).SetEase(Ease::OutBounce).SetDelay(delay);
            delay += _delayBetween;
        }
    }
}

void MainMenuButtons::Hide(Callback<> onHidden) {
    const std::vector<Ref<Object>> buttons = GetObject().Children();
    float delay = 0;
    Tween last;
    for (const Ref<Object>& button : buttons | std::views::reverse) {
        if (button->IsActive()) {
            // A quick player taps while it still bounces in.
            Tween::KillAll(*button);
            // With three active buttons and 0.1 between them, the last child starts at 0.1 and the
            // first at 0.3. All take equally long, so the tween kept in `last` is the one that
            // ends last and can carry the callback.
            delay += _delayBetween;
            last = Tween::Scale(*button, 0, _outDuration).SetDelay(delay);
        }
    }
    last.OnComplete(std::move(onHidden));
}
