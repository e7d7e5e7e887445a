/*
 * Keeps the lives, chef hat and star displays in step with the player's profile and animates
 * awards into them. Profile and sanctuary events arrive through subscriptions made in OnEnable and
 * dropped in OnDisable, while OnUpdate runs the lives timer and breaks a lost heart. An award
 * comes in two steps: the pre-award event adds to a count of what is on its way, and the award
 * event launches icons whose landing takes it off again. The counters show the balance less that
 * count, so a balance that has already grown does not show early.
 */
#include "game/frontend/hud/MenuHudController.h"

#include "engine/animation/tween/Tween.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/LoadHandlers.h"
#include "game/data/save/Profile.h"
#include "game/data/store/HouseAssetsRepo.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/foundation/time/TimeManager.h"
#include "game/foundation/widgets/ObjectPooler.h"
#include "game/foundation/widgets/TextValueUpdater.h"
#include "game/foundation/widgets/UI_Repo.h"
#include "game/frontend/effects/CurrencyFlyEffect.h"
#include "game/frontend/effects/HeartHoverEffect.h"
#include "game/frontend/hud/HeartIcon.h"
#include "game/frontend/options/OptionsMenu.h"
#include "game/frontend/rewards/RewardCoin.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/pets/SanctuaryPet.h"
#include "game/services/backend/PlayFabPlugin.h"
#include "game/store/StoreMenu.h"

REGISTER_COMPONENT(MenuHudController);

namespace {

constexpr int MaxLives = 5;
/// Icons of one award leave within this many seconds, however many there are.
constexpr float AwardSpread = 0.8f;
/// Around the place they leave from, in world units.
constexpr float LaunchScatter = 0.4f;
constexpr std::string_view HatSprite = "Icon_Gem";
constexpr std::string_view GoldHeartSprite = "Icon_Goldheart";
constexpr float GoldHeartScale = 0.8f;
/// A back end that answers with a next life already past is asked again only after this long.
constexpr double LivesRefetchSeconds = 5;

using Events = SanctuaryEvents;

// Shifts x and y by up to 0.4 each way and leaves z alone, so icons of one award don't leave as a
// single stack.
Vec3 Scattered(Vec3 position) {
    Random& random = Random::Shared();
    return position + Vec3(random.Range(-LaunchScatter, LaunchScatter), random.Range(-LaunchScatter, LaunchScatter), 0);
}

// Counts as no stars while there is no task system, so the counter can be drawn without one.
int StarsAvailable() {
    return TaskSystem::IsNotNull() ? TaskSystem::Instance()->GetNumStarsAvailable() : 0;
}

std::vector<Asset<Sprite>> StarFrames() {
    return HouseAssetsRepo::IsNotNull() ? HouseAssetsRepo::Instance()->StarFlipFrames : std::vector<Asset<Sprite>>{};
}

// Spaces the launches evenly: four icons leave after 0, 0.2, 0.4 and 0.6 seconds. The count must
// be above zero, which the callers' loops ensure.
float Delay(int index, int count) {
    return AwardSpread / static_cast<float>(count) * static_cast<float>(index);
}

Asset<Sprite> RepoSprite(std::string_view name) {
    const Ref<UI_Repo> repo = UI_Repo::Instance();
    return repo ? repo->GetSpriteAsset(name) : nullptr;
}

} // namespace

void MenuHudController::Describe(Schema<MenuHudController>& schema) {
    schema.Required("numStarsText", &MenuHudController::_numStarsText);
    schema.Required("starIcon", &MenuHudController::_starIcon);
    schema.Required("playButton", &MenuHudController::_playButton);
    schema.Required("tasksButton", &MenuHudController::_tasksButton);
    schema.Required("chefHatsDisplay", &MenuHudController::_chefHatsDisplay);
    schema.Required("timeDisplay", &MenuHudController::_timeDisplay);
    schema.Required("premiumIcon", &MenuHudController::_premiumIcon);
    schema.Field("plusButton", &MenuHudController::_plusButton);
    schema.Required("hearts", &MenuHudController::_hearts);
    schema.Required("spinner", &MenuHudController::_spinner);
    schema.Required("normalHeart", &MenuHudController::_normalHeart);
    schema.Required("infinityHeart", &MenuHudController::_infinityHeart);
    schema.Required("infinityHeartTimer", &MenuHudController::_infinityHeartTimer);
    schema.Required("timeCircle", &MenuHudController::_timeCircle);
    schema.Field("hudCamera", &MenuHudController::_hudCamera);
    schema.Required("currencyFlyEffectPool", &MenuHudController::_currencyFlyEffectPool);
    schema.Required("heartHoverEffectPool", &MenuHudController::_heartHoverEffectPool);
    schema.Field("hatIconScale", &MenuHudController::_hatIconScale);
    schema.Field("starIconScale", &MenuHudController::_starIconScale);
    schema.Handler("PlusButtonHandler", &MenuHudController::PlusButtonHandler);
    schema.Handler("SettingsButtonHandler", &MenuHudController::SettingsButtonHandler);
}

