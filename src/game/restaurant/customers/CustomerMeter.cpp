/*
 * Draws the patience that is left as a bar, and swaps the marks beside it for celebrations once
 * the order is done. The image itself holds the fill, so no second copy has to be kept in step.
 * Whether an icon is active doubles as state: a mark that was hidden earlier gets no celebration.
 */
#include "game/restaurant/customers/CustomerMeter.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/frontend/tutorial/TutorialSystem.h"

REGISTER_COMPONENT(CustomerMeter);

namespace {

constexpr Color PopsicleMeterColor = Color::Rgb(0x70fbff);

// Hiding the icon also makes a second call do nothing, so a celebration is started once for each
// time the mark was shown.
void Celebrate(Object& icon, Object& animation) {
    if (icon.IsActive()) {
        icon.SetActive(false);
        animation.SetActive(true);
    }
}

} // namespace

void CustomerMeter::Describe(Schema<CustomerMeter>& schema) {
    schema.Required("meterFill", &CustomerMeter::_meterFill);
    schema.Required("meterGradient", &CustomerMeter::_meterGradient);
    schema.Required("likeIcon", &CustomerMeter::_likeIcon);
    schema.Required("likeAnimation", &CustomerMeter::_likeAnimation);
    schema.Required("mr8Icon", &CustomerMeter::_mr8Icon);
    schema.Required("mr8Animation", &CustomerMeter::_mr8Animation);
}

float CustomerMeter::Fill() const {
    return _meterFill->FillAmount();
}

// The gradient is sampled at the fill itself, so colour and length change together. An active
// popsicle replaces the gradient's colour but leaves the length alone.
void CustomerMeter::SetFill(float fill, bool isPopsicleActive) {
    _meterFill->SetFillAmount(fill);
    _meterFill->SetColor(isPopsicleActive ? PopsicleMeterColor : _meterGradient.Evaluate(fill));
}

void CustomerMeter::SetLikeIconVisibility(bool visible) {
    _likeIcon->SetActive(visible);
}

void CustomerMeter::SetMr8IconVisibility(bool visible) {
    _mr8Icon->SetActive(visible);
}

void CustomerMeter::OrderComplete() {
    Celebrate(*_likeIcon, *_likeAnimation);
    Celebrate(*_mr8Icon, *_mr8Animation);
}

void CustomerMeter::OnUpdate() {
    if (TutorialSystem::TutorialInProgress() != _highlightedInTutorial) {
        _highlightedInTutorial = !_highlightedInTutorial;
        Log::Info("{}", _highlightedInTutorial ? "To the front" : "To the back");
    }
}
