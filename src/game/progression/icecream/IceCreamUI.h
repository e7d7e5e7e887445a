#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class HoverEffect;
class Image;
class Label;
class TextValueUpdater;

namespace GameConfig {
struct IceCreamTruckData;
}

enum class IceCreamTruckEvent;

/// The sanctuary HUD's ice-cream truck: locked until the player's level reaches the truck, then a countdown to the
/// next delivery, and ready once it is due. Its counter shows the ice creams held against what the truck's level lets
/// the player keep, and counts up as delivered cones fly into it. It also holds the rules that decide how many ice
/// creams a delivery brings, which the drones and the truck's pop-up share.
class IceCreamUI final : public Component {
public:
    enum class IceCreamState { Locked, Countdown, Ready };

    static constexpr const char* IceCreamItem = "Boost_IceCream";
    static constexpr const char* TruckItem = "IceCreamTruck";
    /// How long the truck takes between deliveries.
    static constexpr int HoursBetweenDeliveries = 4;

    static void Describe(Schema<IceCreamUI>& schema);

    static Ref<IceCreamUI> Instance() { return _instance; }

    /// The truck's configuration, or null without one.
    static const GameConfig::IceCreamTruckData* Config();
    static bool IsFeatureUnlocked();
    /// The "IceCreamTruck" quantity kept within the configured upgrade levels.
    static int GetUpgradeLevel();
    static int GetQuantity();
    static int GetMaxQuantity();
    static int GetDeliveryAmount();
    /// What a delivery brings: its amount, but never more than there is room for.
    static int GetQuantityToAwardOnDroneDelivery();
    /// The truck is due, and no hand-over of a delivery is under way.
    static bool CanHandOver();
    /// Marks a hand-over as under way; false, with nothing changed, unless one may start.
    static bool BeginHandOver();
    /// Starts the wait for the next delivery, with its reminder, and ends the hand-over.
    static void EndHandOver();
    /// Ends a hand-over that gave nothing, leaving the delivery due, and the counter showing what is held.
    static void AbandonHandOver();

    IceCreamState State() const { return _state; }
    int ExpectedCones() const { return _expectedCones; }
    void SetExpectedCones(int cones) { _expectedCones = cones; }
    /// Where cones fly to, in the HUD's world.
    Vec2 ConeTarget() const;
    /// The countdown's text while it shows, else empty.
    std::string GetDisplayTime() const;

    void SelectIceCreamButton();
    void SelectDroneButton();
    /// Cones that have reached the counter.
    void GiveIceCream(int cones);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetState(IceCreamState state);
    void RefreshLook();
    void RefreshQuantity();
    void HandleIceCreamTruckEvent(IceCreamTruckEvent event);
    void DeliverFromWidget(int cones);
    void ForgetDrop();

    static inline Ref<IceCreamUI> _instance;
    static inline UntilReset<bool> _handOverRunning{false};

    Ref<Object> _buttonRoot;
    Ref<TextValueUpdater> _quantityText;
    Ref<Image> _quantityMeterFill;
    Ref<Object> _lockedRoot;
    Ref<Label> _lockText;
    Ref<Object> _countdownRoot;
    Ref<Label> _countdownText;
    Ref<HoverEffect> _hoverTimerEffect;
    Ref<Object> _iceCreamSpawnPoint;
    Template _collectableConePrefab;

    IceCreamState _state = IceCreamState::Locked;
    int _expectedCones = 0;
    bool _isGivingIceCream = false;
    Vec3 _timerDefaultPos{0};
};
