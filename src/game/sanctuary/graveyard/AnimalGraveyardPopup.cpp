/*
 * Runs the graveyard screen: it lays out graves for a random choice of the dead, prices the
 * buttons and plays a revival from request to closing. A button press passes `BeginResurrection`,
 * which hides the buttons and raises `_resurrectionInProgress`. The graveyard then decides and
 * calls back either the failure, which undoes both, or a routine that only plays what has already
 * happened. The flag shuts out a second request and the back button until that routine ends. The
 * reaper reads the same `_graves` vector, so a grave taken out here is also lost to his wandering.
 */
#include "game/sanctuary/graveyard/AnimalGraveyardPopup.h"

#include "engine/audio/Music.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "game/ads/TavikAdSystem.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/utilities/Mathfx.h"
#include "game/foundation/utilities/RandomExtensions.h"
#include "game/foundation/widgets/SpriteBank.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/graveyard/AnimalGrave.h"
#include "game/sanctuary/graveyard/AnimalGraveyard.h"
#include "game/sanctuary/graveyard/AnimalGraveyardReaper.h"
#include "game/store/StoreMenu.h"
#include "game/store/StoreMenuPremiumCurrencyWindow.h"

#include <algorithm>
#include <limits>

REGISTER_COMPONENT(AnimalGraveyardPopup);

using PlayerData::Profile;

namespace {

constexpr float GlideSeconds = 1;
/// Of a glide, the part that the reaper takes to reach the grave.
constexpr float ReaperShareOfGlide = 0.8f;
constexpr float ZoomedScale = 1.2f;
constexpr float ZoomInSeconds = 2;
constexpr float ZoomOutSeconds = 0.3f;
/// A mass revival gives each grave this long.
constexpr float SecondsPerGrave = 2;
/// Each ghost of a mass revival rises a little before the reaper reaches its grave.
constexpr float MassRevivalLead = 0.9f;
constexpr float MassRevivalAfterglow = 1;

AnimalGraveyard& Graveyard() {
    return *AnimalGraveyard::Instance();
}

} // namespace

void AnimalGraveyardPopup::Describe(Schema<AnimalGraveyardPopup>& schema) {
    schema.Inherit<MenuBase>();
    schema.Field("maxNumGraves", &AnimalGraveyardPopup::_maxNumGraves);
    schema.Required("costToReviveOneText", &AnimalGraveyardPopup::_costToReviveOneText);
    schema.Required("costToReviveAllText", &AnimalGraveyardPopup::_costToReviveAllText);
    schema.Required("reviveAllButton", &AnimalGraveyardPopup::_reviveAllButton);
    schema.Required("reviveOneButton", &AnimalGraveyardPopup::_reviveOneButton);
    schema.Required("reviveWithAdButton", &AnimalGraveyardPopup::_reviveWithAdButton);
    schema.Required("buttonsHolder", &AnimalGraveyardPopup::_buttonsHolder);
    schema.Required("graveScroller", &AnimalGraveyardPopup::_graveScroller);
    schema.Required("gravesRoot", &AnimalGraveyardPopup::_gravesRoot);
    schema.Required("gravePrefab", &AnimalGraveyardPopup::_gravePrefab);
    schema.Required("ghostSprites", &AnimalGraveyardPopup::_ghostSprites);
    schema.Required("reaper", &AnimalGraveyardPopup::_reaper);
    schema.Required("currencyWindow", &AnimalGraveyardPopup::_currencyWindow);
    schema.Handler("ResurrectOneAnimal", &AnimalGraveyardPopup::ResurrectOneAnimal);
    schema.Handler("ResurrectOneAnimalWithAd", &AnimalGraveyardPopup::ResurrectOneAnimalWithAd);
    schema.Handler("ResurrectAllAnimals", &AnimalGraveyardPopup::ResurrectAllAnimals);
}

void AnimalGraveyardPopup::Show() {
    Open([](AnimalGraveyardPopup& popup) { popup.Init(); });
}

