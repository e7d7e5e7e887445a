#pragma once

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "game/foundation/sound/Sounds.h"
#include "game/sanctuary/SanctuaryEvents.h"

class Camera;
class CharacterBounds;
class Habitat;
class ObjectPooler;
class ParticleSystem;
class SanctuaryCameraController;
class SanctuaryCharacter;
class SanctuaryChopper;
class SanctuaryPet;
class SpriteBank;
class Tile;
class Tilemap;

namespace GameConfig {
struct House;
}

namespace PlayerData {
struct CrateData;
}

/// The sanctuary scene's controller. As the scene comes up it presents the last round's stars and chef hats, sets up
/// every habitat, places the camera, dirties the ground of habitats that are not open yet and sends the keepers out.
/// Then it holds the scene's shared parts for everyone else, and runs the sequences that other screens ask for.
class Sanctuary final : public Component {
public:
    using Events = SanctuaryEvents;

    static void Describe(Schema<Sanctuary>& schema);

    /// Empty while no sanctuary scene is loaded.
    static Ref<Sanctuary> Instance() { return _instance; }
    /// Set while a renovation crate is being opened, until the options menu closes.
    static bool IsOpeningCrate() { return *_isOpeningCrate; }
    static void SetOpeningCrate(bool opening) { *_isOpeningCrate = opening; }
    static bool ShouldAutoOpenLevelSelectMenu() { return false; }

    /// The first habitat of that house, by exact name; null when there is none.
    Ref<Habitat> GetHabitat(std::string_view houseId) const;
    const std::vector<Ref<Habitat>>& Habitats() const { return _habitats; }
    /// The habitat in the middle of the screen; empty over open ground.
    std::string GetHoveredHouseId() const;

    Ref<Camera> GetCamera() const;
    Ref<SanctuaryCameraController> CameraController() const { return _cameraController; }
    Ref<Tilemap> ZoneTilemap() const { return _zoneTilemap; }
    Ref<Tilemap> BaseTilemap() const { return _baseTilemap; }
    Ref<Tilemap> DirtyBaseTilemap() const { return _dirtyBaseTilemap; }
    Ref<Tilemap> DecorationsTilemap() const { return _decorationsTilemap; }
    Ref<Tilemap> DirtyDecorationsTilemap() const { return _dirtyDecorationsTilemap; }
    Ref<Tilemap> ObstaclesTilemap() const { return _obstaclesTilemap; }
    Ref<ObjectPooler> RemoveDirtyTileEffectPool() const { return _removeDirtyTileEffectPool; }
    Ref<ObjectPooler> RemoveDecorationEffectPool() const { return _removeDecorationEffectPool; }
    Ref<ObjectPooler> AddDecorationEffectPool() const { return _addDecorationEffectPool; }
    Ref<SpriteBank> TaskIconsSpriteBank() const { return _taskIconsSpriteBank; }

    /// Janet, Olivia and Monica, in that order.
    const std::vector<Ref<SanctuaryCharacter>>& SanctuaryCharacters() const { return _characters; }
    Ref<SanctuaryChopper> Chopper() const { return _chopper; }
    /// The keeper of the partner that the player chose, who does the renovations.
    Ref<SanctuaryCharacter> TutorialCharacter() const;

