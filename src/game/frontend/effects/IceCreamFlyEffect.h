#pragma once

#include "engine/scene/Component.h"

class Customer;
class Image;
class ParticleSystem;

/// An ice cream that flies to a customer, spinning as it goes, and cheers them up when it lands. It lives in a pool
/// and goes back to it by deactivating itself.
class IceCreamFlyEffect final : public Component {
public:
    static void Describe(Schema<IceCreamFlyEffect>& schema);

    static constexpr float Duration = 0.75f;

    void Setup(Customer& customer, Vec3 start, Vec3 end, float startDelay);

    void OnUpdate() override;
    void OnDestroy() override;

private:
    void StartMove();
    void Arrive();

    Ref<Image> _iceCreamImage;
    Ref<ParticleSystem> _particleSystem;

    Ref<Customer> _customer;
    Vec3 _start{0};
    Vec3 _end{0};
    double _startTime = 0;
    float _rotationSpeed = 0;
    bool _isMoving = false;
    bool _hasArrived = false;
};
