#pragma once

#include "game/progression/icecream/DeliveryDrone.h"

/// The sanctuary's ice-cream drone. It flies from where the scene puts it to the hover point that the scene places,
/// and leaves for the scene's exit point. It answers the HUD widget's Ready, and flies in when the sanctuary opens
/// with a delivery due, unless the world map's drone brings deliveries instead.
class TreatDrone final : public DeliveryDrone {
public:
    static constexpr float WaitAfterDrop = 1.5f;

    static void Describe(Schema<TreatDrone>& schema);

    void OnDisable() override;

private:
    void Subscribe() override;
    bool DeliversAtStart() const override;
    void OnLoaded() override { _startPos = GetObject().LocalPosition(); }
    void PrepareFlight() override { GetObject().SetLocalPosition(_startPos); }
    float ArrivalScale() const override { return 1; }
    Routine CoDropCargo() override;
    Vec2 ConeDrop() const override { return {-4, -2}; }
};