void MenuHudController::OnEnable() {
    _instance = this;
    FollowProfile();
    // A save loaded later, or a new player after a reset, is followed from then on.
    PlayerData::LoadHandlers::ProgressLoaded.Subscribe(this, [this] {
        // A load that keeps the same profile object needs no new subscriptions.
        if (PlayerData::Profile::Instance() != _profile) {
            FollowProfile();
            UpdateHudForHouse();
        }
    });
    Events::PreAwardStarsEvent.Subscribe(this, &MenuHudController::HandlePreAwardStarsEvent);
    Events::AwardStarsEvent.Subscribe(this, &MenuHudController::HandleAwardStarsEvent);
    Events::PreAwardChefHatsEvent.Subscribe(this, &MenuHudController::HandlePreAwardChefHatsEvent);
    Events::AwardChefHatsEvent.Subscribe(this, &MenuHudController::HandleAwardChefHatsEvent);
    Events::PetInteractedEvent.Subscribe(this, &MenuHudController::HandlePetInteractedEvent);
    Events::TaskCompleteEvent.Subscribe(this, &MenuHudController::HandleTaskCompleteEvent);
}

void MenuHudController::FollowProfile() {
    // The former profile is let go first, so that one which has been replaced can't go on driving
    // the HUD.
    LeaveProfile();
    _profile = PlayerData::Profile::Instance();
    if (_profile) {
        _profile->InfiniteLivesBegan.Subscribe(this, &MenuHudController::HandleInfiniteLivesBegan);
        _profile->LivesChangedEvent.Subscribe(this, &MenuHudController::HandleLivesChangedEvent);
        _profile->PremiumMoneyChangedEvent.Subscribe(this, &MenuHudController::HandlePremiumMoneyChangedEvent);
    }
}

void MenuHudController::LeaveProfile() {
    if (_profile) {
        _profile->InfiniteLivesBegan.Unsubscribe(this);
        _profile->LivesChangedEvent.Unsubscribe(this);
        _profile->PremiumMoneyChangedEvent.Unsubscribe(this);
    }
    _profile = nullptr;
}

void MenuHudController::OnDisable() {
    LeaveProfile();
    PlayerData::LoadHandlers::ProgressLoaded.Unsubscribe(this);
    for (Event<int>* event : {&Events::PreAwardStarsEvent, &Events::AwardStarsEvent, &Events::PreAwardChefHatsEvent,
                              &Events::AwardChefHatsEvent}) {
        event->Unsubscribe(this);
    }
    Events::PetInteractedEvent.Unsubscribe(this);
    Events::TaskCompleteEvent.Unsubscribe(this);
    // Another HUD may have been enabled in the meantime and taken the slot, so it is cleared only
    // if it still points here.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void MenuHudController::OnStart() {
    _playFabPlugin = PluginManager::GetPlugin<PlayFabPlugin>();
    if (_plusButton) {
        _plusButton->SetActive(StoreMenu::IsAvailable());
    }
    UpdateHudForHouse();
    // A camera set in the scene takes precedence. PetPositionOnHud finds no place for a pet
    // without one.
    if (!_hudCamera) {
        _hudCamera = Camera::Main();
    }
}

Vec3 MenuHudController::PremiumIconPosition() const {
    return _premiumIcon->Position();
}

void MenuHudController::AddCoin(RewardCoin& coin) {
    Object& object = coin.GetObject();
    // The coin becomes a sibling of the HUD's object, not its child, and Keep::World leaves its
    // world position unchanged by the move.
    if (const Ref<Object> parent = GetObject().Parent()) {
        object.SetParent(*parent, Keep::World);
    }
    object.SetLayerWithChildren(GetObject().Layer());
}

