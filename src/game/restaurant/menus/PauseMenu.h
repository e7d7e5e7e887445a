#pragma once

#include "game/foundation/menus/Menu.h"

class PauseMenuBoost;
class RestaurantUI;
class TimeSource;

/// Holds the level while the player rests, offers the boosts again, and leads to the options or out of the level.
/// The boosts newly chosen are taken when it closes, and the level goes on once it has moved out.
class PauseMenu final : public Menu<PauseMenu> {
public:
    static void Describe(Schema<PauseMenu>& schema);

    static void Show(Ref<TimeSource> timeSource, int timeLeft, Ref<RestaurantUI> restaurantUI);
    /// From the quit question: the level ends, and closing takes no boosts.
    static void QuitConfirmed();

    void SelectContinueButton() { OnBackPressed(); }
    void SelectOptionsButton();
    void SelectBackToMapButton();
    void OnBackPressed() override;
    void AnimMoveOutHandler() override;

    void OnStart() override;

private:
    /// Puts the panel away while the question whether to leave stands in front of it.
    Routine CoStepAsideForTheQuestion();
    void Init(Ref<TimeSource> timeSource, int timeLeft, Ref<RestaurantUI> restaurantUI);
    void SetupBoosts();
    void TakeChosenBoosts();

    std::vector<Ref<PauseMenuBoost>> _boosts;
    Ref<Object> _optionsButton;

    Ref<TimeSource> _timeSource;
    bool _returningToFamilyPlanner = false;
    bool _isTimed = false;
    Ref<RestaurantUI> _restaurantUI;
};

/// Asks whether to leave the level, which costs a life unless lives are unlimited just now.
class ConfirmQuitMenu final : public Menu<ConfirmQuitMenu> {
public:
    static void Describe(Schema<ConfirmQuitMenu>& schema);

    static void Show();

    void SelectOkButton();
    void SelectCloseButton() { OnBackPressed(); }
    void OnBackPressed() override;

private:
    void Setup();

    Ref<Object> _normalRoot;
    Ref<Object> _infiniteLivesRoot;
    bool _hasQuit = false;
};
