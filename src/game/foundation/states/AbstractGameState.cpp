#include "game/foundation/states/AbstractGameState.h"

#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "engine/render/ShownSprites.h"
#include "engine/scene/Schema.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/bundles/AssetBundleManager.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/utilities/Utils.h"

using AssetBundles::AssetBundleManager;

namespace GameState {

namespace {

constexpr int QuitAlertWidth = 850;
constexpr int YesButton = 0;
constexpr std::string_view TitleScene = "MainMenu";

/// More than one when a state is left before it has begun to load.
UntilReset<int> unloadsInProgress;

} // namespace

void AbstractGameState::Describe(Schema<AbstractGameState>& schema) {
    schema.Field("mainScene", &AbstractGameState::_mainScene);
    schema.Field("uiScenes", &AbstractGameState::_uiScenes);
    schema.Field("loadingMode", &AbstractGameState::_loadingMode);
    schema.Field("isInAssetBundle", &AbstractGameState::_isInAssetBundle);
    schema.Field("assetBundleName", &AbstractGameState::_assetBundleName);
}

bool AbstractGameState::IsActiveState() const {
    return _caller && _caller->CurrentState().Get() == this;
}

bool AbstractGameState::WasLastActiveState() const {
    return _caller && _caller->LastState().Get() == this;
}

bool AbstractGameState::IsUnloading() {
    return *unloadsInProgress > 0;
}

void AbstractGameState::SetMainScene(std::string scene) {
    _assetBundleName = Strings::ToLower(scene);
    _mainScene = std::move(scene);
}

void AbstractGameState::EnterState(GameStateManager& manager) {
    _caller = manager;
    ChooseScene();
    _loading = manager.StartRoutine(CoLoadScenes());
}

void AbstractGameState::ExitState(GameStateManager& manager) {
    _isInitialized = false;
    _loading.Stop();
    ++*unloadsInProgress;
    manager.StartRoutine(CoUnloadScenes(std::exchange(_visit, {})));
}

Routine AbstractGameState::CoLoadScenes() {
    const Ref<LoadingScreen> screen = LoadingScreen::Instance();
    screen->SetProgress(0);
    co_await EndOfFrame();
    co_await While(IsUnloading);

    co_await CoLoadMainScene();
    if (Scenes::Get(_mainScene)) {
        co_await CoLoadUiScenes();
    }
    if (!Scenes::Get(_mainScene) ||
        !std::ranges::all_of(_uiScenes, [](const auto& name) { return bool(Scenes::Get(name)); })) {
        ReportLoadFailure();
        co_return;
    }
    Scenes::SetActive(*Scenes::Get(_mainScene));
    co_await CoPrepareTextures();

    // Without a transition the screen has gone by itself, and will never be able to hide.
    co_await Until([&] { return _mainScene == TitleScene || screen->AbleToHide() || screen->IsDoneLoading(); });
    screen->Hide();
    _isInitialized = true;
    AllScenesLoadedEvent.Raise();

    // What only the loading screen and the last state drew can go once the screen has gone.
    co_await Until([&] { return !screen->IsDisplayed(); });
    co_await NextFrame();
    Screen::ReleaseUndrawnTextures(true);
}

/// While the state loads, so that no frame of play waits for a picture to reach the graphics card, as far as the memory
/// set aside for pictures allows. One picture a frame keeps the loading screen moving.
Routine AbstractGameState::CoPrepareTextures() {
    std::vector<Ref<Object>> roots = Scenes::Get(_mainScene)->Roots();
    for (const std::string& name : _uiScenes) {
        std::ranges::copy(Scenes::Get(name)->Roots(), std::back_inserter(roots));
    }
    for (const Asset<Sprite>& sprite : SpritesOnEachTexture(roots)) {
        if (Screen::PrepareTexture(sprite->GetTexture())) {
            co_await NextFrame();
        }
    }
}

Routine AbstractGameState::CoLoadMainScene() {
    _visit.mainScene = _mainScene;
    if (_isInAssetBundle) {
        _visit.bundle = _assetBundleName;
        const auto load = _visit.bundleLoad = AssetBundleManager::LoadLevelAsync(_assetBundleName, _mainScene, true);
        co_await *load;
    } else {
        co_await Scenes::Load(_mainScene);
    }
}

Routine AbstractGameState::CoLoadUiScenes() {
    for (const std::string& name : _uiScenes) {
        _visit.uiScenes.push_back(name);
        for (const SceneOperation load = Scenes::Load(name); !load.IsDone();) {
            LoadingScreen::Instance()->SetProgress(load.Progress());
            co_await NextFrame();
        }
    }
}

/// Scene operations are carried out in order, so an unload also catches a scene that was still loading.
Routine AbstractGameState::CoUnloadScenes(Visit visit) {
    for (const std::string& name : visit.uiScenes) {
        co_await Scenes::Unload(name);
    }
    if (visit.bundleLoad) {
        co_await *visit.bundleLoad;
    }
    co_await Scenes::Unload(visit.mainScene);
    if (visit.bundleLoad) {
        AssetBundleManager::UnloadAssetBundle(visit.bundle);
    }
    Scenes::FreeUnusedAssets();
    // Once a frame has been drawn without them, the pictures that only these scenes drew or prepared can go.
    co_await NextFrame();
    Screen::ReleaseUndrawnTextures(false);
    --*unloadsInProgress;
}

void AbstractGameState::ReportLoadFailure() {
    AlertPop::ShowAlert("loadFailed", Utils::Localize("Error_GeneralHeader"), Utils::Localize("Error_Connection"),
                        {_caller.Get(), &GameStateManager::ResetGame}, true);
}

void AbstractGameState::OnBackPressed() {
    AlertPop::Show({.id = "reallyQuit",
                    .title = Utils::Localize("ConfirmExit_Header"),
                    .message = Utils::Localize("ConfirmExit_Desc"),
                    .width = QuitAlertWidth,
                    .buttons = {Utils::Localize("Yes"), Utils::Localize("No")},
                    .onClose = {this, &AbstractGameState::AlertButtonPressed}},
                   true);
}

void AbstractGameState::AlertButtonPressed(const std::string&, int button) {
    if (button == YesButton) {
        Utils::QuitApp();
    }
}

} // namespace GameState
