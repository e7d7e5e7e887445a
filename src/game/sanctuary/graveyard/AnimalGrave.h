#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <string>

class Image;
class Label;

namespace PlayerData {
struct PetData;
}

/// One grave of the graveyard screen: the pet's name on the stone, its ghost waiting above it, and now and then a
/// shovel or a lantern beside it. Bringing the pet back lets the ghost rise and fade.
class AnimalGrave final : public Component {
public:
    /// A shovel or a lantern shows when a draw from [0, 1) lies above this.
    static constexpr float DecorationThreshold = 0.7f;
    static constexpr float ResurrectSeconds = 2;
    /// How far the ghost rises as it fades.
    static constexpr float GhostRise = 30;

    static void Describe(Schema<AnimalGrave>& schema);

    /// The record stays valid while the save does.
    void Init(PlayerData::PetData& pet, Asset<Sprite> ghost);
    /// Does nothing, and calls nothing, for a grave that was already resurrected.
    void Resurrect(Callback<> onComplete = {});

    const std::string& PetId() const { return _petId; }
    bool IsResurrected() const { return _isResurrected; }

private:
    Ref<Label> _petName;
    Ref<Image> _petImage;
    Ref<Object> _shovelRoot;
    Ref<Object> _lanternRoot;
    PlayerData::PetData* _petData = nullptr;
    std::string _petId;
    bool _isResurrected = false;
};
