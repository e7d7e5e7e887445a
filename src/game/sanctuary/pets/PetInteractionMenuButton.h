#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "game/data/save/PetInteractionData.h"

class Image;
class Label;
class SanctuaryPet;
class Sprite;

namespace GameConfig {
struct PetInteraction;
}

namespace PlayerData {
struct HouseData;
}

/// One button of the pet menu, for one kind of interaction. It shows whether the pet can be played with in that way
/// now, how long it still needs to recharge, or that the pet does not offer it, and counts down while it recharges.
class PetInteractionMenuButton final : public Component {
public:
    using InteractionType = PlayerData::PetInteractionData::InteractionType;

    static void Describe(Schema<PetInteractionMenuButton>& schema);

    /// Shows this pet, and listens to it alone.
    void Setup(SanctuaryPet& pet);
    void ButtonSelected();
    /// Stops listening to the pet, when it listens.
    void UnregisterPetEvents();
    void MenuClosing() { UnregisterPetEvents(); }

    InteractionType GetInteractionType() const { return _interactionType; }

private:
    void OnUpdate() override;
    void OnDestroy() override { UnregisterPetEvents(); }
    void InteractionStateChanged(SanctuaryPet& pet, InteractionType type);
    void Refresh();
    void ShowAvailable();
    void ShowRecharging();
    void ShowSprite(const Asset<Sprite>& sprite);

    InteractionType _interactionType = InteractionType::Basic;
    Ref<Label> _text;
    Ref<Image> _buttonImage;
    Asset<Sprite> _buttonDisabledSprite;

    Ref<SanctuaryPet> _pet;
    Asset<Sprite> _buttonEnabledSprite;
    PlayerData::HouseData* _houseData = nullptr;
    PlayerData::PetInteractionData* _interactionData = nullptr;
    const GameConfig::PetInteraction* _interactionConfig = nullptr;
    std::string _localizedInteractionName;
    int _rechargeTime = 0;
    Time::Ticks _lastRechargeUpdateTime = 0;
    bool _arePetEventsRegistered = false;
};
