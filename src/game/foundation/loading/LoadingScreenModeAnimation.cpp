/*
 * Plays the move in, the hold and the move out as three animator clips, with sounds, a meter and a
 * random tip. PlayIn also measures the clips and leaves their lengths in the timing fields that it
 * shares with its base class.
 */
#include "game/foundation/loading/LoadingScreenModeAnimation.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/sound/SoundPicker.h"

REGISTER_COMPONENT(LoadingScreenModeAnimation);

namespace {

// Stands in for the length of a clip that the animator does not have, so that a phase still has a
// duration.
constexpr float MissingClipSeconds = 0.5f;

} // namespace

void LoadingScreenModeAnimation::Describe(Schema<LoadingScreenModeAnimation>& schema) {
    schema.Required("animator", &LoadingScreenModeAnimation::_animator);
    schema.Required("transitionInAnimName", &LoadingScreenModeAnimation::_transitionInAnimName);
    schema.Required("transitionHoldAnimName", &LoadingScreenModeAnimation::_transitionHoldAnimName);
    schema.Required("transitionOutAnimName", &LoadingScreenModeAnimation::_transitionOutAnimName);
    schema.Required("loadingMeter", &LoadingScreenModeAnimation::_loadingMeter);
    schema.Field("transitionInSound", &LoadingScreenModeAnimation::_transitionInSound);
    schema.Field("transitionOutSound", &LoadingScreenModeAnimation::_transitionOutSound);
    schema.Field("tipText", &LoadingScreenModeAnimation::_tipText);
    schema.Field("numTips", &LoadingScreenModeAnimation::_numTips);
    schema.Field("characterSprites", &LoadingScreenModeAnimation::_characterSprites);
    schema.Field("tipCharacter", &LoadingScreenModeAnimation::_tipCharacter);
}

void LoadingScreenModeAnimation::PlayIn() {
    _inSeconds = _animator->ClipLength(_transitionInAnimName).value_or(MissingClipSeconds);
    // The length of the move out is read here as well, because PlayOut only plays the clip.
    _outSeconds = _animator->ClipLength(_transitionOutAnimName).value_or(MissingClipSeconds);
    // The look is used again for later loads, and the meter would otherwise start where the last
    // one left it.
    SetProgress(0);
    _animator->Play(_transitionInAnimName);
    SoundPicker::PlaySound(_transitionInSound);
    ShowRandomTip();
}

void LoadingScreenModeAnimation::PlayOut() {
    _animator->Play(_transitionOutAnimName);
    SoundPicker::PlaySound(_transitionOutSound);
}

void LoadingScreenModeAnimation::ShowRandomTip() {
    Random& random = Random::Shared();
    if (_tipText) {
        // The upper end is left out of the draw, hence the + 1: with 3 tips it gives 1, 2 or 3,
        // matching keys that count from 1.
        const std::string key = fmt::format("LoadingTip{}", random.Range(1, _numTips + 1));
        _tipText->SetText(LocalizationManager::Instance()->GetLocalization(key));
    }
    // The label and the character are optional and drawn separately, so any tip can appear with
    // any character.
    if (_tipCharacter && !_characterSprites.empty()) {
        _tipCharacter->SetSprite(_characterSprites[random.Range(0, static_cast<int>(_characterSprites.size()))]);
        // The sprites may differ in size, and the image would stretch a new one to the old one's
        // shape.
        _tipCharacter->SetNativeSize();
    }
}
