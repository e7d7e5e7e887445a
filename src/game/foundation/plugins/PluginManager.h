#pragma once

#include "engine/platform/Device.h"
#include "engine/scene/Template.h"
#include "game/foundation/plugins/BasePlugin.h"

#include <typeindex>

/// The plug-ins of one platform, in the order in which they start.
struct PlatformPlugins {
    static void Describe(Schema<PlatformPlugins>& schema);

    RuntimePlatform Platform = RuntimePlatform::Android;
    std::vector<Template> GameInitModulePrefabs;
};

/// Brings the game up: it starts the game states, and once the title screen asks for them it makes the plug-ins and
/// starts them strictly one at a time. A plug-in that fails stops this for good.
class PluginManager final : public Component {
public:
    static void Describe(Schema<PluginManager>& schema);

    static Ref<PluginManager> Instance() { return _instance; }

    /// The plug-in of exactly this class; empty when it is not in the list or has not been made yet.
    template <class T>
    static Ref<T> GetPlugin() {
        return static_cast<T*>(FindPlugin(typeid(T)));
    }

    /// Does nothing while there is no manager.
    static void CreatePlugins() {
        if (_instance) {
            _instance->_shouldLoadPlugins = true;
        }
    }

    /// The share of the plug-ins that have started.
    static float Progress();
    /// The line under the title screen's loading bar.
    static const std::string& Status();
    static void SetStatus(std::string status);

    void OnCreate() override;
    void OnStart() override { StartRoutine(CoStartUp()); }

    Event<> AllPluginsCreatedEvent;
    Event<> AllPluginsInittedEvent;

private:
    static BasePlugin* FindPlugin(const std::type_info& type);

    Routine CoStartUp();
    std::vector<Ref<BasePlugin>> InstantiatePlugins(const PlatformPlugins& list);
    Routine CoInit(Ref<BasePlugin> plugin);
    void RefreshStatus();

    static inline Ref<PluginManager> _instance;

    std::vector<PlatformPlugins> _platforms;

    std::unordered_map<std::type_index, Ref<BasePlugin>> _plugins;
    bool _shouldLoadPlugins = false;
    BasePlugin::State _currentPluginState = BasePlugin::State::InProgress;
    std::string _currentPluginName;
    int _numPlugins = 0;
    int _numPluginsInitted = 0;
};
