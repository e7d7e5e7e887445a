#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

/// One look for each seasonal event, among which a menu shows the one of the event it is about.
struct SeasonalEventRoot {
    static void Describe(Schema<SeasonalEventRoot>& schema);

    std::string EventId;
    Ref<Object> Root;
};

/// Shows the registered look of one seasonal event.
class SeasonalEventHierarchyToggle final : public Component {
public:
    static void Describe(Schema<SeasonalEventHierarchyToggle>& schema);

    /// Activates the root of that event; an id that matches none changes nothing.
    void Show(std::string_view eventId);

private:
    std::vector<SeasonalEventRoot> _roots;
};
