#pragma once

#include "engine/core/Event.h"
#include "game/data/save/PetInteractionData.h"

#include <string>

class Camera;
class LevelSelectNodeBonusLevel;
class LevelSelectNodeCrate;
class LevelSelectNodeLevel;
class LevelSelectNodePet;
class LevelSelectNodeTheme;
class Object;
class SanctuaryPet;
class Task;
class UpgradeableFeature;

namespace PlayerData {
struct CrateData;
struct PetInteractResult;
} // namespace PlayerData

/// What the ice-cream delivery tells the sanctuary. Only `Ready` is ever sent.
enum class IceCreamTruckEvent { Ready, OnTheWay, Leaving, Done };

/// Where the meta game meets: the sanctuary, its pets and menus, the tasks, the daily loops, the HUD and the store
/// announce what happened here without holding each other. Known as `Sanctuary::Events`.
///
/// Each event is a list of handlers and a raiser of the same name. Raising is synchronous: every handler has run, in
/// the order in which it joined, when the raiser returns. Arguments live in the scene; keep none beyond the call. The
/// lists last for the whole run, and a subscription ends with its owner.
struct SanctuaryEvents {
    using InteractionType = PlayerData::PetInteractionData::InteractionType;

    /// The sanctuary has come up: the keepers are out and the forced sales are being looked at.
    static inline Event<> SanctuaryOpenedEvent;
    /// With the house id of the habitat in the middle of the screen; empty over open ground.
    static inline Event<const std::string&> HoveredHabitatChangedEvent;
    static inline Event<SanctuaryPet&> PetSelectedEvent;
    static inline Event<const std::string&> PetInteractionMenuOpenedEvent;
    /// Pet id, house id, the interaction, and what it earned; raised once the save has recorded it.
    static inline Event<const std::string&, const std::string&, InteractionType, const PlayerData::PetInteractResult&>
        PetInteractedEvent;
    static inline Event<> PetInteractionAnimEvent;
    static inline Event<SanctuaryPet&> PetInteractionMenuClosedEvent;
    /// A feature was tapped: the house's name and the feature's crate record.
    static inline Event<const std::string&, PlayerData::CrateData&> ChangeRenovationEvent;
    /// With whether to set off fireworks over the feature.
    static inline Event<UpgradeableFeature&, bool> HomeOptionsMenuClosedEvent;
    static inline Event<> PetRescueMenuClosedEvent;
    /// A level is about to begin: the round is set, the restaurant not yet entered.
    static inline Event<> PlayButtonEvent;
    static inline Event<> FirstUpgradeEvent;
    static inline Event<> FirstPetSavedEvent;
    /// House id, level and sublevel.
    static inline Event<const std::string&, int, int> LevelSelectMenuOpenedEvent;
    static inline Event<> LevelSelectMenuClosedEvent;
    static inline Event<LevelSelectNodeLevel&> LevelNodeSelectedEvent;
    static inline Event<LevelSelectNodeBonusLevel&> BonusLevelNodeSelectedEvent;
    static inline Event<LevelSelectNodeCrate&> CrateNodeSelectedEvent;
    static inline Event<LevelSelectNodeTheme&> ThemeNodeSelectedEvent;
    static inline Event<LevelSelectNodePet&> PetNodeSelectedEvent;
    /// House id, the node the currency leaves from, and the camera that sees it.
    static inline Event<const std::string&, Object&, Camera&> AwardCurrencyEvent;
    static inline Event<const std::string&, Object&, Camera&> AwardCurrencyBonusEvent;
    static inline Event<IceCreamTruckEvent> SendIceCreamTruckEvent;
    static inline Event<> SanctuaryIntroCompleteEvent;
    static inline Event<LevelSelectNodePet&> PetTappedNarrationCompleteEvent;
    static inline Event<> OpenedStoryClueEvent;
    static inline Event<> ClosedStoryClueEvent;
    /// With the level to complete the game up to.
    static inline Event<int> CheatToLevelEvent;
    /// House name and crate's renovation name.
    static inline Event<const std::string&, const std::string&> CrateTutorialEvent;
    static inline Event<const std::string&, const std::string&> TutorialCrateOpenEvent;
    static inline Event<> TaskSystemOpenedEvent;
    static inline Event<Task&> TaskCompleteEvent;
    /// The reward of a task has been shown in full.
    static inline Event<> TaskRewardDisplayedEvent;
    /// The HUD shows the stars as they were before the round; `AwardStars` then flies them in.
    static inline Event<int> PreAwardStarsEvent;
    static inline Event<int> AwardStarsEvent;
    static inline Event<int> PreAwardChefHatsEvent;
    static inline Event<int> AwardChefHatsEvent;
    static inline Event<const std::string&> TutorialCompleteEvent;
    static inline Event<> CoreLoopClosedEvent;
    static inline Event<> DailyRewardsOpenEvent;
    static inline Event<> AnimalsFedEvent;
    static inline Event<> GraveyardOpenEvent;
    /// A single pet brought back from the graveyard by the player; reviving them all does not raise it.
    static inline Event<const std::string&> AnimalRevivedEvent;
    /// With the number of items bought while the store was open.
    static inline Event<int> StoreMenuClosedEvent;

