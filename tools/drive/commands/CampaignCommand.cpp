#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/TutorialFollower.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/Profile.h"
#include "game/progression/daily/DailyRewardsButton.h"
#include "game/progression/tasks/Task.h"
#include "game/progression/tasks/TaskButton.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tasks/TaskSystemMenu.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/worldmap/WorldMap.h"

#include <fmt/core.h>

namespace {

/// What a player taps to go on from whatever a screen puts in front of them, most urgent first. Each is the way on
/// that gives nothing up: the win menu's collect, a retry after a loss, the first style of a renovation.
constexpr const char* WaysOn[] = {
    "GDPR_PopUp/Accept",
    "IntroVideo/Touch",
    "LevelWinMenu/Accept",
    "LevelFailMenu/Replay",
    "LevelFailMenu/Back",
    "LevelFailReasonMenu/Close",
    "NewFoodUnlockedPopUp/Continue",
    "NewBoosterPopUp/Okay",
    "TaskRewardMenu/Okay",
    "PetRescueMenu/Sanctuary",
    "PetRescueMenu/Dismiss",
    "PetRescueMenu/Adopt",
    "HomeOptionsMenu/Accept",
    "NewHomePopup/Continue",
    "EndOfContentPopUp/Collect",
    // Asked to rate the game, the campaign's player would rather play on.
    "RatingPromptHavingFunMenu/Panel/Close",
    "RatingPromptWantMoreMenu/Panel/Close",
    "RatingPromptSorryMenu/Panel/Close",
    "GenericInfoPopUp/Okay",
    "ChooseTutorialCharMenu/Choose/Janet",
    "ChooseTutorialCharMenu/Sure/Board/Yes",
    "ChooseTutorialCharMenu/PartnerMessage/Continue",
    "ChooseTutorialCharMenu/Nickname/Board/Enter",
    "ChooseTutorialCharMenu/NicknameMessage/Continue",
    "SanctuaryWelcomePopUp/Okay",
    // The pets' daily meal, and its bowl, which any tap collects.
    "DailyRewards/Panel/Page/Feed",
    "DailyRewards/Panel/Reveal",
    "DailyRewards/Panel/Reveal",
    "Narration/Dialog/Bubble",
    // An alert's second button is the one that stays, as after the back key on the title: "Quit?" "No".
    "AlertPop/Alert/Panel/Buttons/Second",
    "AlertPop/Alert/Panel/Buttons/First",
};

/// The longest that the campaign waits with nothing to tap before it gives up.
constexpr float Patience = 180;

bool TapIfReachable(Driver& driver, std::string_view name) {
    const Sight::Reach reach = Sight::FindReach(name);
    if (!reach.point) {
        return false;
    }
    fmt::print("  campaign: tap {}\n", name);
    driver.hands.Tap(*reach.point);
    return true;
}

/// Taps the first way on that is in reach.
bool GoOn(Driver& driver) {
    return std::ranges::any_of(WaysOn, [&](const char* way) { return TapIfReachable(driver, way); });
}

/// The cheapest open task in the menu that the stars on its counter pay for.
Ref<TaskButton> AffordableRow() {
    const Ref<TaskSystemMenu> menu = TaskSystemMenu::Instance();
    const Ref<Label> stars = menu ? menu->GetObject().Find("Panel/Stars/Label")->GetComponent<Label>() : nullptr;
    const int balance = stars ? Strings::TryParseInt(stars->Text()).value_or(0) : 0;
    Ref<TaskButton> cheapest;
    int cheapestCost = balance + 1;
    for (const Ref<TaskButton>& row : Scenes::FindComponents<TaskButton>()) {
        const Ref<Label> price = row->GetObject().Find("Price/Label")->GetComponent<Label>();
        const int cost = Strings::TryParseInt(price->Text()).value_or(cheapestCost);
        if (cost < cheapestCost && Sight::ReachOf(row->GetObject()).point) {
            cheapest = row;
            cheapestCost = cost;
        }
    }
    return cheapest;
}

/// A player in the sanctuary, who buys what the stars pay for and otherwise plays on.
class Visitor {
public:
    /// Without `playOn` it only buys.
    bool Act(Driver& driver, bool playOn) {
        const int stars = TaskSystem::Instance()->GetNumStarsAvailable();
        if (TaskSystemMenu::Instance()) {
            // A purchase that left the stars as they were was refused; trying it again would change nothing.
            const Ref<TaskButton> row = AffordableRow();
            if (row && !(row->GetObject().Name() == _lastBought && stars == _starsBeforeLastBuy)) {
                fmt::print("  campaign: buy {}\n", row->GetObject().Name());
                _lastBought = row->GetObject().Name();
                _starsBeforeLastBuy = stars;
                driver.hands.Tap(*Sight::ReachOf(row->GetObject()).point);
                return true;
            }
            // The menu offers nothing that these stars buy; it is not worth opening again until they change.
            _starsWithNothingToBuy = stars;
            return TapIfReachable(driver, "TaskSystemMenu/Close");
        }
        // The pets are fed whenever their meal is ready, or they go hungry and die one by one.
        const Ref<DailyRewardsButton> meal = Scenes::FindComponent<DailyRewardsButton>();
        if (meal && meal->GetState() == DailyRewardsButton::State::Collectable &&
            TapIfReachable(driver, "DailyRewardsButton/Button")) {
            return true;
        }
        if (stars != _starsWithNothingToBuy && TaskSystem::Instance()->AnyTasksCompletable() &&
            TapIfReachable(driver, "TasksButton/Button")) {
            return true;
        }
        return playOn && TapIfReachable(driver, "SanctuaryUI/Play");
    }

