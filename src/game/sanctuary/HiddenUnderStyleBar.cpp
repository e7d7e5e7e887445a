#include "game/sanctuary/HiddenUnderStyleBar.h"

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "game/renovation/HomeOptionsMenu.h"

REGISTER_COMPONENT(HiddenUnderStyleBar);

namespace {

constexpr float FadeSeconds = 0.2f;

} // namespace

void HiddenUnderStyleBar::Describe(Schema<HiddenUnderStyleBar>& schema) {
    schema.Required("group", &HiddenUnderStyleBar::_group);
}

void HiddenUnderStyleBar::OnCreate() {
    HomeOptionsMenu::MenuOpenedEvent.Subscribe(this, [this] { Show(false); });
    HomeOptionsMenu::MenuClosedEvent.Subscribe(this, [this] { Show(true); });
}

void HiddenUnderStyleBar::OnStart() {
    // A bar already open when the HUD comes up still hides it.
    if (HomeOptionsMenu::Instance()) {
        Show(false);
    }
}

void HiddenUnderStyleBar::Show(bool shown) {
    CanvasGroup& group = *_group;
    Tween::KillAll(group);
    // Taps go through at once: what is fading out is already out of play.
    group.SetBlocksRaycasts(shown);
    group.SetInteractable(shown);
    Tween::Value(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, shown ? 1.0f : 0.0f, FadeSeconds);
}
