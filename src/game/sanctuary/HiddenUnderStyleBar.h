#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;

/// Fades a part of the sanctuary's HUD out while the style bar is open, so that the bar's own buttons are the only
/// ones in sight where the two would meet, and brings it back, tappable again, once the bar has moved out.
class HiddenUnderStyleBar final : public Component {
public:
    static void Describe(Schema<HiddenUnderStyleBar>& schema);

    void OnCreate() override;
    void OnStart() override;

private:
    void Show(bool shown);

    Ref<CanvasGroup> _group;
};
