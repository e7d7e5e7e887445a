#pragma once

#include "engine/core/Event.h"
#include "game/sanctuary/SanctuaryEvents.h"

#include <string>

class Camera;
class Object;

namespace PlayerData {
struct HouseData;
}

/// Where the world map and those who follow it meet without holding each other; known as `WorldMap::Events`. Each
/// event has a raiser of its own name, which does nothing while nobody listens.
struct WorldMapEvents {
    /// The map was opened at a house, level and sub-level.
    static inline Event<const std::string&, int, int> OpenedEvent;
    /// With the house, the restaurant and the level.
    static inline Event<const std::string&, int, int> OpenedLevelStartMenuEvent;
    static inline Event<> LetterPopUpClosedEvent;
    /// With the house, the node that the currency leaves from and the camera that shows it.
    static inline Event<const std::string&, Object&, Camera&> AwardCurrencyEvent;
    static inline Event<const std::string&, Object&, Camera&> AwardCurrencyBonusEvent;
    static inline Event<> LifeLostEvent;
    static inline Event<> DailyRewardCollectedEvent;
    /// With the level up to which the progress should be completed.
    static inline Event<int> CheatToLevelEvent;
    /// What the ice-cream delivery is doing; only `Ready` is sent.
    static inline Event<IceCreamTruckEvent> OnIceCreamTruckEvent;
    /// With the pet's id.
    static inline Event<const std::string&> PanAndZoomToPetEvent;
    static inline Event<> ResetPanAndZoomEvent;
    /// Declared for listeners; nothing raises it.
    static inline Event<const PlayerData::HouseData&, int, bool> HouseChangedEvent;

    static void Opened(const std::string& houseId, int levelNum, int sublevelNum) {
        OpenedEvent.Raise(houseId, levelNum, sublevelNum);
    }
    static void OpenedLevelStartMenu(const std::string& houseId, int restaurantNum, int levelNum) {
        OpenedLevelStartMenuEvent.Raise(houseId, restaurantNum, levelNum);
    }
    static void LetterPopUpClosed() { LetterPopUpClosedEvent.Raise(); }
    static void AwardCurrency(const std::string& houseId, Object& levelNode, Camera& cam) {
        AwardCurrencyEvent.Raise(houseId, levelNode, cam);
    }
    static void AwardCurrencyBonus(const std::string& houseId, Object& node, Camera& cam) {
        AwardCurrencyBonusEvent.Raise(houseId, node, cam);
    }
    static void LifeLost() { LifeLostEvent.Raise(); }
    static void DailyRewardCollected() { DailyRewardCollectedEvent.Raise(); }
    static void CheatToLevel(int completeToLevelNum) { CheatToLevelEvent.Raise(completeToLevelNum); }
    static void SendIceCreamTruckEvent(IceCreamTruckEvent e) { OnIceCreamTruckEvent.Raise(e); }
    static void PanAndZoomToPet(const std::string& petId) { PanAndZoomToPetEvent.Raise(petId); }
    static void ResetPanAndZoom() { ResetPanAndZoomEvent.Raise(); }
};