void AnimalGraveyardPopup::Init() {
    UpdateCostToReviveButtons();
    CreateGraves();
    // The reaper keeps the address of this vector, not a copy, so the graves must stay in this
    // member.
    _reaper->Init(_graves);
    // `Init` may run again on an open popup; dropping the old subscription first keeps it at one
    // handler for the event.
    AnimalGraveyard::AnimalKilledEvent.Unsubscribe(this);
    AnimalGraveyard::AnimalKilledEvent.Subscribe(this, [this](const std::string&) { UpdateCostToReviveButtons(); });
    if (const Ref<Profile> player = Profile::Instance()) {
        player->PremiumMoneyChangedEvent.Unsubscribe(this);
        player->PremiumMoneyChangedEvent.Subscribe(this, [this](int) { UpdateCostToReviveButtons(); });
    }
    _currencyWindow->Show();
    SanctuaryEvents::GraveyardOpen();
    Music::Play(GraveyardPlaylist);
    Report("GRAVEYARD.OPEN");
}

void AnimalGraveyardPopup::UpdateCostToReviveButtons() {
    const AnimalGraveyard& graveyard = Graveyard();
    const int priceOfOne = graveyard.HatsToReviveOne();
    _costToReviveOneText->SetText(priceOfOne <= 0 ? Utils::Localize("StoreFree") : std::to_string(priceOfOne));
    // With a single dead pet the other buttons achieve the same, so this one needs at least two.
    _reviveAllButton->SetActive(graveyard.NumDeadAnimals() > 1);
    _costToReviveAllText->SetText(std::to_string(graveyard.HatsToReviveAll()));
    // Without a store there is nowhere to buy what is missing, so a price out of reach cannot be asked.
    const int balance = Profile::Instance() ? Profile::Instance()->PremiumMoney() : 0;
    _reviveOneButton->SetInteractable(balance >= priceOfOne || StoreMenu::IsAvailable());
    // The object may just have been switched off above, so the search has to include inactive
    // ones.
    if (const Ref<Button> reviveAll = _reviveAllButton->GetComponentInChildren<Button>(Include::Inactive)) {
        reviveAll->SetInteractable(balance >= graveyard.HatsToReviveAll() || StoreMenu::IsAvailable());
    }
    _reviveWithAdButton->SetActive(TavikAdSystem::CanPlay(AnimalGraveyard::ReviveAnimalAdId) ==
                                   TavikAdSystem::CanPlayResult::Yes);
}

void AnimalGraveyardPopup::CreateGraves() {
    // Opened again while open, it shows a new choice in place of the old.
    for (const Ref<AnimalGrave>& grave : std::exchange(_graves, {})) {
        if (grave) {
            grave->GetObject().Destroy();
        }
    }
    for (PlayerData::PetData* pet : Graveyard().GetRandomDeadAnimals(_maxNumGraves)) {
        const Ref<AnimalGrave> grave = _gravePrefab.Instantiate<AnimalGrave>(*_gravesRoot);
        if (!grave) {
            continue;
        }
        grave->Init(*pet, _ghostSprites->GetSprite(pet->Id));
        _graves.push_back(grave);
    }
    // The keeper walks in front of the stones.
    _reaper->GetObject().SetSiblingIndex(std::numeric_limits<int>::max());
}

void AnimalGraveyardPopup::OnBackPressed() {
    if (_resurrectionInProgress) {
        return;
    }
    CloseScreen();
}

void AnimalGraveyardPopup::CloseScreen() {
    _currencyWindow->Hide();
    Music::Play(SanctuaryPlaylist);
    Report("GRAVEYARD.CLOSE");
    Hide();
}

void AnimalGraveyardPopup::OnDestroy() {
    // The event is static and outlives this popup, whose address the handler holds.
    AnimalGraveyard::AnimalKilledEvent.Unsubscribe(this);
}