void MenuHudController::PlusButtonHandler() {
    if (StoreMenu::IsAvailable()) {
        StoreMenu::Show(StoreMenu::Category::Featured);
    }
}

void MenuHudController::SettingsButtonHandler() {
    if (!OptionsMenu::Instance()) {
        OptionsMenu::Show();
    }
}

void MenuHudController::UpdateHudForHouse() {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    // Whatever is still on its way stays out of the counters until it lands.
    _numStarsText->SetValue(StarsAvailable() - _starsToArrive);
    // The stars come from the task system, so they are set even without a profile; everything
    // below needs one.
    if (!profile) {
        return;
    }
    _chefHatsDisplay->SetValue(profile->PremiumMoney() - _hatsToArrive);
    _isInfiniteLivesEnabled = profile->AreLivesInfinite();
    _infinityHeartTimer->SetActive(_isInfiniteLivesEnabled);
    HandleLivesChangedEvent(profile->Lives(), false);
}

// Redraws the whole lives display from the number given and the profile's infinite state. The
// profile is read without a check, so this may be called only while one exists.
void MenuHudController::HandleLivesChangedEvent(int lives, bool pop) {
    const PlayerData::Profile& profile = *PlayerData::Profile::Instance();
    const bool infinite = profile.AreLivesInfinite();
    _timeCircle->SetActive(lives < MaxLives || infinite);
    _spinner->SetActive(lives < MaxLives && !infinite);
    const Asset<Sprite>& sprite = infinite ? _infinityHeart : _normalHeart;

    // Lives above the maximum are shown as five, so 7 counts as 5, and so does any number while
    // lives are infinite.
    const int shown = lives >= MaxLives || infinite ? MaxLives : lives;
    // Index of the last heart the player still has: 2 for three lives, -1 for none. BreakLostHeart
    // takes the index after it as the heart that was lost.
    _displayHearts = shown - 1;
    // The heart that is about to break stays filled until the loading screen has gone.
    const int filled = profile.HeartLost && shown < MaxLives ? shown + 1 : shown;
    // With three lives and a loss still to be shown, filled is 4, so indexes 0 to 3 are filled and
    // index 3 is the one about to break.
    for (int i = 0; i < std::ssize(_hearts); ++i) {
        HeartIcon& heart = *_hearts[i];
        heart.SetFilled(i < filled, sprite);
        if (pop && i > _displayHearts && heart.Filled()) {
            Tween::PunchScale(heart.GetObject(), Vec2(1), 0.5f, 3, 0.25f);
            SoundPicker::PlaySound(Sounds::DingOfOvenReady);
        }
    }
}

void MenuHudController::HandleInfiniteLivesBegan() {
    _isInfiniteLivesEnabled = true;
    // The old countdown goes at once; OnUpdate writes the time left of the infinite lives when it
    // next runs.
    _timeDisplay->SetText("");
    _infinityHeartTimer->SetActive(true);
    HandleLivesChangedEvent(PlayerData::Profile::Instance()->Lives(), true);
}

void MenuHudController::HandlePremiumMoneyChangedEvent(int /*balance*/) {
    // The balance passed in is not used, because the counter must also leave out the hats in
    // flight, which ShowHatsToCome subtracts from the profile's own figure.
    ShowHatsToCome();
}

void MenuHudController::OnUpdate() {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    if (!profile) {
        return;
    }
    // The end of infinite lives is found by polling. The flag holds the state last drawn, so the
    // change back to ordinary hearts is drawn once, and the normal countdown takes over on the
    // next update.
    if (_isInfiniteLivesEnabled) {
        if (!profile->AreLivesInfinite()) {
            _isInfiniteLivesEnabled = false;
            _infinityHeartTimer->SetActive(false);
            HandleLivesChangedEvent(profile->Lives(), false);
            return;
        }
        _timeDisplay->SetText(TimeManager::FormatTime(profile->LivesInfiniteFor()));
    } else {
        UpdateTimer();
    }
    // The flag stays set behind the loading screen, so the loss is kept until the player can see
    // it.
    if (profile->HeartLost && !LoadingScreen::IsUp()) {
        BreakLostHeart();
    }
}

