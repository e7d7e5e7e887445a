#pragma once

#include "game/foundation/widgets/UI_Tab.h"

/// A group of tabs of which one is open.
class UI_TabController final : public Component {
public:
    static void Describe(Schema<UI_TabController>& schema);

    void SelectTab(Ref<UI_Tab> selected);
    /// Opens the default tab. Content binds it to whatever should start the group afresh; it is no lifecycle hook.
    void OnEnabled() { _defaultTab->Activate(); } // NOLINT(bugprone-virtual-near-miss)

private:
    std::vector<Ref<UI_Tab>> _tabs;
    Ref<UI_Tab> _defaultTab;
};
