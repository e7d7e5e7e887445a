/*
 * Runs the start-up as one coroutine, CoStartUp, which waits for the game's managers, the title
 * state and the request for plug-ins, in that order. It then creates the plug-ins for this
 * platform and passes them to CoInit one by one. The counters behind Progress and the status line
 * follow that loop. A failure leaves the loop early, so the counters stay where they were.
 */
#include "game/foundation/plugins/PluginManager.h"

#include "engine/Engine.h"
#include "engine/core/Statics.h"
#include "engine/scene/Schema.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/menus/MenuManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/MainMenuState.h"

using GameState::GameStateManager;

REGISTER_COMPONENT(PluginManager);

namespace {

constexpr int FrameRate = 60;

UntilReset<std::string> statusLine;

} // namespace

void PlatformPlugins::Describe(Schema<PlatformPlugins>& schema) {
    schema.Required("platform", &PlatformPlugins::Platform);
    schema.Field("plugins", &PlatformPlugins::GameInitModulePrefabs);
}

void PluginManager::Describe(Schema<PluginManager>& schema) {
    schema.Required("platforms", &PluginManager::_platforms);
}

BasePlugin* PluginManager::FindPlugin(const std::type_info& type) {
    // The key is the exact class, so asking for a base class finds nothing. GetPlugin relies on
    // this for its static cast.
    return _instance && _instance->_plugins.contains(type) ? _instance->_plugins.at(type).Get() : nullptr;
}

float PluginManager::Progress() {
    // The count is 0 until the plug-ins are made, and the test avoids dividing by it. With two of
    // five started this gives 0.4.
    return _instance && _instance->_numPlugins > 0
               ? float(_instance->_numPluginsInitted) / float(_instance->_numPlugins)
               : 0;
}

const std::string& PluginManager::Status() {
    return *statusLine;
}

void PluginManager::SetStatus(std::string status) {
    *statusLine = std::move(status);
}

void PluginManager::OnCreate() {
    _instance = this;
    LocalizationManager::LanguageChangedEvent.Subscribe(this, &PluginManager::RefreshStatus);
}

void PluginManager::RefreshStatus() {
    // This replaces any text given to SetStatus, also when the language changes.
    SetStatus(Utils::Localize("Status_" + _currentPluginName));
}

Routine PluginManager::CoStartUp() {
    Engine::SetTargetFrameRate(FrameRate);
    co_await Until([] { return GameStateManager::Instance() && MenuManager::Instance() && LoadingScreen::Instance(); });

    GameStateManager::Instance()->StartGame();
    const Ref<MainMenuState> title = GameStateManager::Instance()->GetGameState<MainMenuState>();
    co_await Until([&] { return title->Initialized(); });
    // The request is kept in a flag, so one that came during the earlier waits is not lost.
    co_await Until([this] { return _shouldLoadPlugins; });

    const auto list = std::ranges::find(_platforms, Device::Platform(), &PlatformPlugins::Platform);
    // Without a list for this platform the start-up ends here, and neither event is raised.
    if (list == _platforms.end()) {
        co_return;
    }
    const std::vector<Ref<BasePlugin>> plugins = InstantiatePlugins(*list);
    // All plug-ins exist before the first Init, so one can already find another through GetPlugin,
    // though perhaps not yet started.
    AllPluginsCreatedEvent.Raise();

    for (const Ref<BasePlugin>& plugin : plugins) {
        co_await CoInit(plugin);
        if (_currentPluginState != BasePlugin::State::Success) {
            co_return;
        }
        Log::Info("INITTED PLUGIN: {}", _currentPluginName);
        ++_numPluginsInitted;
    }
    AllPluginsInittedEvent.Raise();
}

std::vector<Ref<BasePlugin>> PluginManager::InstantiatePlugins(const PlatformPlugins& list) {
    _numPlugins = static_cast<int>(list.GameInitModulePrefabs.size());
    std::vector<Ref<BasePlugin>> plugins;
    for (const Template& prefab : list.GameInitModulePrefabs) {
        BasePlugin& plugin = *prefab.Instantiate<BasePlugin>(GetObject());
        // Through the reference, typeid gives the plug-in's actual class. If a class is listed
        // twice, both are started, but the map keeps only the later one.
        _plugins[typeid(plugin)] = plugins.emplace_back(plugin);
    }
    return plugins;
}

Routine PluginManager::CoInit(Ref<BasePlugin> plugin) {
    // Reset before Init, which may report its result at once; resetting afterwards would wipe that
    // result and wait forever.
    _currentPluginState = BasePlugin::State::InProgress;
    _currentPluginName = plugin->Name();
    Log::Info("INIT PLUGIN: {}", _currentPluginName);
    RefreshStatus();

    // Subscribing has to come before Init, because NotifyInitComplete drops a result that nobody
    // hears.
    plugin->InitCompleteEvent.Subscribe(this, [this](BasePlugin::State state) { _currentPluginState = state; });
    plugin->Init();
    co_await While([this] { return _currentPluginState == BasePlugin::State::InProgress; });
    plugin->InitCompleteEvent.Unsubscribe(this);
}
