#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Camera;
class HeartIcon;
class Label;
class ObjectPooler;
class PlayFabPlugin;
class RewardCoin;
class TextValueUpdater;

/// The heads-up display of the sanctuary: lives with the time to the next one, chef hats and the stars that can still
/// be spent. It shows the meta game's awards arriving, and asks the back end for lives once the next one is due.
/// `Instance` is set while it is enabled.
class MenuHudController final : public Component {
public:
    static void Describe(Schema<MenuHudController>& schema);
    static Ref<MenuHudController> Instance() { return _instance; }

    /// Where chef hats fly to.
    Vec3 PremiumIconPosition() const;
    /// Puts a collected coin in front of the HUD, where it was on the screen.
    void AddCoin(RewardCoin& coin);

    /// Shows every counter as it stands, at once.
    void UpdateHudForHouse();

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    /// Icons in flight toward one counter. When the last has landed the counter shows the true value, which the back
    /// end's answer may have raised in the meantime.
    struct Flights {
        int inFlight = 0;
    };

    void PlusButtonHandler();
    void SettingsButtonHandler();

    void HandleLivesChangedEvent(int lives, bool pop);
    void HandleInfiniteLivesBegan();
    void HandlePremiumMoneyChangedEvent(int balance);
    void UpdateTimer();
    void BreakLostHeart();

    void HandlePreAwardChefHatsEvent(int numHats);
    void HandleAwardChefHatsEvent(int numHats);
    void AddValueFromHats(int value);
    void SettleHats();
    void LaunchHat(Vec3 from, float delay);

    Ref<TextValueUpdater> _numStarsText;
    Ref<Object> _starIcon;
    Ref<Object> _playButton;
    Ref<Object> _tasksButton;
    Ref<TextValueUpdater> _chefHatsDisplay;
    Ref<Label> _timeDisplay;
    Ref<Object> _premiumIcon;
    Ref<Object> _plusButton;
    std::vector<Ref<HeartIcon>> _hearts;
    Ref<Object> _spinner;
    Asset<Sprite> _normalHeart;
    Asset<Sprite> _infinityHeart;
    Ref<Object> _infinityHeartTimer;
    Ref<Object> _timeCircle;
    Ref<Camera> _hudCamera;
    Ref<ObjectPooler> _currencyFlyEffectPool;
    Ref<ObjectPooler> _heartHoverEffectPool;
    /// How large the flying icons are drawn beside their sprites' own sizes.
    float _hatIconScale = 1;
    float _starIconScale = 1;

    static inline Ref<MenuHudController> _instance;

    Ref<PlayFabPlugin> _playFabPlugin;
    Flights _hatFlights;
    int _displayHearts = -1;
    bool _isInfiniteLivesEnabled = false;
};
