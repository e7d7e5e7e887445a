#pragma once

#include "engine/scene/Component.h"

class Label;

/// The card of a story clue, which fills in its own description.
class StoryCluePrefab final : public Component {
public:
    static void Describe(Schema<StoryCluePrefab>& schema);

    void OnCreate() override;

private:
    Ref<Label> _descText;
    std::string _descLocKey;
};
