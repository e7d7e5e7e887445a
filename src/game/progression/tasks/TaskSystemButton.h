#pragma once

#include "engine/scene/Component.h"

class TextValueUpdater;
class ThrobberEffect;

/// The sanctuary HUD's task button. It shows only in the player's furthest sanctuary while a group is open, and
/// bursts and throbs while the stars buy something.
class TaskSystemButton final : public Component {
public:
    static constexpr float StarburstSeconds = 0.75f;

    static void Describe(Schema<TaskSystemButton>& schema);

    /// Whether the button belongs on the screen now: in the player's furthest sanctuary, while a group is open.
    static bool ShouldShow();
    /// Whether the loaded sanctuary holds the habitat of the house that the next level belongs to, or of the one
    /// before it while that house is still shut.
    static bool IsFurthestSanctuaryLoaded();

    void OnCreate() override;
    void ButtonSelected();
    void Refresh();

private:
    Ref<Object> _starburstRoot;
    Ref<ThrobberEffect> _throbber;
    /// The HUD's star counter; without it the button follows the stars available.
    Ref<TextValueUpdater> _starsText;
};
