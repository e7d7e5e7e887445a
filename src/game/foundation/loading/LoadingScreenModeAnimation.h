#pragma once

#include "engine/animation/animator/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/loading/TimedLoadingScreenMode.h"
#include "game/foundation/sound/Sounds.h"

/// A look that an animator plays, such as the helicopter and the food truck, with a meter and a character's tip.
class LoadingScreenModeAnimation final : public TimedLoadingScreenMode {
public:
    static void Describe(Schema<LoadingScreenModeAnimation>& schema);

    void SetProgress(float progress) override { _loadingMeter->SetFillAmount(progress); }

private:
    void PlayIn() override;
    void PlayHold() override { _animator->Play(_transitionHoldAnimName); }
    void PlayOut() override;
    void ShowRandomTip();

    Ref<Animator> _animator;
    std::string _transitionInAnimName;
    std::string _transitionHoldAnimName;
    std::string _transitionOutAnimName;
    Sounds _transitionInSound = Sounds::None;
    Sounds _transitionOutSound = Sounds::None;
    Ref<Image> _loadingMeter;
    Ref<Label> _tipText;
    /// The texts are "LoadingTip1" and so on.
    int _numTips = 0;
    std::vector<Asset<Sprite>> _characterSprites;
    Ref<Image> _tipCharacter;
};
