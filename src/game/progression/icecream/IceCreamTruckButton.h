#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class Sprite;

/// A small button with the ice-cream truck: a lock until the player's level reaches the truck, and then the truck with
/// the time left until its next delivery, counted on the device's clock.
class IceCreamTruckButton final : public Component {
public:
    static void Describe(Schema<IceCreamTruckButton>& schema);

    /// "H:MM:SS".
    static std::string FormatRemaining(TimeSpan remaining);

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Image> _icon;
    Asset<Sprite> _lockedIcon;
    Asset<Sprite> _truckIcon;
    Ref<Label> _timerText;
    DateTime _localRefreshTime;
};
