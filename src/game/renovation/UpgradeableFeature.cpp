#include "game/renovation/UpgradeableFeature.h"

#include "engine/render/Tile.h"
#include "engine/scene/Schema.h"
#include "game/data/save/HouseData.h"

REGISTER_COMPONENT(UpgradeableFeature);

void UpgradeableFeature::Describe(Schema<UpgradeableFeature>& schema) {
    schema.Inherit<InputHandler>();
    schema.Required("upgradeName", &UpgradeableFeature::_upgradeName);
    schema.Field("zoneTile", &UpgradeableFeature::_zoneTile);
    schema.Field("focalPoint", &UpgradeableFeature::_focalPoint);
    schema.Field("orthoSize", &UpgradeableFeature::_orthoSize);
    schema.Field("idleSpotsRoot", &UpgradeableFeature::_idleSpotsRoot);
    schema.Field("destroyedRoot", &UpgradeableFeature::_destroyedRoot);
    schema.Field("options", &UpgradeableFeature::_options);
    schema.Field("shouldScaleOnChange", &UpgradeableFeature::_shouldScaleOnChange);
    schema.Field("idlePointCharacter", &UpgradeableFeature::_idlePointCharacter);
    schema.Field("goToIdlePointCharacter", &UpgradeableFeature::_goToIdlePointCharacter);
}

void UpgradeableFeature::Init(PlayerData::HouseData& house) {
    _data = house.GetCrate(std::string_view(_upgradeName));
    if (!_data) {
        Log::Error("Couldn't find crate data for {} ({})", _upgradeName, GetObject().Path());
        return;
    }
    if (_destroyedRoot) {
        _destroyedRoot->SetActive(false);
    }
    for (const Ref<Object>& option : _options) {
        if (_shouldScaleOnChange) {
            _optionTweeners.push_back(Tween::Scale(*option, 0, OptionScaleSeconds).SetEase(Ease::OutBack));
        } else {
            option->SetLocalScale(0);
        }
    }
}

void UpgradeableFeature::SetOption(int option) {
    if (option < 0 || option >= static_cast<int>(_options.size())) {
        if (_destroyedRoot) {
            _destroyedRoot->SetActive(true);
        }
        return;
    }
    if (_destroyedRoot) {
        _destroyedRoot->SetActive(false);
    }
    const int previous = std::exchange(_option, option);
    if (previous >= 0) {
        ShrinkOption(previous);
    }
    GrowOption(option);
}

void UpgradeableFeature::ShrinkOption(int option) {
    if (_shouldScaleOnChange && option < static_cast<int>(_optionTweeners.size())) {
        _optionTweeners[option].Retarget(Vec2(0)).SetEase(Ease::InBack).SetDelay(0).Restart();
    } else {
        _options[option]->SetLocalScale(0);
    }
}

void UpgradeableFeature::GrowOption(int option) {
    if (_shouldScaleOnChange && option < static_cast<int>(_optionTweeners.size())) {
        _optionTweeners[option].Retarget(Vec2(1)).SetEase(Ease::OutBack).SetDelay(OptionGrowDelay).Restart();
    } else {
        _options[option]->SetLocalScale(1);
    }
}

void UpgradeableFeature::GatherIdleSpots(std::vector<Ref<Object>>& spots) const {
    if (_option < 0 || !_idleSpotsRoot) {
        return;
    }
    for (const Ref<Object>& spot : _idleSpotsRoot->Children()) {
        spots.push_back(spot);
    }
}

Vec2 UpgradeableFeature::FocalPoint() const {
    return Vec2(_focalPoint ? _focalPoint->Position() : GetObject().Position());
}

bool UpgradeableFeature::HandlePointerClick(const PointerEvent& /*event*/) {
    if (FeatureSelectedEvent.HasSubscribers()) {
        FeatureSelectedEvent.Raise(*this);
    }
    return true;
}

void UpgradeableFeature::OnDestroy() {
    for (const Tween& tween : _optionTweeners) {
        tween.Kill();
    }
}
