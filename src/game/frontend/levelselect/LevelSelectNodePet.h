#pragma once

#include "engine/core/Callback.h"
#include "game/frontend/levelselect/LevelSelectNodeBase.h"

class Image;
class SkeletonGraphic;
struct StoryClueInfo;

namespace GameConfig {
struct Pet;
} // namespace GameConfig
namespace PlayerData {
struct PetData;
}

/// A pet to rescue, at the level whose star count frees it: sad while it waits, with its story clue beside it, and
/// happy with a tick once it is home.
///
/// A node can also stand on its own in a scene, naming its house and location, for the pop-ups that show a pet.
class LevelSelectNodePet final : public LevelSelectNodeBase {
public:
    static constexpr const char* CollectedAnimation = "Idle";
    static constexpr const char* WaitingAnimation = "PopupIdleSad";

    static void Describe(Schema<LevelSelectNodePet>& schema);

    /// The location is the pet's count of stars.
    void Setup(int location, bool isNextToBeRescued);
    void PrepareToBeRescued();
    /// Opens the trapped pet's pop-up in rescue mode; the callback runs once the rescue has played.
    void RescuePet(Callback<> onRescued);

    LevelSelectNodeType NodeType() const override { return LevelSelectNodeType::Pet; }
    /// The house of `Init`, else the one the scene names; null when unknown.
    const GameConfig::House* HouseConfig() const override;
    int LocationNum() const { return _locationNum; }
    bool IsNextToBeRescued() const { return _isNextToBeRescued; }
    /// The house's pet for that count; null without one.
    const GameConfig::Pet* PetConfig() const;
    /// Null until `Init` has found it.
    PlayerData::PetData* GetPetData() const { return _petData; }
    /// Empty without a pet.
    std::string Id() const;
    bool HasClue() const;
    /// The clue's art; null when there is none.
    const StoryClueInfo* StoryClue() const { return _storyClue; }

protected:
    void InitNode() override;
    void HandleClick() override;

private:
    void Loop(const char* animation);

    Ref<SkeletonGraphic> _petSpine;
    Ref<Image> _clueSprite;
    Ref<Object> _exclamationMark;
    Ref<Object> _checkMark;

    std::string _houseId;
    int _locationNum = 0;
    bool _isNextToBeRescued = false;
    PlayerData::PetData* _petData = nullptr;
    const StoryClueInfo* _storyClue = nullptr;
    Callback<> _petRescueCallback;
};
