#pragma once

#include "game/foundation/video/SkippableVideoPlayer.h"

#include <string>

/// Plays the film of a habitat that the player has just reached, streamed from the content endpoint, and afterwards
/// returns to the sanctuary, where that habitat's intro is shown.
class HabitatIntroCutscenePlayer final : public SkippableVideoPlayer {
public:
    static void Describe(Schema<HabitatIntroCutscenePlayer>& schema);

    /// The film that introduces the habitat after the house of this number.
    static std::string VideoAddress(int houseNum);

protected:
    void OnStartVideo() override;
    void OnExitVideoPlayer() override;

private:
    /// Runs on the game-state manager, which outlives this scene.
    static Routine CoShowHabitatIntro(int houseNumber);
};
