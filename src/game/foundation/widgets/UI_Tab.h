#pragma once

#include "engine/scene/Component.h"

class UI_TabController;

/// One tab of a `UI_TabController`: the two looks of its button, and its page.
class UI_Tab final : public Component {
public:
    static void Describe(Schema<UI_Tab>& schema);

    /// Selects this tab in its group.
    void Activate();
    void SetActive(bool active);

private:
    Ref<Object> _activeTab;
    Ref<Object> _inactiveTab;
    Ref<Object> _tabContent;
    Ref<UI_TabController> _tabController;
};
