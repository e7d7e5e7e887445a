#pragma once

#include "engine/scene/Component.h"

class Habitat;
class SanctuaryCameraController;

/// Moves the limits of dragging and of the camera outward as the map opens: by the highest habitat unlocked, or,
/// within the first habitat, by its renovations.
class CharacterBounds final : public Component {
public:
    /// A bound's place once a renovation of the first habitat is done.
    struct UpgradesBounds {
        static void Describe(Schema<UpgradesBounds>& schema);

        std::string upgradeId;
        Ref<Object> bounds;
    };

    /// A bound's place once that house number is unlocked.
    struct HabitatBounds {
        static void Describe(Schema<HabitatBounds>& schema);

        int habitatID = 0;
        Ref<Object> bounds;
    };

    static void Describe(Schema<CharacterBounds>& schema);

    /// Places the bounds for the player's progress; the sanctuary calls it as it comes up, after placing the camera.
    void Init();

private:
    static const HabitatBounds* FindFor(const std::vector<HabitatBounds>& list, int id);
    /// The first entry whose renovation is done.
    const UpgradesBounds* FirstRenovated(const std::vector<UpgradesBounds>& list) const;

    Ref<Object> _topBound;
    Ref<Object> _bottomBound;
    Ref<Object> _rightBound;
    Ref<Object> _leftBound;
    std::vector<UpgradesBounds> _leftUpgradesNeeded;
    std::vector<UpgradesBounds> _topUpgradesNeeded;
    Ref<Habitat> _habitat1;
    std::vector<HabitatBounds> _leftHabitatBounds;
    std::vector<HabitatBounds> _topHabitatBounds;
    std::vector<HabitatBounds> _rightHabitatBounds;
    Ref<SanctuaryCameraController> _cameraController;
    int _maxHabitat = 0;
    int _minHabitat = 0;
};
