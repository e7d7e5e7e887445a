#pragma once

#include "engine/scene/Component.h"

class Label;
class ThrobberEffect;

/// The way from the sanctuary into the next level. It shows that level's number, and throbs once the player has seen
/// their first renovation or rescue. While a reminder to spend stars is pending it shows that instead; without lives
/// it offers more; once every level is won it is hidden.
class SanctuaryPlayButton final : public Component {
public:
    static void Describe(Schema<SanctuaryPlayButton>& schema);

    void ButtonSelected();
    /// Starts the player's next level, or offers lives when none is left. With every level won it does nothing.
    static void StartCurrentLevel();

    void OnStart() override;

private:
    void StartThrobbing();

    Ref<Label> _levelNumText;
    Ref<ThrobberEffect> _throbberEffect;
};