    /// Opens the crate of that renovation of the house, once its task is done; nothing without the crate.
    void UnlockCrate(int houseNum, const std::string& upgradeId);
    /// After a crate has opened: the camera frames the feature, the tutorial keeper walks to it and its first
    /// renovation begins.
    void ChooseRenovationOption(const std::string& houseName, PlayerData::CrateData& crateData);
    /// The helicopter brings a rescued pet, with input locked until it leaves.
    void ShowRescuedPet(SanctuaryPet& sanctuaryPet);
    /// The camera flies over the sanctuary, and then the intro is told.
    void ShowSanctuaryIntro();
    /// The newly opened restaurant's narration, then its reward.
    void ShowThemeIntro(Task& task);
    /// Once the loading screen has gone: the camera pans to the habitat, its story is told and it is welcomed.
    void ShowHabitatIntro(const GameConfig::House& houseConfig);
    /// The same for the house of a habitat-unlock task, at once; past the last level, the end of what there is.
    void ShowHabitatIntro(Task& task);
    /// Pans to the habitat's focal point in 3 s. Nothing happens, and `onComplete` is never called, without the
    /// habitat.
    void PanToHabitat(std::string_view houseId, Callback<> onComplete = {});
    /// Bits of grass flying from a tile that is being cut.
    void SpawnGrassParticles(Vec3 position);
    /// Every keeper goes to stand where the helicopter lands in that habitat, once all have started.
    void SetCharactersToChopperSpot(Ref<Habitat> habitat);
    void SetCharactersToIdle();
    /// Debug: completes levels and spends their stars, as far as that level. Only with cheats allowed.
    void CheatToLevel(int completeToLevelNum);
    /// Debug: spends every star on what it buys. Only with cheats allowed.
    void AutoSpendStars();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static constexpr float DefaultZoomSeconds = 0.3f;

    static void SetInputLocked(bool locked);

    void PresentRoundAwards();
    void WarpCameraToCurrentHabitat();
    void DirtyUnavailableGrounds();
    void CheckNewlyAddedHabitat();
    void StartKeepers();

    Routine CoAwardStars(int numStars);
    Routine CoAwardChefHats(int numHats);
    Routine CoCheckForcedSales();
    Routine CoReportLevelSales();
    Routine CoReportFirstOpen();
    Routine CoReportStoreClosed();
    Routine CoShowSanctuaryIntro();
    void TellSanctuaryIntro();
    Routine CoShowRescuedPet(Ref<SanctuaryPet> pet);
    void RescuedPetDelivered(std::string petId);
    Routine CoShowThemeIntro(Task* task);
    Routine CoShowHabitatIntro(std::string houseName, bool afterLoading);
    Routine CoSetCharactersToChopperSpot(Ref<Habitat> habitat);
    Routine CoFireworks(Vec2 focus);
    /// Spends what the stars buy, pass after pass, and names the houses whose records changed.
    static std::vector<int> CompleteAffordableTasks();
    static void SaveHouses(const std::vector<int>& houseNums);

    void HandlePetSelectedEvent(SanctuaryPet& pet);
    void HandlePetInteractionMenuClosedEvent(SanctuaryPet& pet);
    void HandleChangeRenovationEvent(const std::string& houseName, PlayerData::CrateData& crateData);
    void HandleHomeOptionsMenuClosedEvent(UpgradeableFeature& feature, bool showFireworks);
    void HandleStoreMenuClosedEvent(int numItemsBought);
    void HandleCheatToLevelEvent(int completeToLevelNum);

    static inline Ref<Sanctuary> _instance;
    static inline UntilReset<bool> _isOpeningCrate{false};
    static inline UntilQuit<bool> _didSendSanctuaryOpenSalesEvent{false};

    std::vector<Ref<Habitat>> _habitats;
    Ref<SanctuaryCameraController> _cameraController;
    Ref<CharacterBounds> _characterBounds;
    Ref<Tilemap> _zoneTilemap;
    Ref<Tilemap> _baseTilemap;
    Ref<Tilemap> _dirtyBaseTilemap;
    Ref<Tilemap> _decorationsTilemap;
    Ref<Tilemap> _dirtyDecorationsTilemap;
    Ref<Tilemap> _obstaclesTilemap;
    Ref<ObjectPooler> _removeDirtyTileEffectPool;
    Ref<ObjectPooler> _removeDecorationEffectPool;
    Ref<ObjectPooler> _addDecorationEffectPool;
    Ref<ParticleSystem> _leftFireworks;
    Ref<ParticleSystem> _rightFireworks;
    Sounds _ambientSoundLoop = Sounds::None;
    Ref<ParticleSystem> _grassParticles;
    Ref<Object> _tutorialCameraStartPos;
    Ref<Object> _tutorialCameraEndPos;
    Ref<Tile> _dirtyZoneTile;
    Ref<SpriteBank> _taskIconsSpriteBank;
    std::vector<Ref<SanctuaryCharacter>> _characters;
    Ref<SanctuaryChopper> _chopper;

    bool _characterInit = false;
};