    static void SanctuaryOpened() { SanctuaryOpenedEvent.Raise(); }
    static void HoveredHabitatChanged(const std::string& houseId) { HoveredHabitatChangedEvent.Raise(houseId); }
    static void PetSelected(SanctuaryPet& pet) { PetSelectedEvent.Raise(pet); }
    static void PetInteractionMenuOpened(const std::string& petId) { PetInteractionMenuOpenedEvent.Raise(petId); }
    static void PetInteracted(const std::string& petId, const std::string& houseId, InteractionType interactionType,
                              const PlayerData::PetInteractResult& petInteractResult) {
        PetInteractedEvent.Raise(petId, houseId, interactionType, petInteractResult);
    }
    static void PetInteractionAnim() { PetInteractionAnimEvent.Raise(); }
    static void PetInteractionMenuClosed(SanctuaryPet& pet) { PetInteractionMenuClosedEvent.Raise(pet); }
    static void ChangeRenovation(const std::string& houseName, PlayerData::CrateData& crateData) {
        ChangeRenovationEvent.Raise(houseName, crateData);
    }
    static void HomeOptionsMenuClosed(UpgradeableFeature& feature, bool showFireworks) {
        HomeOptionsMenuClosedEvent.Raise(feature, showFireworks);
    }
    static void PetRescueMenuClosed() { PetRescueMenuClosedEvent.Raise(); }
    static void PlayButton() { PlayButtonEvent.Raise(); }
    static void FirstUpgrade() { FirstUpgradeEvent.Raise(); }
    static void FirstPetSaved() { FirstPetSavedEvent.Raise(); }
    static void LevelSelectMenuOpened(const std::string& houseId, int levelNum, int sublevelNum) {
        LevelSelectMenuOpenedEvent.Raise(houseId, levelNum, sublevelNum);
    }
    static void LevelSelectMenuClosed() { LevelSelectMenuClosedEvent.Raise(); }
    static void LevelNodeSelected(LevelSelectNodeLevel& levelNode) { LevelNodeSelectedEvent.Raise(levelNode); }
    static void BonusLevelNodeSelected(LevelSelectNodeBonusLevel& levelNode) {
        BonusLevelNodeSelectedEvent.Raise(levelNode);
    }
    static void CrateNodeSelected(LevelSelectNodeCrate& crateNode) { CrateNodeSelectedEvent.Raise(crateNode); }
    static void ThemeNodeSelected(LevelSelectNodeTheme& themeNode) { ThemeNodeSelectedEvent.Raise(themeNode); }
    static void PetNodeSelected(LevelSelectNodePet& petNode) { PetNodeSelectedEvent.Raise(petNode); }
    static void AwardCurrency(const std::string& houseId, Object& levelNode, Camera& cam) {
        AwardCurrencyEvent.Raise(houseId, levelNode, cam);
    }
    static void AwardCurrencyBonus(const std::string& houseId, Object& bonusLevelNode, Camera& cam) {
        AwardCurrencyBonusEvent.Raise(houseId, bonusLevelNode, cam);
    }
    static void SendIceCreamTruck(IceCreamTruckEvent e) { SendIceCreamTruckEvent.Raise(e); }
    static void SanctuaryIntroComplete() { SanctuaryIntroCompleteEvent.Raise(); }
    static void PetTappedNarrationComplete(LevelSelectNodePet& petNode) {
        PetTappedNarrationCompleteEvent.Raise(petNode);
    }
    static void OpenedStoryClue() { OpenedStoryClueEvent.Raise(); }
    static void ClosedStoryClue() { ClosedStoryClueEvent.Raise(); }
    static void CheatToLevel(int completeToLevelNum) { CheatToLevelEvent.Raise(completeToLevelNum); }
    static void CrateTutorial(const std::string& houseId, const std::string& crateName) {
        CrateTutorialEvent.Raise(houseId, crateName);
    }
    static void TutorialCrateOpen(const std::string& houseId, const std::string& crateName) {
        TutorialCrateOpenEvent.Raise(houseId, crateName);
    }
    static void TaskSystemOpened() { TaskSystemOpenedEvent.Raise(); }
    static void TaskComplete(Task& task) { TaskCompleteEvent.Raise(task); }
    static void TaskRewardDisplayed() { TaskRewardDisplayedEvent.Raise(); }
    static void PreAwardStars(int numStars) { PreAwardStarsEvent.Raise(numStars); }
    static void AwardStars(int numStars) { AwardStarsEvent.Raise(numStars); }
    static void PreAwardChefHats(int numHats) { PreAwardChefHatsEvent.Raise(numHats); }
    static void AwardChefHats(int numHats) { AwardChefHatsEvent.Raise(numHats); }
    static void TutorialComplete(const std::string& tutorialId) { TutorialCompleteEvent.Raise(tutorialId); }
    static void CoreLoopClosed() { CoreLoopClosedEvent.Raise(); }
    static void DailyRewardsOpen() { DailyRewardsOpenEvent.Raise(); }
    static void AnimalsFed() { AnimalsFedEvent.Raise(); }
    static void GraveyardOpen() { GraveyardOpenEvent.Raise(); }
    static void AnimalRevived(const std::string& petId) { AnimalRevivedEvent.Raise(petId); }
    static void StoreMenuClosed(int numItemsBought) { StoreMenuClosedEvent.Raise(numItemsBought); }
};
