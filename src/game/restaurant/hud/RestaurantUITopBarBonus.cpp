/*
 * Once Setup has bound a level, rewrites the bonus clock, meter, stars and coin count at most once
 * per UpdateInterval. Setup turns the limit into milliseconds and pairs star animators with their
 * checkpoints by index; OnUpdate then measures both against the level's own time source. Updates
 * do nothing before Setup, or while the restaurant or its level runner is missing.
 */
#include "game/restaurant/hud/RestaurantUITopBarBonus.h"

#include "engine/animation/animator/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/Config.h"
#include "game/foundation/utilities/TimeTexts.h"
#include "game/foundation/widgets/DynamicCoinDisplayer.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"

REGISTER_COMPONENT(RestaurantUITopBarBonus);

namespace {

/// Seconds between two writes of the timer.
constexpr double UpdateInterval = 1;

} // namespace

void RestaurantUITopBarBonus::Describe(Schema<RestaurantUITopBarBonus>& schema) {
    schema.Field("coinIcon", &RestaurantUITopBarBonus::_coinIcon);
    schema.Required("timerMeter", &RestaurantUITopBarBonus::_timerMeter);
    schema.Required("timerText", &RestaurantUITopBarBonus::_timerText);
    schema.Required("coinAmountText", &RestaurantUITopBarBonus::_coinAmountText);
    schema.Field("stars", &RestaurantUITopBarBonus::_stars);
}

void RestaurantUITopBarBonus::OnCreate() {
    GetObject().SetActive(false);
}

void RestaurantUITopBarBonus::Setup(RestaurantInit& init) {
    _restaurant = init.Restaurant;
    if (_coinIcon) {
        _coinIcon->DetermineCoinToDisplay();
    }
    // The factor 1000 puts the limit in the unit of the level's time source: a configured 90
    // becomes 90000.
    _timeLimit = float(init.Config->BonusLevels.TimeLimit) * 1000;
    const std::vector<float>& checkpoints = init.Config->BonusLevels.Stars;
    _starAnimators.clear();
    _starCheckpoints.clear();
    // Stops at the shorter list, so both vectors keep the same length and one index serves both:
    // three checkpoints with two star objects give two entries.
    for (std::size_t i = 0; i < checkpoints.size() && i < _stars.size(); ++i) {
        _starAnimators.push_back(_stars[i]->GetComponent<Animator>());
        _starCheckpoints.push_back(checkpoints[i]);
    }
    _isInitted = true;
}

void RestaurantUITopBarBonus::OnUpdate() {
    if (!_isInitted || !_restaurant || !_restaurant->LevelRunner() ||
        Time::Since(_lastUpdateTime) < Time::ToTicks(UpdateInterval)) {
        return;
    }
    _lastUpdateTime = Time::NowTicks();
    const int played = _restaurant->LevelTimeSource()->Milliseconds();
    _timerText->SetText(Utils::FormatForTimer(played));
    // A limit of zero gives a share of 0 instead of a division by zero. With a limit of 90000,
    // 45000 played gives 0.5.
    const float share = _timeLimit > 0 ? float(played) / _timeLimit : 0;
    _timerMeter->SetFillAmount(share);
    for (std::size_t i = 0; i < _starAnimators.size(); ++i) {
        // A star without an Animator keeps its null entry, so the stars after it still match their
        // own checkpoints.
        if (_starAnimators[i] && _starCheckpoints[i] <= share) {
            _starAnimators[i]->SetTrigger("Fill");
        }
    }
    const RestaurantLevelRunner& runner = *_restaurant->LevelRunner();
    _coinAmountText->SetText(std::to_string(runner.LevelTargetProgress() + runner.ComboCoinsEarned()));
}