void MenuHudController::UpdateTimer() {
    const PlayerData::Profile& profile = *PlayerData::Profile::Instance();
    if (profile.Lives() >= MaxLives) {
        _timeDisplay->SetText("");
        return;
    }
    const Ref<TimeManager> time = TimeManager::Instance();
    // While the next life lies ahead, only the countdown is written. Once it is due, or when there
    // is no time manager, the back end is asked for the lives instead.
    if (time && !time->IsPast(profile.NextLife())) {
        _timeDisplay->SetText(time->GetFormattedTimeUntil(profile.NextLife()));
    } else if (_playFabPlugin && !_playFabPlugin->FetchingLives() && Time::NowTicks() >= _nextLivesFetch) {
        // The wait counts from the request, not from its answer. FetchingLives separately holds
        // back a second request while one is still running, however long it takes.
        _nextLivesFetch = Time::NowTicks() + Time::ToTicks(LivesRefetchSeconds);
        _playFabPlugin->FetchLives();
        _spinner->SetActive(true);
    }
}

void MenuHudController::BreakLostHeart() {
    PlayerData::Profile& profile = *PlayerData::Profile::Instance();
    // Cleared before the redraw below, since HandleLivesChangedEvent fills one extra heart while
    // it is set. It is also cleared when lives are infinite, so that no old loss plays after they
    // end.
    profile.HeartLost = false;
    if (profile.AreLivesInfinite()) {
        return;
    }
    // Taken before the redraw, which sets _displayHearts anew. With three lives left
    // _displayHearts is 2, so the heart at index 3 breaks.
    const int lost = _displayHearts + 1;
    HandleLivesChangedEvent(profile.Lives(), false);
    // With full lives the index is 5, which lies past the end of a row of five hearts, so nothing
    // breaks.
    if (lost >= 0 && lost < std::ssize(_hearts)) {
        _hearts[lost]->AnimateLost();
    }
}

void MenuHudController::HandlePreAwardStarsEvent(int numStars) {
    // If the available stars already include the award, say 10 with 3 of them new, the counter
    // stays at 7 until icons land.
    _starsToArrive += numStars;
    _numStarsText->SetValue(StarsAvailable() - _starsToArrive);
}

void MenuHudController::HandleAwardStarsEvent(int numStars) {
    const std::vector<Asset<Sprite>> frames = StarFrames();
    const Asset<Sprite> face = frames.empty() ? nullptr : frames.front();
    int launched = 0;
    // Each icon stands for one star. The pool can run out midway, so launched ends as the number
    // that really left.
    for (; launched < numStars; ++launched) {
        const Ref<Object> effect = _currencyFlyEffectPool->GetObject();
        if (!effect) {
            break;
        }
        effect->SetActive(true);
        effect->GetComponent<CurrencyFlyEffect>()->Setup(
            face, frames, _starIconScale, Scattered(_playButton->Position()), _tasksButton->Position(),
            Delay(launched, numStars), 1, {this, &MenuHudController::AddValueFromStars});
    }
    SoundPicker::PlaySound(Sounds::StarCollect);
    // Stars for which no icon was left are shown at once.
    _starsToArrive = std::max(_starsToArrive - (numStars - launched), 0);
    ShowStarsToCome();
}

void MenuHudController::AddValueFromStars(int value) {
    _starsToArrive = std::max(_starsToArrive - value, 0);
    // After a completed task the counter no longer leaves out stars in flight, so a landing
    // changes nothing on it and the icon stays still.
    if (_anyTasksComplete) {
        return;
    }
    ShowStarsToCome();
    Object& icon = *_starIcon;
    // Stars can land closer together than the 0.45 seconds of a punch. The running tween is ended
    // and the scale reset first, or each punch would start from an icon already swollen.
    Tween::KillAll(icon);
    icon.SetLocalScale(1);
    Tween::PunchScale(icon, Vec2(0.25f), 0.45f, 10, 1).OnComplete({this, [this] { _starIcon->SetLocalScale(1); }});
}

void MenuHudController::HandleTaskCompleteEvent() {
    // The flag is not set back afterwards, so for the rest of this HUD's life ShowStarsToCome aims
    // at the full number of available stars.
    _anyTasksComplete = true;
    _numStarsText->SetTargetValue(StarsAvailable());
}

void MenuHudController::ShowStarsToCome() {
    _numStarsText->SetTargetValue(StarsAvailable() - (_anyTasksComplete ? 0 : _starsToArrive));
}

void MenuHudController::HandlePreAwardChefHatsEvent(int numHats) {
    _hatsToArrive += numHats;
    _chefHatsDisplay->SetValue(PlayerData::Profile::Instance()->PremiumMoney() - _hatsToArrive);
}

