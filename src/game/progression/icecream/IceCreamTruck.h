#pragma once

#include "game/progression/icecream/DeliveryDrone.h"

/// The world map's ice-cream drone. It flies in above wherever the map's camera marker stands, keeping clear of what
/// lies in the sky there, such as the bonus levels' blimp, and leaves far to the left.
class IceCreamTruck final : public DeliveryDrone {
public:
    /// The hover point sits this far above the camera marker, and moves this far aside for an object in the way.
    static constexpr float HoverHeight = 3;
    static constexpr float AvoidShift = 4.5f;
    /// An object this near the marker's x, to either side, is in the way.
    static constexpr float AvoidReach = 1.5f;
    static constexpr Vec2 StartOffset{3.5f, 4};
    static constexpr float ExitOffset = -25;
    static constexpr float HoverScale = 1.5f;

    static void Describe(Schema<IceCreamTruck>& schema);

    /// What the hover point keeps clear of, wherever in the scene each is; others may join it.
    std::vector<Ref<Object>>& AvoidObjs() { return _avoidObjs; }

    Vec2 GetHoverPoint() const { return HoverPoint(); }

    void OnDisable() override;

private:
    void Subscribe() override;
    bool DeliversAtStart() const override { return true; }
    void OnLoaded() override { PlaceFlight(); }
    void PrepareFlight() override { PlaceFlight(); }
    void PrepareDelivery() override;
    float ArrivalScale() const override { return HoverScale; }
    Routine CoDropCargo() override;
    Vec2 ConeDrop() const override { return {-5, -3}; }
    void AfterAward() override { PlayDropAnimation(); }
    void PlaceExit() override;

    void PlaceFlight();
    Vec2 HoverPoint() const;
    /// Whether an avoid object's x lies this far from the marker's: [from, to) or (from, to].
    bool AnyAvoidObjectBetween(float from, float to, bool closedBelow) const;
    /// Where an object lies along the flight: in the space of the drone's parent, as the markers are.
    float XInFlightSpace(const Object& object) const;

    std::vector<Ref<Object>> _avoidObjs;
};
