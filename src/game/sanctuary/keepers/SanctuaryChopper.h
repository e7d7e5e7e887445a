#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class SanctuaryPet;
class SkeletonRenderer;

/// The rescue helicopter. It flies a newly rescued pet in from the right, lands beside the pet's landing spot, lets
/// the pet appear, takes off and leaves to the left. It is hidden between deliveries, and makes one at a time.
class SanctuaryChopper final : public Component {
public:
    /// It lands this far left of and above the pet.
    static constexpr Vec2 LandingOffset{-0.6f, 0.35f};
    /// It comes in from this far right of its landing place, and leaves as far to the left.
    static constexpr float FlightDistance = 10;
    static constexpr float FlightSeconds = 1.5f;
    /// Between the take-off and the flight away.
    static constexpr float TakeOffDelay = 0.5f;

    static void Describe(Schema<SanctuaryChopper>& schema);

    /// Brings the pet; `onComplete`, which may be empty, runs as the helicopter takes off.
    void Show(Ref<SanctuaryPet> pet, Callback<> onComplete);
    void Land();
    void FlyAway();
    void HandleSpineEvent(std::string_view name);

    bool IsFlying() const { return _flying; }

    void OnStart() override;

private:
    void SetVisible(bool visible);
    void Gone();

    Ref<SkeletonRenderer> _chopperAnimation;
    std::string _showPetSpineEventName;
    std::string _takeOffSpineEventName;

    Ref<SanctuaryPet> _pet;
    Callback<> _onComplete;
    Vec3 _landingPosition{0};
    bool _flying = false;
};
