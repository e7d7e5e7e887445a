#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Template.h"
#include "game/foundation/menus/Menu.h"

#include <vector>

class Label;
class LevelSelectNodeBase;
class LevelSelectNodeBonusLevel;
class LevelSelectNodeLevel;
class LevelSelectNodePet;
class ScrollView;

namespace GameConfig {
struct House;
}
namespace PlayerData {
struct HouseData;
}

/// One house's levels as a path to scroll along: for each restaurant its theme, then its levels, with the bonus
/// levels, crates and pets after the level where each lies. Opened after a round, it scrolls to the level that
/// matters, flies the star won there to the next crate or theme, and shows the coins won; during that, input is
/// locked. A tap on a node raises that node's event on the sanctuary's hub.
///
/// Asked to replay, it starts the player's current level as the sanctuary's Play button does, and closes.
class LevelSelectMenu final : public Menu<LevelSelectMenu> {
public:
    /// How far below the top of the view the level of interest comes to rest, in canvas units.
    static constexpr float WarpOffset = 350;
    static constexpr float TopBarSeconds = 0.5f;
    static constexpr float CurrencyAwardSeconds = 2;
    static constexpr float AfterStarSeconds = 0.25f;
    static constexpr float FirstUnlockDelay = 0.5f;
    static constexpr float UnlockStagger = 0.12f;
    static constexpr float AfterUnlockSeconds = 2;
    /// The recurring event's currency flies at this speed, in world units a second, from half a unit left of the level.
    static constexpr float SpillSpeed = 22;
    static constexpr float SpillOffsetX = -0.5f;
    static constexpr float SpillPunchSeconds = 0.75f;
    static constexpr float SpillStepSeconds = 0.5f;
    static constexpr float AfterSpillSeconds = 0.6f;
    /// Where the spilt currency goes: an object of this name in any scene.
    static constexpr const char* RecurringEventButtonName = "RecurringEventButton";

    static void Describe(Schema<LevelSelectMenu>& schema);

    /// For the house of the round. Raises the crate tutorial when `lastCrate` is set.
    static void Show(bool suppressLetterPopup = false, bool lastCrate = false, std::string crateHouseId = {},
                     std::string crateName = {});
    /// For that house, whatever the round's.
    static void ShowHouse(int houseNumber);

    void Setup(int houseNumber, bool lastCrate, const std::string& crateHouseId, const std::string& crateName);
    /// The first milestone, a crate or a theme, from this node on, the node itself included; null when none follows.
    Ref<LevelSelectNodeBase> GetNextMilestoneNode(const LevelSelectNodeBase& start) const;
    /// Sends a flying star from the level toward the target; without a target it warns and sends nothing.
    void DeliverStarToNode(LevelSelectNodeLevel& source, Ref<LevelSelectNodeBase> target);

    void OnBackPressed() override;
    void AnimMoveOutHandler() override;
    void OnDestroy() override;

    const std::vector<Ref<LevelSelectNodeBase>>& BaseNodes() const { return _baseNodes; }
    const std::vector<Ref<LevelSelectNodeLevel>>& LevelNodes() const { return _levelNodes; }
    /// Null outside the house's levels.
    Ref<LevelSelectNodeLevel> LevelNode(int houseLevelIndex) const;

    Routine CoAnimateMultipleNodesUnlocking(int firstLevelIndex, int count);
    /// The pet's rescue from its node: the trapped pet's pop-up, its narration, then the rescued pet's menu, which
    /// this menu leaves open as it goes.
    Routine CoRescuePet(Ref<LevelSelectNodePet> node);
    /// Does nothing.
    void ShowFirstNewlyAvailableLevelNode() {}

private:
    void CreateNodes();
    template <class Node>
    Ref<Node> CreateNode(const Template& prefab, std::string name);
    /// The house-wide index of the round's level; -1 when the round is in another house.
    int RoundLevelIndex() const;
    int WarpTargetIndex();
    void StartReplay();
    void ScrollToNode(const LevelSelectNodeLevel& node);
    static void LockInput(bool locked);

    Routine CoMenuOpenedSequence();
    Routine CoWarpToCurrentLevel();
    Routine CoAnimateCurrencyAwarded();
    Routine CoAnimateStarAwarded(Ref<LevelSelectNodeLevel> source, Ref<LevelSelectNodeBase> target);
    /// The recurring event's currency won in the round flies, piece by piece, from the level to the event's button.
    Routine DoReccuringEventSpill();
    /// Offers the prizes the event has earned, with input unlocked meanwhile.
    Routine DoRecurringEventAward();

    Ref<Label> _headerText;
    Ref<Label> _descriptionText;
    Ref<Object> _nodesRoot;
    Ref<ScrollView> _nodesScrollRect;
    Ref<Object> _nodesContentPanel;
    Ref<Object> _flyingStarRoot;
    Ref<Object> _topUIRoot;
    Template _levelNodePrefab;
    Template _bonusLevelNodePrefab;
    Template _themeNodePrefab;
    Template _crateNodePrefab;
    Template _petNodePrefab;
    Template _flyingStarPrefab;
    Template _recurringEventFlyingItem;

    const GameConfig::House* _houseConfig = nullptr;
    PlayerData::HouseData* _houseData = nullptr;
    std::vector<Ref<LevelSelectNodeBase>> _baseNodes;
    std::vector<Ref<LevelSelectNodeLevel>> _levelNodes;
    std::vector<Ref<LevelSelectNodePet>> _petNodes;
    std::vector<Ref<LevelSelectNodeBonusLevel>> _bonusLevelNodes;
    Ref<Object> _starInstance;
    RoutineHandle _openingSequence;
    Tween _topUIVisibilityTweener;
    Vec3 _topUIVisiblePos{0};
    Vec3 _topUIHiddenPos{0};
    bool _topUIPlaced = false;
};
