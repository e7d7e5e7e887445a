/*
 * Shows the level's goal, its limit and either the customers or the time left. Set-up chooses the
 * icons and layout once from the sublevel and the level runner; after that, OnUpdate polls
 * progress and time, while the customer count changes only through its event. A time freeze
 * switches two lists of objects, and can arrive during set-up, from a boost event or from the HUD.
 */
#include "game/restaurant/hud/RestaurantUITopBar.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/records/Restaurant.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

REGISTER_COMPONENT(RestaurantUITopBar);

void RestaurantUITopBar::Describe(Schema<RestaurantUITopBar>& schema) {
    schema.Required("goalMeter", &RestaurantUITopBar::_goalMeter);
    schema.Required("goalIcon", &RestaurantUITopBar::_goalIcon);
    schema.Required("goalProgressText", &RestaurantUITopBar::_goalProgressText);
    schema.Required("customersRemainingRoot", &RestaurantUITopBar::_customersRemainingRoot);
    schema.Required("customersRemainingText", &RestaurantUITopBar::_customersRemainingText);
    schema.Required("timeRemainingRoot", &RestaurantUITopBar::_timeRemainingRoot);
    schema.Required("timeRemainingText", &RestaurantUITopBar::_timeRemainingText);
    schema.Required("limitIcon", &RestaurantUITopBar::_limitIcon);
    schema.Required("levelGoalRoot", &RestaurantUITopBar::_levelGoalRoot);
    schema.Required("levelGoalPosition1", &RestaurantUITopBar::_levelGoalPosition1);
    schema.Required("levelGoalPosition2", &RestaurantUITopBar::_levelGoalPosition2);
    schema.Field("timeFrozen", &RestaurantUITopBar::_timeFrozen);
    schema.Field("timeFrozenHide", &RestaurantUITopBar::_timeFrozenHide);
    schema.Required("moneyGoalIcon", &RestaurantUITopBar::_moneyGoalIcon);
    schema.Required("dishesGoalIcon", &RestaurantUITopBar::_dishesGoalIcon);
    schema.Required("likesGoalIcon", &RestaurantUITopBar::_likesGoalIcon);
    schema.Required("noTrashLimitIcon", &RestaurantUITopBar::_noTrashLimitIcon);
    schema.Required("noLostCustomersLimitIcon", &RestaurantUITopBar::_noLostCustomersLimitIcon);
    schema.Required("noOvercookLimitIcon", &RestaurantUITopBar::_noOvercookLimitIcon);
}

void RestaurantUITopBar::OnCreate() {
    RestaurantEvents::RestaurantInittedEvent.Subscribe(this, &RestaurantUITopBar::HandleRestaurantInitted);
    // The count is clamped, so a remaining value of -1 still reads 0.
    RestaurantEvents::CustomerLeftQueueEvent.Subscribe(
        this, [this](int remaining) { _customersRemainingText->SetText(std::to_string(std::max(remaining, 0))); });
    // A time freeze taken at the start menu comes after the set-up.
    RestaurantEvents::ActivatedBoostEvent.Subscribe(this, [this](BoostType boost) {
        if (boost == BoostType::TimeFreeze) {
            TimeFreezeUI();
        }
    });
}

void RestaurantUITopBar::HandleRestaurantInitted(RestaurantInit& init) {
    _restaurant = init.Restaurant;
    const RestaurantLevelRunner& runner = *_restaurant->LevelRunner();
    // Reads the level runner through _restaurant, which therefore has to be assigned first.
    ShowProgress();

    const int timer = init.Sublevel->Timer;
    // A sublevel has either a timer or a customer count to show: a timer of 0 shows customers, a
    // positive one shows time.
    _customersRemainingRoot->SetActive(timer == 0);
    _customersRemainingText->SetText(std::to_string(std::max(runner.NumCustomersRemaining(), 0)));
    _timeRemainingRoot->SetActive(timer > 0);
    // Integer division drops the fraction, so 59999 shows as 59.
    _timeRemainingText->SetText(std::to_string(runner.TimeRemaining() / 1000));

    switch (runner.LevelTarget()) {
    case LevelTargetType::Money: _goalIcon->SetSprite(_moneyGoalIcon); break;
    case LevelTargetType::Dishes: _goalIcon->SetSprite(_dishesGoalIcon); break;
    case LevelTargetType::Likes: _goalIcon->SetSprite(_likesGoalIcon); break;
    }
    _goalIcon->SetNativeSize();
    // The goal has two laid-out places, and whether the level has combos decides which one it
    // takes.
    _levelGoalRoot->SetLocalPosition(
        (runner.ComboActive() ? _levelGoalPosition1 : _levelGoalPosition2)->LocalPosition());

    const std::string& limit = init.Sublevel->Limit.Type;
    // No limit hides the icon. A type that matches none of the names below leaves it visible with
    // the sprite it already had.
    _limitIcon->GetObject().SetActive(!limit.empty());
    if (limit == "not_away_visitors") {
        _limitIcon->SetSprite(_noLostCustomersLimitIcon);
    } else if (limit == "not_overcook") {
        _limitIcon->SetSprite(_noOvercookLimitIcon);
    } else if (limit == "dont_use_trash") {
        _limitIcon->SetSprite(_noTrashLimitIcon);
    }

    // Covers a freeze that the round already has at set-up; one activated later comes through the
    // event subscribed in OnCreate.
    if (RestaurantRoundInfo::Instance()->IsBoostEnabled(BoostType::TimeFreeze)) {
        TimeFreezeUI();
    }
    _isInitted = true;
}

// Calling this again changes nothing further, so it does not matter if more than one route reports
// the same freeze. Nothing in this class switches the look back.
void RestaurantUITopBar::TimeFreezeUI() {
    _timeFrozenState = true;
    for (const Ref<Object>& shown : _timeFrozen) {
        shown->SetActive(true);
    }
    for (const Ref<Object>& hidden : _timeFrozenHide) {
        hidden->SetActive(false);
    }
}

void RestaurantUITopBar::ShowProgress() {
    const RestaurantLevelRunner& runner = *_restaurant->LevelRunner();
    const int progress = runner.ProgressValue();
    const int count = runner.LevelTargetCount();
    // A target of 0 counts as reached, which also avoids dividing by zero. Progress of 30 out of
    // 40 fills 0.75; 50 out of 40 stops at a full meter, while the text still reads 50/40.
    _goalMeter->SetFillAmount(count > 0 ? std::min(float(progress) / float(count), 1.0f) : 1.0f);
    _goalProgressText->SetText(fmt::format("{}/{}", progress, count));
}

void RestaurantUITopBar::OnUpdate() {
    // Updates can come before the level is set up, when there is no runner to read.
    if (!_isInitted || !_restaurant) {
        return;
    }
    ShowProgress();
    _timeRemainingText->SetText(std::to_string(_restaurant->LevelRunner()->TimeRemaining() / 1000));
}