void AnimalGraveyardPopup::Report(std::string_view event) const {
    const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>();
    const Ref<Profile> player = Profile::Instance();
    // Without analytics or a player the event is dropped.
    if (analytics && player) {
        analytics->ReportEvent(event, {{"numDeadAnimals", std::to_string(Graveyard().NumDeadAnimals())},
                                       {"maxLevelBeat", player->MaxLevelBeat()},
                                       {"daysActive", std::to_string(player->DaysActive())}});
    }
}

bool AnimalGraveyardPopup::BeginResurrection() {
    if (_resurrectionInProgress) {
        return false;
    }
    if (_graves.empty()) {
        // Every grave shown has been revived, though some pet may still be dead: there is nothing left to pick.
        CloseScreen();
        return false;
    }
    // Raised before the graveyard is asked, since a failure may be answered within that same call
    // and has to find the flag set to clear it.
    _resurrectionInProgress = true;
    _buttonsHolder->SetActive(false);
    return true;
}

void AnimalGraveyardPopup::ResurrectionFailed() {
    _resurrectionInProgress = false;
    _buttonsHolder->SetActive(true);
}

// Null when no grave is left. Callers use the result unchecked, so they call this only after
// `BeginResurrection` has returned true.
Ref<AnimalGrave> AnimalGraveyardPopup::PickRandomGrave() const {
    return RandomExtensions::GetRandom(_graves).value_or(nullptr);
}

// A free revival has price 0, which a balance of 0 meets, so the shortfall pop-up stays closed for
// it.
bool AnimalGraveyardPopup::Affords(int price) const {
    if (Profile::Instance()->PremiumMoney() >= price) {
        return true;
    }
    NotEnoughPremiumCurrencyMenu::Show(price, false);
    return false;
}

void AnimalGraveyardPopup::ResurrectOneAnimal() {
    // The order matters. The flag comes first so that no shortfall pop-up opens over a running
    // revival, and the price comes before `BeginResurrection` so that a player who cannot pay
    // still has the buttons and leaves nothing to undo.
    if (_resurrectionInProgress || !Affords(Graveyard().HatsToReviveOne()) || !BeginResurrection()) {
        return;
    }
    const Ref<AnimalGrave> grave = PickRandomGrave();
    // Exactly one of the two callbacks comes, so the flag is released either by the failure or at
    // the end of the routine.
    Graveyard().ResurrectAnAnimalWithCurrency(grave->PetId(),
                                              {this, [this, grave] { StartRoutine(CoSingleRevival(grave)); }},
                                              {this, &AnimalGraveyardPopup::ResurrectionFailed});
}

void AnimalGraveyardPopup::ResurrectOneAnimalWithAd() {
    // No chef hats are asked for, so no balance is checked; the buttons stay hidden until the ad's
    // outcome is known.
    if (!BeginResurrection()) {
        return;
    }
    const Ref<AnimalGrave> grave = PickRandomGrave();
    Graveyard().ResurrectAnAnimalWithAnAd(grave->PetId(),
                                          {this, [this, grave] { StartRoutine(CoSingleRevival(grave)); }},
                                          {this, &AnimalGraveyardPopup::ResurrectionFailed});
}

void AnimalGraveyardPopup::ResurrectAllAnimals() {
    if (_resurrectionInProgress || !Affords(Graveyard().HatsToReviveAll()) || !BeginResurrection()) {
        return;
    }
    // Every dead pet is revived, also those beyond the graves on show; the routine plays ghosts
    // for the shown graves alone.
    Graveyard().ResurrectAllAnimals({this, [this] { StartRoutine(CoMassRevival()); }},
                                    {this, &AnimalGraveyardPopup::ResurrectionFailed});
}

