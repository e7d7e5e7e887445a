#pragma once

#include "engine/scene/Component.h"

class Customer;
class ParticleSystem;
class SpriteRenderer;
class WorldLabel;

/// The base of what a satisfied customer leaves behind: it flies to the HUD's goal, in engine time, and then goes.
class CustomerReaction : public Component {
public:
    static void Describe(Schema<CustomerReaction>& schema);

protected:
    /// `step` hears how far the flight has come. Without a HUD there is no flight.
    Routine CoFlyToGoal(Ref<Object> flyer, float seconds, std::function<void(float)> step);
    /// Destroys the object once its trail has faded.
    Routine CoVanish();

private:
    Ref<ParticleSystem> _particleTrail;
};

/// A coin that rises from the counter, flies to the goal and pays its tip on arriving.
class CustomerTipEffect final : public CustomerReaction {
public:
    static void Describe(Schema<CustomerTipEffect>& schema);

    void Init(Ref<Customer> customer, int tipAmount);

private:
    Routine CoShow(Ref<Customer> customer, int tipAmount);

    Ref<SpriteRenderer> _coin;
    Ref<WorldLabel> _tipText;
};

/// A like, or Mr8's mark, that flies to the goal. It counts nothing itself.
class CustomerLikeEffect final : public CustomerReaction {
public:
    static void Describe(Schema<CustomerLikeEffect>& schema);

    void Init(bool mr8);

private:
    Routine CoShow();

    Ref<Object> _likeIcon;
    Ref<Object> _mr8Icon;
};