    /// Whether the stars still buy something that has not been refused.
    bool CanBuy() const {
        const Ref<TaskSystem> tasks = TaskSystem::Instance();
        return tasks && tasks->AnyTasksCompletable() && tasks->GetNumStarsAvailable() != _starsWithNothingToBuy;
    }

private:
    int _starsWithNothingToBuy = -1;
    std::string _lastBought;
    int _starsBeforeLastBuy = -1;
};

/// Once Play has been pressed: what stands over a start menu, such as a new player's first menu, is answered first.
bool IsLevelBeingPlayed() {
    const Ref<Restaurant> restaurant = Scenes::FindComponent<Restaurant>();
    const Ref<RestaurantLevelRunner> runner =
        restaurant && restaurant->HasStarted() ? restaurant->LevelRunner() : nullptr;
    return runner && !runner->IsWon() && runner->FailType() == LevelFailType::None;
}

int LevelsWon() {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    return profile ? profile->LevelIndex() : 0;
}

/// Taps the ways on until nothing has asked for a tap for a few seconds.
void AnswerWhatIsShown(Driver& driver) {
    constexpr float Quiet = 5;
    Time::Ticks quietSince = Time::NowTicks();
    while (Time::Since(quietSince) < Time::ToTicks(Quiet)) {
        const std::optional<TutorialFollower::Tap> line = TutorialFollower::LineToGoOnFrom();
        if (line) {
            fmt::print("  campaign: {}\n", line->what);
            driver.hands.Tap(line->point);
        }
        if (line || GoOn(driver)) {
            quietSince = Time::NowTicks();
            driver.Wait(0.5f);
        } else {
            driver.Step();
        }
    }
}

void PlayCampaign(Driver& driver, Arguments& arguments) {
    const int target = int(arguments.Number());
    const std::string stop = arguments.IsEmpty() ? "" : arguments.Word();
    Time::Ticks idleSince = Time::NowTicks();
    Visitor visitor;
    // Once the levels are won, what their stars buy is bought too, and what that shows is answered.
    const auto goOn = [&] { return LevelsWon() < target || visitor.CanBuy() || TaskSystemMenu::Instance(); };
    while (goOn()) {
        if (!stop.empty() && Sight::Find(stop)) {
            fmt::print("  campaign: {} is in sight\n", stop);
            return;
        }
        // What is shown over a level, such as the first menu of a new player, is answered before the cooking.
        bool acted = GoOn(driver);
        if (!acted && IsLevelBeingPlayed()) {
            Command::RunLine(driver, "cook");
            // A cook that comes back from a level still being played got nowhere, and does not keep the campaign
            // from giving up.
            acted = !IsLevelBeingPlayed();
        }
        // A running tutorial holds back every tap but the one it asks for.
        for (const auto& wanted : {TutorialFollower::LineToGoOnFrom, TutorialFollower::RingedObject}) {
            if (acted) {
                break;
            }
            if (const std::optional<TutorialFollower::Tap> tap = wanted()) {
                fmt::print("  campaign: {}\n", tap->what);
                driver.hands.Tap(tap->point);
                acted = true;
            }
        }
        // A player who is being shown round waits for the tutorial, rather than going shopping or off to cook.
        if (!acted && Sanctuary::Instance() && !TutorialFollower::ShowsTheWay()) {
            acted = visitor.Act(driver, LevelsWon() < target);
        }
        // On the world map, a player with stars to spend goes to the sanctuary first; otherwise the note of the next
        // level starts it.
        if (!acted && Scenes::FindComponent<WorldMap>() && !TutorialFollower::ShowsTheWay()) {
            const bool toSanctuary = visitor.CanBuy() || LevelsWon() >= target;
            acted = TapIfReachable(driver, toSanctuary ? "Map/Sanctuary/Button" : "Map/Level");
        }
        if (!acted) {
            acted = TapIfReachable(driver, "LevelStartMenu/Play") || TapIfReachable(driver, "MainMenu/Buttons/Play");
        }
        if (acted) {
            idleSince = Time::NowTicks();
            driver.Wait(0.5f);
        } else if (Time::Since(idleSince) > Time::ToTicks(Patience)) {
            throw DriveError("campaign: stuck at level {} with nothing to tap, on this screen:\n{}", LevelsWon() + 1,
                             Sight::Tree());
        } else {
            driver.Step();
        }
    }
    AnswerWhatIsShown(driver);
    fmt::print("  campaign: {} levels won, {} stars left\n", LevelsWon(),
               TaskSystem::Instance()->GetNumStarsAvailable());
}

const Command
    campaign("campaign LEVEL [NAME]",
             "Play on by taps alone, doing as the tutorials say, cooking levels, feeding the pets and buying "
             "tasks in the sanctuary, going on from the world map when it is on, until LEVEL levels are won, or "
             "until NAME is in sight",
             PlayCampaign);

} // namespace
