#pragma once

#include "engine/scene/Component.h"

/// Shows or hides several options together.
class OptionsHelper final : public Component {
public:
    static void Describe(Schema<OptionsHelper>& schema);

    void SetItemsActive(bool active);

private:
    std::vector<Ref<Object>> _options;
};
