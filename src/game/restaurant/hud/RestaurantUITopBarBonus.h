#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

class Animator;
class DynamicCoinDisplayer;
class Image;
class Label;
class Restaurant;
struct RestaurantInit;

/// The top bar of a bonus level, played against the clock for coins and stars: the time played counts up, and each
/// star fills as its share of the time limit passes. It hides itself until a bonus level sets it up.
class RestaurantUITopBarBonus final : public Component {
public:
    static void Describe(Schema<RestaurantUITopBarBonus>& schema);

    void Setup(RestaurantInit& init);

    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<DynamicCoinDisplayer> _coinIcon;
    Ref<Image> _timerMeter;
    Ref<Label> _timerText;
    Ref<Label> _coinAmountText;
    std::vector<Ref<Object>> _stars;

    Time::Ticks _lastUpdateTime = 0;
    bool _isInitted = false;
    Ref<Restaurant> _restaurant;
    /// In level milliseconds.
    float _timeLimit = 0;
    std::vector<Ref<Animator>> _starAnimators;
    /// Shares of the time limit.
    std::vector<float> _starCheckpoints;
};
