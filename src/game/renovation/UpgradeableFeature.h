#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/assets/Assets.h"
#include "game/renovation/InputHandler.h"

#include <map>
#include <vector>

class SanctuaryAddDecorationEffect;
class SanctuaryRemoveDecorationEffect;
class SanctuaryRemoveDirtyTileEffect;
class AchievementSO;
class Sprite;
class Tile;

namespace PlayerData {
struct CrateData;
struct HouseData;
} // namespace PlayerData

/// One thing of a habitat that the player restores, such as the gate sign: a look for each decoration option, a ruined
/// look while none is chosen, the dirty ground around it that is cleaned on its first renovation, where a keeper
/// stands to renovate it, and where pets like to idle once it is restored. It is bound by its upgrade name to one
/// crate record of the player's house, and driven by the habitat's `HomeUpgradeController`.
class UpgradeableFeature final : public InputHandler {
public:
    /// The effects of one zone reveal, taken from the sanctuary's pools.
    struct EffectsInfo {
        std::vector<Ref<SanctuaryRemoveDirtyTileEffect>> RemoveDirtyTileEffects;
        std::vector<Ref<SanctuaryRemoveDecorationEffect>> RemoveDecorationEffects;
        std::vector<Ref<SanctuaryAddDecorationEffect>> AddDecorationEffects;
    };

    static void Describe(Schema<UpgradeableFeature>& schema);

    /// Raised when the player taps the feature.
    Event<UpgradeableFeature&> FeatureSelectedEvent;

    /// Binds the feature to the house's crate of its name, hides every look, and makes its ground dirty while the
    /// crate is still locked or available. Without such a crate it logs an error and stays as authored.
    void Init(PlayerData::HouseData& house);
    /// Shows that option, growing it after the former one has shrunk. A number out of range shows the ruined look
    /// and changes nothing else.
    void SetOption(int option);
    /// Appends the pets' idle spots, once the feature shows an option.
    void GatherIdleSpots(std::vector<Ref<Object>>& spots) const;

    /// Finds the cells of the sanctuary's zone map that hold this feature's marker tile.
    void GatherZoneTileCoordinates();
    /// Remembers what the zone's cells show, and shows their dirty look instead.
    void SetZoneToDirty();
    /// Takes and sets up an effect for each cell that changes, as far as the pools reach.
    EffectsInfo PrepareZoneReveal();
    /// Plays the reveal in three waves: old decorations go, the ground is cleaned, new decorations come. At its end
    /// every cell holds its clean tiles, whether or not it had an effect.
    void RevealZone(EffectsInfo effects, Callback<> onComplete);
    const std::vector<Int2>& ZoneTileCoordinates() const { return _zoneTileCoordinates; }

    const std::string& UpgradeName() const { return _upgradeName; }
    /// The option shown now; -1 for none.
    int Option() const { return _option; }
    /// The bound crate record; null until `Init` has found it. It lives in the player's house record.
    PlayerData::CrateData* Data() const { return _data; }
    void SetData(PlayerData::CrateData* data) { _data = data; }
    /// The camera's half height when the sanctuary zooms to the feature, in world units.
    float OrthoSize() const { return _orthoSize; }
    /// Where the renovating keeper stands, and where it walks to first.
    Ref<Object> IdlePointCharacter() const { return _idlePointCharacter; }
    Ref<Object> GoToIdlePointCharacter() const { return _goToIdlePointCharacter; }
    /// Earned with the feature's first renovation; null for a feature without one of its own.
    Ref<AchievementSO> CustomAchievement() const { return _customAchievement; }
    /// The point the camera centres on: the focal point's position, or else the feature's own.
    Vec2 FocalPoint() const;

    Vec2 GetCameraFocalPoint() const override { return FocalPoint(); }
    void OnDestroy() override;

protected:
    /// A tap on a feature is always taken, so nothing beneath it hears it.
    bool HandlePointerClick(const PointerEvent& event) override;

private:
    static constexpr float OptionScaleSeconds = 0.4f;
    static constexpr float OptionGrowDelay = 0.3f;

    void ShrinkOption(int option);
    void GrowOption(int option);
    /// The size that content gave the option's look, at which it is shown.
    Vec2 FullScale(int option) const;
    Routine CoRevealZone(EffectsInfo effects, Callback<> onComplete);
    void WriteCleanTiles() const;

    std::string _upgradeName;
    Ref<Tile> _zoneTile;
    Ref<Object> _focalPoint;
    float _orthoSize = 2.75f;
    Ref<Object> _idleSpotsRoot;
    Ref<Object> _destroyedRoot;
    std::vector<Ref<Object>> _options;
    bool _shouldScaleOnChange = true;
    Ref<Object> _idlePointCharacter;
    Ref<Object> _goToIdlePointCharacter;
    Ref<AchievementSO> _customAchievement;

    int _option = -1;
    PlayerData::CrateData* _data = nullptr;
    std::vector<Tween> _optionTweeners;
    std::vector<Vec2> _optionScales;
    std::vector<Int2> _zoneTileCoordinates;
    std::map<std::pair<int, int>, Ref<Tile>> _cleanBaseTiles;
    std::map<std::pair<int, int>, Ref<Tile>> _cleanDecorationTiles;
    std::map<std::pair<int, int>, Asset<Sprite>> _cleanBaseSprites;
    std::map<std::pair<int, int>, Asset<Sprite>> _cleanDecorationSprites;
    std::map<std::pair<int, int>, Affine> _cleanDecorationMatrices;
};
