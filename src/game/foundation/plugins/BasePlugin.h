#pragma once

#include "engine/scene/Component.h"

/// A service that the `PluginManager` makes and starts behind the title screen, and that lasts for the run.
class BasePlugin : public Component {
public:
    enum class State { InProgress, Failed, Success };

    static void Describe(Schema<BasePlugin>& schema);

    /// Names it in the log and in its status line, "Status_" + name.
    const std::string& Name() const { return _pluginName; }

    /// Must lead, now or later, to one `NotifyInitComplete`. The next plug-in waits for it.
    virtual void Init() = 0;

    Event<State> InitCompleteEvent;

protected:
    /// Only the first result that somebody hears counts.
    void NotifyInitComplete(State state);

private:
    std::string _pluginName;
    bool _didNotifyInitComplete = false;
};