// The pet is already alive in the graveyard's record here. The glide is awaited so that the view
// has reached the grave before the zoom and the ghost begin. The grave reports its end through the
// callback, and only then do the buttons return or the screen close.
Routine AnimalGraveyardPopup::CoSingleRevival(Ref<AnimalGrave> grave) {
    SanctuaryEvents::AnimalRevived(grave->PetId());
    co_await CoGlideToGrave(grave, true, GlideSeconds);
    Tween::Scale(_graveScroller->GetObject(), ZoomedScale, ZoomInSeconds);
    grave->Resurrect({this, [this, grave] { FinishSingleRevival(grave); }});
}

// Closes the screen when either the dead or the shown graves run out. With 30 dead and a limit of
// 28, the 28th single revival leaves 2 pets dead but no grave to pick, so the screen closes, and
// the next opening chooses graves for those 2.
void AnimalGraveyardPopup::FinishSingleRevival(Ref<AnimalGrave> grave) {
    Tween::Scale(_graveScroller->GetObject(), 1, ZoomOutSeconds);
    std::erase(_graves, grave);
    UpdateCostToReviveButtons();
    _resurrectionInProgress = false;
    if (Graveyard().NumDeadAnimals() > 0 && !_graves.empty()) {
        _buttonsHolder->SetActive(true);
    } else {
        CloseScreen();
    }
}

// Glides to the first grave, then pans to the last while the ghosts rise one after another. For 5
// graves the pan lasts 10 seconds, the ghosts start at 0, 1.8, 3.6, 5.4 and 7.2 seconds, the
// reaper reaches the last grave at 8, and the screen closes at 11, all counted from the end of the
// first glide.
Routine AnimalGraveyardPopup::CoMassRevival() {
    if (!_graves.empty()) {
        co_await CoGlideToGrave(_graves.front(), true, GlideSeconds);
    }
    const int count = static_cast<int>(_graves.size());
    const float duration = SecondsPerGrave * static_cast<float>(count);
    if (count > 0) {
        // Started without waiting, so that the pan and the reaper's walk run beside the ghosts
        // below.
        StartRoutine(CoGlideToGrave(_graves.back(), true, duration));
    }
    for (int i = 0; i < count; ++i) {
        StartRoutine(CoDelayedResurrection(_graves[i], duration / static_cast<float>(count) * static_cast<float>(i) *
                                                           MassRevivalLead));
    }
    co_await Seconds(duration + MassRevivalAfterglow);
    _resurrectionInProgress = false;
    CloseScreen();
}

Routine AnimalGraveyardPopup::CoDelayedResurrection(Ref<AnimalGrave> grave, float delay) {
    co_await Seconds(delay);
    // The grave may have been destroyed during the wait.
    if (grave) {
        grave->Resurrect();
    }
    _reaper->ShowResurrectAnimation();
}

Routine AnimalGraveyardPopup::CoGlideToGrave(Ref<AnimalGrave> grave, bool moveReaper, float duration) {
    if (!grave) {
        co_return;
    }
    if (moveReaper) {
        _reaper->ResurrectGrave(*grave, ReaperShareOfGlide * duration);
    }
    // The loop below writes the content's position itself, so scrolling still under way would pull
    // against it.
    _graveScroller->StopMovement();
    Object& view = _graveScroller->GetObject();
    Object& content = *_graveScroller->Content();
    const Vec2 from = content.AnchoredPosition();
    // Moving the content by the grave's offset from the view's origin brings the grave there.
    const Vec2 to = from - view.ToLocal(Vec2(grave->GetObject().Position()));
    const Time::Ticks start = Time::NowTicks();
    for (float t = 0; t < 1;) {
        // Progress follows the clock, not the number of frames, and is clamped so that the last
        // pass lands exactly on the target. A duration of 0 jumps there in one pass without
        // waiting for a frame.
        t = duration <= 0 ? 1 : Clamp01(Time::SecondsSince(start) / duration);
        content.SetAnchoredPosition(Vec2(Mathfx::Sinerp(from.x, to.x, t), Lerp(from.y, to.y, t)));
        if (t < 1) {
            co_await NextFrame();
        }
    }
}