void MenuHudController::HandleAwardChefHatsEvent(int numHats) {
    int launched = 0;
    // A failed launch ends the loop, and the hats left over come off the count below, as they do
    // for stars.
    while (launched < numHats && LaunchHat(Scattered(_playButton->Position()), Delay(launched, numHats))) {
        ++launched;
    }
    _hatsToArrive = std::max(_hatsToArrive - (numHats - launched), 0);
    ShowHatsToCome();
}

// Serves both awards and pet interactions. Hats take their icons from the same pool as stars, so a
// large award of one can leave fewer icons for the other.
bool MenuHudController::LaunchHat(Vec3 from, float delay) {
    const Ref<Object> effect = _currencyFlyEffectPool->GetObject();
    if (!effect) {
        return false;
    }
    effect->SetActive(true);
    effect->GetComponent<CurrencyFlyEffect>()->Setup(RepoSprite(HatSprite), {}, _hatIconScale, from,
                                                     PremiumIconPosition(), delay, 1,
                                                     {this, &MenuHudController::AddValueFromHats});
    return true;
}

void MenuHudController::AddValueFromHats(int value) {
    // The count drops before the counter is refreshed, so the hat that has just landed is included
    // in the new target.
    _hatsToArrive = std::max(_hatsToArrive - value, 0);
    ShowHatsToCome();
    Object& icon = *_premiumIcon;
    Tween::KillAll(icon);
    icon.SetLocalScale(1);
    Tween::PunchScale(icon, Vec2(0.2f), 0.15f, 10, 1);
}

void MenuHudController::ShowHatsToCome() {
    // A balance of 50 with four hats in flight aims the counter at 46, and each landing raises it
    // by one. A profile must exist.
    _chefHatsDisplay->SetTargetValue(PlayerData::Profile::Instance()->PremiumMoney() - _hatsToArrive);
}

void MenuHudController::HandlePetInteractedEvent(const std::string& petId, const std::string& houseId,
                                                 PlayerData::PetInteractionData::InteractionType /*interactionType*/,
                                                 const PlayerData::PetInteractResult& result) {
    const std::optional<Vec3> from = PetPositionOnHud(petId, houseId);
    // A pet that can't be placed on the screen gets neither heart nor flying hats, and the hat
    // count is left untouched.
    if (!from) {
        return;
    }
    // An interaction that earned no hats is still answered, with a gold heart at the pet's place
    // if the pool has one.
    if (result.NumHatsAwarded <= 0) {
        if (const Ref<Object> heart = _heartHoverEffectPool->GetObject()) {
            heart->SetActive(true);
            heart->GetComponent<HeartHoverEffect>()->Setup(RepoSprite(GoldHeartSprite), GoldHeartScale, *from);
        }
        return;
    }
    for (int i = 0; i < result.NumHatsAwarded && LaunchHat(*from, Delay(i, result.NumHatsAwarded)); ++i) {
        // Pet hats are added to the count here, one for each successful launch, so a hat without
        // an icon is never held back and needs no correction afterwards.
        ++_hatsToArrive;
        // Works from the counter's own target instead of the profile's balance.
        _chefHatsDisplay->SetValue(_chefHatsDisplay->TargetValue() - 1);
    }
}

std::optional<Vec3> MenuHudController::PetPositionOnHud(const std::string& petId, const std::string& houseId) const {
    const Ref<Sanctuary> sanctuary = Sanctuary::Instance();
    // Each lookup passes on null when the one before found nothing, so the single check below
    // covers a missing sanctuary, habitat or pet.
    const Ref<Habitat> habitat = sanctuary ? sanctuary->GetHabitat(houseId) : nullptr;
    const Ref<SanctuaryPet> pet = habitat ? habitat->GetPet(petId) : nullptr;
    const Ref<Camera> world = sanctuary ? sanctuary->GetCamera() : nullptr;
    if (!pet || !world || !_hudCamera) {
        return std::nullopt;
    }
    // The sanctuary and the HUD are seen through separate cameras, so the position goes to screen
    // coordinates through the first and back to world coordinates through the second. The pet's
    // depth is dropped and z becomes 0.
    const Vec2 onScreen = world->WorldToScreen(Vec2(pet->GetObject().Position()));
    return Vec3(_hudCamera->ScreenToWorld(onScreen), 0);
}
