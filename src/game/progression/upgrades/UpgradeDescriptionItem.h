#pragma once

#include "engine/scene/Component.h"

class Label;

/// One figure of an upgrade, before and after it.
class UpgradeDescriptionItem final : public Component {
public:
    static void Describe(Schema<UpgradeDescriptionItem>& schema);

    void SetAmounts(int before, int after);
    /// Sets both and shows the figure only when they differ.
    void ShowChange(int before, int after);

private:
    Ref<Label> _beforeAmountText;
    Ref<Label> _afterAmountText;
};
