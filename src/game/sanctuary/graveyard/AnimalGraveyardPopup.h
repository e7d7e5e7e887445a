#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Template.h"
#include "game/foundation/menus/Menu.h"

#include <vector>

class AnimalGrave;
class AnimalGraveyardReaper;
class Button;
class Label;
class ScrollView;
class SpriteBank;
class StoreMenuPremiumCurrencyWindow;

/// The graveyard: a row of graves to scroll along, one for each dead pet (up to a limit, chosen afresh at each
/// opening), and a reaper who wanders among them. The player brings back one pet for chef hats (the first time for
/// free) or for an ad, or all of them for chef hats, and watches the reaper raise each ghost. All rules of death,
/// price and revival are the graveyard's; this screen only asks and shows.
class AnimalGraveyardPopup final : public Menu<AnimalGraveyardPopup> {
public:
    static constexpr int DefaultMaxNumGraves = 28;
    static constexpr const char* GraveyardPlaylist = "Graveyard";
    static constexpr const char* SanctuaryPlaylist = "Sanctuary";

    static void Describe(Schema<AnimalGraveyardPopup>& schema);

    static void Show();
    void Init();

    void ResurrectOneAnimal();
    void ResurrectOneAnimalWithAd();
    void ResurrectAllAnimals();
    void UpdateCostToReviveButtons();
    void CreateGraves();

    /// Also the close button. Ignored while a revival is asked for or plays.
    void OnBackPressed() override;
    void OnDestroy() override;

    /// The graves still to be revived, in the order shown.
    const std::vector<Ref<AnimalGrave>>& Graves() const { return _graves; }
    bool IsResurrectionInProgress() const { return _resurrectionInProgress; }

private:
    /// Opens the shortfall pop-up when the player has fewer chef hats.
    bool Affords(int price) const;
    /// Hides the buttons; false, with nothing changed, when a revival is under way or there is no grave to pick.
    bool BeginResurrection();
    void ResurrectionFailed();
    Ref<AnimalGrave> PickRandomGrave() const;
    void CloseScreen();
    void Report(std::string_view event) const;

    Routine CoSingleRevival(Ref<AnimalGrave> grave);
    void FinishSingleRevival(Ref<AnimalGrave> grave);
    Routine CoMassRevival();
    Routine CoGlideToGrave(Ref<AnimalGrave> grave, bool moveReaper, float duration);
    Routine CoDelayedResurrection(Ref<AnimalGrave> grave, float delay);

    int _maxNumGraves = DefaultMaxNumGraves;
    Ref<Label> _costToReviveOneText;
    Ref<Label> _costToReviveAllText;
    Ref<Object> _reviveAllButton;
    Ref<Button> _reviveOneButton;
    Ref<Object> _reviveWithAdButton;
    Ref<Object> _buttonsHolder;
    Ref<ScrollView> _graveScroller;
    Ref<Object> _gravesRoot;
    Template _gravePrefab;
    Ref<SpriteBank> _ghostSprites;
    Ref<AnimalGraveyardReaper> _reaper;
    Ref<StoreMenuPremiumCurrencyWindow> _currencyWindow;
    std::vector<Ref<AnimalGrave>> _graves;
    bool _resurrectionInProgress = false;
};
