#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <memory>

class Animator;
class Button;
class Image;
class RawImage;
class SanctuaryPet;
class Texture;

namespace GameConfig {
struct House;
struct Pet;
} // namespace GameConfig

/// The live picture of the next pet to rescue, in its trap: a scene of its own that a camera draws into a texture. A
/// tap enlarges it and lets the pet plead, and a second tells its story clue if it has one; buying the rescue plays
/// the rescue in it.
class TrappedPetView final : public Component {
public:
    static constexpr float EnlargedScale = 3;
    static constexpr float NormalScale = 1.9f;

    static void Describe(Schema<TrappedPetView>& schema);

    void Setup(SanctuaryPet& pet);
    /// The picture's tap.
    void Selected();
    /// Shrinks the picture back, unless a narration is being told.
    void Close();
    /// Enlarges the picture and plays the rescue; `done` runs when the rescue animation has ended.
    void ShowRescue(Callback<> done);
    void PetRescueAnimationComplete();
    /// Destroys the trap scene and lets its texture go.
    void Cleanup();

    bool IsMaximized() const { return _isMaximized; }
    bool IsShowingNarration() const { return _showingNarration; }
    const GameConfig::Pet* PetConfig() const { return _petConfig; }

    void OnDestroy() override { Cleanup(); }

private:
    void Maximize();
    void MoveTo(const Object& place);
    void HandleTrappedNarrationComplete();
    void HandleClueNarrationComplete();

    Ref<Image> _blocker;
    Ref<Button> _pictureButton;
    Ref<RawImage> _trappedPetRawImage;
    Ref<Object> _pictureRoot;
    float _tweenDuration = 0.35f;
    Ref<Object> _popupPos;
    Ref<Object> _upperPos;
    Ref<Object> _centerPos;
    Ref<Object> _savedRoot;

    bool _isMaximized = false;
    bool _showingNarration = false;
    bool _rescueInProgress = false;
    bool _canShowStoryClue = false;
    const GameConfig::House* _house = nullptr;
    const GameConfig::Pet* _petConfig = nullptr;
    Ref<Object> _trapScene;
    Ref<Animator> _trapAnimator;
    std::shared_ptr<Texture> _renderTexture;
    Callback<> _rescueDone;
};
