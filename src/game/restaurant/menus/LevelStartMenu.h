#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Callback.h"
#include "game/foundation/menus/Menu.h"

class Animator;
class Image;
class Label;
class LevelStartMenuBoost;
class LineLayout;
struct Rig;
class SkeletonGraphic;
class Sprite;

namespace GameConfig {
struct Sublevel;
}

/// The menu before a level: its number, goal, limit and timer, and the boosts that the player may take along. Play
/// takes the chosen boosts for the round; once the menu has moved out, it calls back whoever opened it, which is
/// how a level begins.
class LevelStartMenu final : public Menu<LevelStartMenu> {
public:
    static void Describe(Schema<LevelStartMenu>& schema);

    /// Without a callback, Play takes no boosts and starts nothing: only a level can begin.
    static void Show(Callback<> onCloseCallback = {});

    void PlayButtonHandler();
    void StoreButtonHandler();
    /// Plays, as the button does.
    void OnBackPressed() override { PlayButtonHandler(); }
    void AnimMoveOutHandler() override;

    std::string AdPopsicleReminderPlacement = "AdPopsicleReminder";
    std::string AdIceCreamReminderPlacement = "AdIceCreamReminder";

    void OnStart() override;

private:
    void Setup(Callback<> onCloseCallback);
    void ShowHeader();
    void ShowGoals(const GameConfig::Sublevel& sublevel);
    void SetUpBoosts();
    void ShowSpicyLook(const GameConfig::Sublevel& sublevel);
    void StartLevel();
    void StartLevelWithNoBoosts();
    void CloseMenu();

    Ref<Label> _headerText;
    Ref<LineLayout> _goalsLayoutGroup;
    Ref<Image> _goalIcon;
    Ref<Label> _goalAmountText;
    Ref<Object> _limitRoot;
    Ref<Image> _limitIcon;
    Ref<Label> _limitText;
    Ref<Object> _timerRoot;
    Ref<Label> _timerText;
    std::vector<Ref<LevelStartMenuBoost>> _boosts;
    Ref<SkeletonGraphic> _presentationCharacter;
    std::vector<Asset<Rig>> _characters;
    Ref<Animator> _presentationCharacterAnimator;
    std::vector<Ref<Object>> _spicyRoots;
    Ref<Image> _backgroundImage;
    Ref<Image> _levelNumHolderImage;
    Ref<Object> _storeButton;
    Asset<Sprite> _coinGoalIcon;
    Asset<Sprite> _dishesGoalIcon;
    Asset<Sprite> _likesGoalIcon;
    Asset<Sprite> _noTrashLimitIcon;
    Asset<Sprite> _noLostCustomersLimitIcon;
    Asset<Sprite> _noOvercookLimitIcon;

    bool _timedLevelShowTimeFreeze = false;
    bool _hasPlayed = false;
    Callback<> _onCloseCallback;
};
