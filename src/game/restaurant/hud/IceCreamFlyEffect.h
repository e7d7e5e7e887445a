#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

class Customer;
class Image;
class ParticleSystem;

/// The ice cream that the HUD sends from its button to a customer's bubble, trailing sparkles. It reaches the bubble as
/// the customer's patience refills, and goes back to its pool when the sparkles have faded.
class IceCreamFlyEffect final : public Component {
public:
    /// Seconds from the button to the bubble.
    static constexpr float Duration = 0.75f;

    static void Describe(Schema<IceCreamFlyEffect>& schema);

    /// Positions are in the HUD's world; the flight waits `delay` seconds before it sets off.
    void Setup(Customer& customer, Vec3 start, Vec3 end, float delay);

    void OnUpdate() override;

private:
    void Arrive();

    Ref<Image> _iceCreamImage;
    Ref<ParticleSystem> _particles;

    Ref<Customer> _customer;
    Vec3 _start{0};
    Vec3 _end{0};
    float _delay = 0;
    Time::Ticks _age = 0;
    float _spinRate = 0;
    bool _isFlying = false;
    bool _hasArrived = false;
};
