#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

class Animator;

namespace GameConfig {
struct House;
}
namespace PlayerData {
struct HouseData;
}

/// One stop on the level-select path: a theme, a level, a bonus level, a crate or a pet. The menu makes it from its
/// template, hands it the house's configuration and the player's record of that house, and the node fills itself from
/// them. A tap raises the node's own event on the sanctuary's hub; what follows is up to whoever listens.
///
/// The configuration and the record belong to the configuration and the save, and outlive the menu.
class LevelSelectNodeBase : public Component, public PointerClickHandler {
public:
    enum class LevelSelectNodeType { Level, Theme, Crate, Pet };

    /// Sets both and fills the node.
    void Init(const GameConfig::House& houseConfig, PlayerData::HouseData& houseData);
    void PrepareForStar() { HandlePrepareForStar(); }
    void ReceiveStar() { HandleReceiveStar(); }

    /// Null until `Init`.
    virtual const GameConfig::House* HouseConfig() const { return _houseConfig; }
    PlayerData::HouseData* GetHouseData() const { return _houseData; }

    void OnPointerClick(const PointerEvent& event) override;
    virtual LevelSelectNodeType NodeType() const = 0;

protected:
    virtual void InitNode() {}
    virtual void HandlePrepareForStar() {}
    virtual void HandleReceiveStar() {}
    virtual void HandleClick() = 0;

    /// Nothing without an animator.
    static void PlayAnimatorState(const Ref<Animator>& animator, std::string_view state);
    /// The two steps by which a level's node turns from locked to open.
    static void PrepareToShowAsAvailable(const Ref<Animator>& animator);
    static void ShowAsAvailable(const Ref<Animator>& animator);

private:
    const GameConfig::House* _houseConfig = nullptr;
    PlayerData::HouseData* _houseData = nullptr;
};
