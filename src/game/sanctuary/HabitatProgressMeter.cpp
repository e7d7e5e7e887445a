/*
 * Shows the renovation progress of the hovered habitat as a bar that slides in and out of view. A
 * hover event picks the habitat and sets the bar to its progress at once; OnUpdate then polls that
 * habitat and fills the bar gradually whenever progress runs ahead of it. The fill image itself
 * holds the shown value, and the hovered house id also decides which levels a tap opens.
 */
#include "game/sanctuary/HabitatProgressMeter.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/data/store/HouseAssetsRepo.h"
#include "game/frontend/levelselect/LevelSelectMenu.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/SanctuaryEvents.h"

REGISTER_COMPONENT(HabitatProgressMeter);

namespace {

/// How far it rises out of view, in world units.
constexpr float HiddenRise = 2.5f;
// Shape of the punch that the fill image gets once it has caught up with the progress.
constexpr float PunchSeconds = 0.5f;
constexpr float PunchScale = 0.1f;
constexpr int PunchVibrato = 7;
constexpr float PunchElasticity = 0.75f;

} // namespace

void HabitatProgressMeter::Describe(Schema<HabitatProgressMeter>& schema) {
    schema.Field("visibilityTweenDuration", &HabitatProgressMeter::_visibilityTweenDuration);
    schema.Required("meterFillImage", &HabitatProgressMeter::_meterFillImage);
    schema.Required("meterSparkles", &HabitatProgressMeter::_meterSparkles);
    schema.Required("habitatIconImage", &HabitatProgressMeter::_habitatIconImage);
    schema.Handler("OpenLevelSelect", &HabitatProgressMeter::OpenLevelSelect);
}

float HabitatProgressMeter::Value() const {
    return _meterFillImage->FillAmount();
}

void HabitatProgressMeter::SetValue(float value) {
    _meterFillImage->SetFillAmount(value);
    const Object& fill = _meterFillImage->GetObject();
    Object& sparkles = _meterSparkles->GetObject();
    const Vec3 at = sparkles.LocalPosition();
    // Puts the sparkles at the fill's right edge, keeping their height and depth: a fill at x 10
    // with width 200 and a value of 0.25 places them at 60.
    sparkles.SetLocalPosition(Vec3(fill.LocalPosition().x + fill.Size().x * Value(), at.y, at.z));
}

void HabitatProgressMeter::OnStart() {
    // The place the scene gives the meter is its visible one, so it is read before any tween moves
    // the object.
    _visiblePos = GetObject().Position();
    _hiddenPos = _visiblePos + Vec3(0, HiddenRise, 0);
    const Ref<Sanctuary> sanctuary = Sanctuary::Instance();
    const std::string hovered = sanctuary ? sanctuary->GetHoveredHouseId() : "";
    // The tween must exist before the handler runs below, since the handler may retarget it.
    _visibilityTweener = Tween::Move(GetObject(), hovered.empty() ? _hiddenPos : _visiblePos, _visibilityTweenDuration)
                             .SetEase(Ease::InOutSine);
    HandleHoveredHabitatChanged(hovered);
    SanctuaryEvents::HoveredHabitatChangedEvent.Subscribe(this, &HabitatProgressMeter::HandleHoveredHabitatChanged);
}

void HabitatProgressMeter::OnDestroy() {
    _visibilityTweener.Kill();
}

void HabitatProgressMeter::SlideTo(Vec3 position) {
    _visibilityTweener.Retarget(position).Restart();
}

void HabitatProgressMeter::HandleHoveredHabitatChanged(const std::string& houseId) {
    if (houseId.empty()) {
        // Slides out only on the change to open ground; a repeated empty id does not restart the
        // tween.
        if (_hoveredHouseId != houseId) {
            _hoveredHouseId = houseId;
            SlideTo(_hiddenPos);
        }
        // Without a habitat OnUpdate does nothing, so the bar stays as it was while it slides
        // away.
        _habitat = nullptr;
        return;
    }
    // Slides in only when coming from open ground; going from one habitat straight to another just
    // swaps the contents.
    if (_hoveredHouseId.empty()) {
        SlideTo(_visiblePos);
    }
    _hoveredHouseId = houseId;
    const Ref<Sanctuary> sanctuary = Sanctuary::Instance();
    _habitat = sanctuary ? sanctuary->GetHabitat(houseId) : nullptr;
    if (_habitat) {
        // Set directly, so progress made earlier does not play as a fresh fill.
        SetValue(_habitat->UpgradeProgress());
    }
    if (HouseAssetsRepo::IsNotNull()) {
        if (const HouseAssets* art = HouseAssetsRepo::Instance()->GetAssetsForHouseId(houseId)) {
            _habitatIconImage->SetSprite(art->HabitatIcon);
        }
    }
    _meterSparkles->Stop();
}

void HabitatProgressMeter::OnUpdate() {
    if (!_habitat) {
        return;
    }
    const float progress = _habitat->UpgradeProgress();
    // The bar only ever fills here; progress equal to or below the shown value leaves it alone.
    if (progress <= Value()) {
        return;
    }
    if (!_isMeterUpdating) {
        _isMeterUpdating = true;
        _meterSparkles->Play();
    }
    // Scaled by frame time, so the speed does not depend on the frame rate: at 0.15 a second,
    // going from 0.4 to 0.7 takes about two seconds.
    SetValue(Value() + FillPerSecond * Time::Delta());
    if (Value() >= progress) {
        // The last step may overshoot, so the value is set back to the exact progress.
        SetValue(progress);
        _meterSparkles->Stop();
        _isMeterUpdating = false;
        Tween::PunchScale(_meterFillImage->GetObject(), Vec2(PunchScale), PunchSeconds, PunchVibrato, PunchElasticity);
    }
}

void HabitatProgressMeter::OpenLevelSelect() {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const GameConfig::House* house = config ? config->GetHouse(_hoveredHouseId) : nullptr;
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    const PlayerData::HouseData* record = house && profile ? profile->GetHouse(house->Name) : nullptr;
    // A missing config, house, profile or record leaves the tap without effect, as does a negative
    // last level.
    if (record && record->GetLastLevelUnlocked() >= 0) {
        LevelSelectMenu::ShowHouse(house->HouseNum);
    }
}
