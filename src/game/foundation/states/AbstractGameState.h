#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/DataAsset.h"

namespace AssetBundles {
class AssetBundleLoadOperation;
}

namespace GameState {

class GameStateManager;

/// One screen of the game, and the scenes that it needs: entering loads them behind the loading screen, and leaving
/// unloads them. A state's loading always waits for the unloading of those before it.
class AbstractGameState : public DataAsset {
public:
    enum class LoadingModeType { None, Normal, Mansion, UseRestaurantRoundInfo, Helicopter, FoodTruck };

    static void Describe(Schema<AbstractGameState>& schema);

    virtual void EnterState(GameStateManager& manager);
    virtual void UpdateState(GameStateManager&) {}
    /// Also ends a loading that is still under way.
    virtual void ExitState(GameStateManager& manager);
    /// While no menu is open. Unless overridden, it asks whether to quit.
    virtual void OnBackPressed();

    /// From the end of its loading until it is left.
    bool Initialized() const { return _isInitialized; }
    const std::string& MainScene() const { return _mainScene; }
    /// A switch takes its mode from the caller, not from here.
    LoadingModeType LoadingMode() const { return _loadingMode; }
    bool IsActiveState() const;
    bool WasLastActiveState() const;
    static bool IsUnloading();

    Event<> AllScenesLoadedEvent;

protected:
    /// Runs as the state is entered, for those whose scene or bundle is not simply the one in their asset.
    virtual void ChooseScene() {}
    /// The bundle is named after the scene, in lower case.
    void SetMainScene(std::string scene);
    void SetAssetBundleName(std::string name) { _assetBundleName = std::move(name); }

private:
    /// What one visit has asked for. Leaving takes it along, since the state may be entered again at once.
    struct Visit {
        std::vector<std::string> uiScenes;
        std::string mainScene;
        std::string bundle;
        std::shared_ptr<AssetBundles::AssetBundleLoadOperation> bundleLoad;
    };

    Routine CoLoadScenes();
    Routine CoPrepareTextures();
    Routine CoLoadMainScene();
    Routine CoLoadUiScenes();
    Routine CoUnloadScenes(Visit visit);
    void ReportLoadFailure();
    void AlertButtonPressed(const std::string& id, int button);

    std::string _mainScene;
    std::vector<std::string> _uiScenes;
    LoadingModeType _loadingMode = LoadingModeType::Normal;
    bool _isInAssetBundle = false;
    std::string _assetBundleName;

    bool _isInitialized = false;
    Ref<GameStateManager> _caller;
    RoutineHandle _loading;
    Visit _visit;
};

} // namespace GameState

using LoadingModeType = GameState::AbstractGameState::LoadingModeType;
