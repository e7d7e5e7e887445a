#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

/// Shows the sanctuary's way into the house view only while the current house has a view.
class HouseViewButton final : public Component {
public:
    static void Describe(Schema<HouseViewButton>& schema);

    bool HasView(std::string_view house) const;

    void OnUpdate() override;

private:
    std::vector<std::string> _houses;
    Ref<Object> _button;
};
