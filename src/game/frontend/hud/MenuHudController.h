#pragma once

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/data/save/PetInteractionData.h"

class Camera;
class HeartIcon;
class Label;
class ObjectPooler;
class PlayFabPlugin;
namespace PlayerData {
class Profile;
struct PetInteractResult;
} // namespace PlayerData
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
    void FollowProfile();
    void LeaveProfile();
    void PlusButtonHandler();
    void SettingsButtonHandler();

    void HandleLivesChangedEvent(int lives, bool pop);
    void HandleInfiniteLivesBegan();
    void HandlePremiumMoneyChangedEvent(int balance);
    void UpdateTimer();
    void BreakLostHeart();

    void HandlePreAwardStarsEvent(int numStars);
    void HandleAwardStarsEvent(int numStars);
    void AddValueFromStars(int value);
    void HandleTaskCompleteEvent();
    /// The counters show the true amounts less what is still on its way, whenever the back end's answer comes.
    void ShowStarsToCome();

    void HandlePreAwardChefHatsEvent(int numHats);
    void HandleAwardChefHatsEvent(int numHats);
    void AddValueFromHats(int value);
    void ShowHatsToCome();
    /// False when the pool has no icon left.
    bool LaunchHat(Vec3 from, float delay);

    void HandlePetInteractedEvent(const std::string& petId, const std::string& houseId,
                                  PlayerData::PetInteractionData::InteractionType interactionType,
                                  const PlayerData::PetInteractResult& result);
    /// The pet's place on the screen, in the HUD's world; none when no habitat holds the pet.
    std::optional<Vec3> PetPositionOnHud(const std::string& petId, const std::string& houseId) const;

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
    /// The player save whose events the HUD follows.
    Ref<PlayerData::Profile> _profile;
    int _starsToArrive = 0;
    int _hatsToArrive = 0;
    bool _anyTasksComplete = false;
    int _displayHearts = -1;
    bool _isInfiniteLivesEnabled = false;
    Time::Ticks _nextLivesFetch = 0;
};
