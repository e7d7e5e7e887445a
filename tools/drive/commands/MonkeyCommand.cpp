#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/TutorialFollower.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"

#include <fmt/core.h>

namespace {

/// The shapes of screen a device may turn to or a window be dragged to: 16:9, 20:9, 4:3 and a small one.
constexpr Int2 ScreenSizes[] = {{1280, 720}, {1920, 1080}, {1600, 720}, {1024, 768}, {640, 480}};

/// Statuses of a back end in trouble: too many calls, its own fault, no gateway, unavailable, and a full disk.
constexpr int FailingStatuses[] = {429, 500, 502, 503, 507};

/// The slowest that an answer comes.
constexpr float LongestDelay = 20;

/// How long after the monkey a level must be under way.
constexpr float PatienceToStart = 900;

/// What may be shown in front of a level's start menu and waits for a tap: a new player's first menu, and what a
/// level brings with it.
constexpr const char* InFrontOfTheStartMenu[] = {
    "ChooseTutorialCharMenu/Choose/Janet",
    "ChooseTutorialCharMenu/Sure/Board/Yes",
    "ChooseTutorialCharMenu/PartnerMessage/Continue",
    "ChooseTutorialCharMenu/Nickname/Board/Enter",
    "ChooseTutorialCharMenu/NicknameMessage/Continue",
    "NewFoodUnlockedPopUp/Continue",
    "NewBoosterPopUp/Okay",
    "GenericInfoPopUp/Okay",
    "AlertPop/Alert/Panel/Buttons/Second",
};

/// The counts that must never go below zero, and what they are called in a failure.
std::optional<std::string> NegativeBalance() {
    std::vector<std::pair<std::string, int>> balances;
    if (const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance()) {
        balances.insert(balances.end(), {{"chef hats", profile->PremiumMoney()}, {"lives", profile->Lives()}});
        // An item whose uses are not counted holds -1.
        const std::vector<std::string>* boosters =
            StoreItemRepo::IsNotNull() ? StoreItemRepo::Instance()->GetStoreItems("Boosters") : nullptr;
        for (const std::string& id : boosters ? *boosters : std::vector<std::string>()) {
            if (const InventoryItem* item = profile->GetInventoryItem(id); item && item->Quantity < -1) {
                balances.emplace_back(id, item->Quantity);
            }
        }
    }
    if (TaskSystem::IsNotNull()) {
        balances.emplace_back("stars", TaskSystem::Instance()->GetNumStarsAvailable());
    }
    if (const Ref<Restaurant> restaurant = Scenes::FindComponent<Restaurant>()) {
        if (const Ref<RestaurantLevelRunner> runner = restaurant->LevelRunner()) {
            balances.insert(balances.end(),
                            {{"combo coins", runner->ComboCoinsEarned()}, {"coins", restaurant->ComboCoinsWon()}});
        }
    }
    for (const auto& [what, balance] : balances) {
        if (balance < 0) {
            return fmt::format("{} {}", balance, what);
        }
    }
    return std::nullopt;
}

/// A player who taps about without looking, on a device that turns, loses focus and has a poor connection.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : _driver(driver), _random(seed) {}

    /// One gesture or disturbance, and the time that it takes.
    void Act() {
        const int roll = _random.Range(0, 100);
        // The back key and the back end's troubles are rare, since either may well send the player to the title.
        if (roll < 37) {
            TapSomething(1);
        } else if (roll < 53) {
            TapAnywhere(1);
        } else if (roll < 61) {
            _random.Range(0, 2) == 0 ? TapSomething(2) : TapAnywhere(2);
        } else if (roll < 72) {
            Drag();
        } else if (roll < 76) {
            Count("back", "back");
            _driver.hands.Strike(Key::Escape);
        } else if (roll < 80) {
            LoseFocus();
        } else if (roll < 83) {
            Resize(ScreenSizes[_random.Range(0, int(std::size(ScreenSizes)))]);
        } else if (roll < 85) {
            DisturbTheBackEnd();
        } else {
            const float seconds = _random.Range(0.1f, 3.0f);
            Count("waits", fmt::format("wait {:.2f}", seconds));
            _driver.Wait(seconds);
        }
    }

    /// Leaves the device and the back end as they were.
    void Calm() {
        if (_driver.IsRunning()) {
            Resize(_driver.ScreenSize());
            Engine::SetPaused(false);
            Engine::SetFocused(true);
            _driver.GetApplication().GetBackEnd().Line().Repair();
        }
    }

    std::string Counts() const {
        std::string counts;
        for (const auto& [what, count] : _counts) {
            counts += fmt::format("{}{} {}", counts.empty() ? "" : ", ", count, what);
        }
        return counts;
    }

private:
    /// Says what is done, as the driver's own command would where there is one, so that a run can be followed.
    void Count(const char* what, std::string_view done) {
        ++_counts[what];
        fmt::print("  monkey: {}\n", done);
    }

    static std::string Place(Vec2 point) {
        const Vec2 inPicture = Sight::FlipY(point);
        return fmt::format("{:.0f} {:.0f}", inPicture.x, inPicture.y);
    }

    Vec2 AnyPoint() {
        const Int2 size = Screen::Size();
        return {_random.Range(0.0f, float(size.x - 1)), _random.Range(0.0f, float(size.y - 1))};
    }

    /// Somewhere on something that takes taps, whether or not anything covers it.
    std::optional<Vec2> PointOnSomething() {
        const std::vector<Ref<Object>> targets = Sight::Tappable();
        if (targets.empty()) {
            return std::nullopt;
        }
        Object& target = *targets[_random.Range(0, int(targets.size()))];
        if (const std::optional<Vec2> point = Sight::ReachOf(target).point) {
            return point;
        }
        const std::optional<Rect> area = Sight::AreaOf(target);
        return area ? std::optional(area->PointAt({_random.Value(), _random.Value()})) : std::nullopt;
    }

    void TapSomething(int times) {
        if (const std::optional<Vec2> point = PointOnSomething()) {
            Count(times == 1 ? "taps on buttons" : "double taps on buttons", Taps(*point, times));
            TapAt(*point, times);
        } else {
            TapAnywhere(times);
        }
    }

    void TapAnywhere(int times) {
        const Vec2 point = AnyPoint();
        Count(times == 1 ? "taps" : "double taps", Taps(point, times));
        TapAt(point, times);
    }

    static std::string Taps(Vec2 point, int times) {
        return fmt::format("tap {}{}", Place(point), times == 1 ? "" : " (twice)");
    }

    void TapAt(Vec2 point, int times) {
        for (int i = 0; i < times; ++i) {
            _driver.hands.Tap(point);
        }
    }

    void Drag() {
        const Vec2 from = _random.Range(0, 2) == 0 ? PointOnSomething().value_or(AnyPoint()) : AnyPoint();
        const Vec2 to = AnyPoint();
        const int frames = _random.Range(2, 40);
        Count("drags", fmt::format("drag {} {} {:.2f}", Place(from), Place(to), frames * Driver::FrameSeconds));
        _driver.hands.Drag(from, to, frames);
    }

    /// Another window in front, or the game sent to the background, and back again.
    void LoseFocus() {
        const bool minimised = _random.Range(0, 3) == 0;
        const float seconds = _random.Range(0.1f, 5.0f);
        Count(minimised ? "trips to the background" : "focus losses",
              fmt::format("{} for {:.2f} s", minimised ? "in the background" : "out of focus", seconds));
        Engine::SetFocused(false);
        if (minimised) {
            Engine::SetPaused(true);
        }
        _driver.Wait(seconds);
        if (_driver.IsRunning()) {
            Engine::SetPaused(false);
            Engine::SetFocused(true);
        }
    }

    void Resize(Int2 size) {
        if (Screen::Size() != size) {
            Count("resizes", fmt::format("resize to {}x{}", size.x, size.y));
            Screen::Resize(size);
            _driver.Step();
        }
    }

    /// The next few calls come back slow, or fail.
    void DisturbTheBackEnd() {
        ServiceFault fault{.times = _random.Range(1, 4)};
        if (_random.Range(0, 2) == 0) {
            fault.delaySeconds = _random.Range(1.0f, LongestDelay);
            Count("slow answers", fmt::format("slow * {:.2f} ({} calls)", fault.delaySeconds, fault.times));
        } else {
            fault.httpStatus = FailingStatuses[_random.Range(0, int(std::size(FailingStatuses)))];
            Count("failed calls", fmt::format("fail * {} ({} calls)", fault.httpStatus, fault.times));
        }
        _driver.GetApplication().GetBackEnd().Line().Disturb(ServiceLine::AnyCall, fault);
    }

    Driver& _driver;
    Random _random;
    std::map<std::string, int> _counts;
};

void RequireNoNegativeBalance(std::string_view when) {
    if (const std::optional<std::string> negative = NegativeBalance()) {
        throw DriveError("monkey: the player holds {} {}", *negative, when);
    }
}

bool IsLevelUnderWay() {
    const Ref<Restaurant> restaurant = Scenes::FindComponent<Restaurant>();
    return restaurant && restaurant->HasStarted() && restaurant->LevelRunner();
}

bool IsEveryLevelWon() {
    const Ref<PlayerData::Profile> player = PlayerData::Profile::Instance();
    return player && ConfigPlugin::Current() && player->LevelIndex() >= ConfigPlugin::Current()->GetNumLevels();
}

/// With the start menu in sight but out of reach: taps what a tutorial or the first menu of a new player asks for in
/// front of it, and false when nothing asks.
bool AnswerWhatCoversTheStartMenu(Driver& driver) {
    for (const auto& wanted : {TutorialFollower::LineToGoOnFrom, TutorialFollower::RingedObject}) {
        if (const std::optional<TutorialFollower::Tap> tap = wanted()) {
            driver.hands.Tap(tap->point);
            return true;
        }
    }
    for (const char* way : InFrontOfTheStartMenu) {
        if (const std::optional<Vec2> point = Sight::FindReach(way).point) {
            driver.hands.Tap(*point);
            return true;
        }
    }
    return false;
}

/// From wherever the game stands, goes on as a player would until a level's start menu shows, and starts the level.
/// Throws when none can be started.
void StartALevel(Driver& driver) {
    constexpr float Quiet = 10;
    const Time::Ticks start = Time::RealNowTicks();
    Time::Ticks lastAnswer = start;
    // A level that was under way before its start menu showed does not count.
    bool menuShown = false;
    while (Time::RealSince(start) < Time::ToTicks(PatienceToStart)) {
        if (menuShown && IsLevelUnderWay()) {
            fmt::print("  startlevel: level {} is under way\n", PlayerData::Profile::Instance()->LevelIndex() + 1);
            return;
        }
        if (const std::optional<Vec2> play = Sight::FindReach("LevelStartMenu/Play").point) {
            menuShown = true;
            driver.hands.Tap(*play);
            static_cast<void>(driver.StepUntil(IsLevelUnderWay, Driver::DefaultTimeout));
        } else if (const std::optional<Vec2> refill = Sight::FindReach("GetMoreLivesPopUp/Yes").point) {
            // Out of lives, a player buys more with chef hats, or else waits for them.
            driver.hands.Tap(*refill);
            driver.Wait(2);
            if (Sight::Find("GetMoreLivesPopUp")) {
                fmt::print("  startlevel: waits an hour for lives\n");
                driver.AdvanceClock(TimeSpan::FromHours(1));
                driver.hands.Strike(Key::Escape);
            }
        } else if (Sight::Find("LevelStartMenu/Play")) {
            menuShown = true;
            if (AnswerWhatCoversTheStartMenu(driver)) {
                lastAnswer = Time::RealNowTicks();
            } else if (Time::RealSince(lastAnswer) > Time::ToTicks(Quiet)) {
                driver.hands.Strike(Key::Escape);
                lastAnswer = Time::RealNowTicks();
            }
            driver.Wait(0.5f);
        } else {
            try {
                // The campaign stops as soon as the menu shows, before it taps anything on it.
                const int levelsWon =
                    PlayerData::Profile::Instance() ? PlayerData::Profile::Instance()->LevelIndex() : 0;
                if (IsEveryLevelWon()) {
                    // Past the end there is no level to start; the sanctuary and its menus must still answer.
                    for (const char* line : {"campaign {} SettingsButton", "tap SettingsButton", "until OptionsMenu",
                                             "back", "gone OptionsMenu"}) {
                        Command::RunLine(driver, fmt::format(fmt::runtime(line), levelsWon));
                    }
                    fmt::print("  startlevel: every level is won, and the sanctuary answers\n");
                    return;
                }
                Command::RunLine(driver, fmt::format("campaign {} LevelStartMenu/Play", levelsWon + 2));
            } catch (const DriveError& stuck) {
                // What the campaign does not know, such as an open store, a player closes with the back key; the
                // lives that it does not buy are bought above.
                const std::string_view why = stuck.what();
                fmt::print("  startlevel: {}\n", why.substr(0, why.find('\n')));
                // A tutorial that waits for what is gone holds the campaign back, but not a player.
                if (const std::optional<Vec2> way = Sight::FindReach("SanctuaryUI/Play").point) {
                    fmt::print("  startlevel: tap SanctuaryUI/Play\n");
                    driver.hands.Tap(*way);
                } else if (!Sight::Find("GetMoreLivesPopUp")) {
                    fmt::print("  startlevel: back\n");
                    driver.hands.Strike(Key::Escape);
                }
            }
        }
    }
    throw DriveError("No level could be started, on this screen:\n{}", Sight::Tree());
}

void RunMonkey(Driver& driver, Arguments& arguments) {
    const float seconds = arguments.Number();
    arguments.ExpectEnd();
    Monkey monkey(driver, driver.Seed());
    driver.AllowRefusals();
    Time::Ticks played = 0;
    int relaunches = 0;
    while (played < Time::ToTicks(seconds)) {
        const Time::Ticks before = Time::RealNowTicks();
        try {
            monkey.Act();
        } catch (const DriveError&) {
            // A player may quit the game from its own menu, and then starts it again.
            if (driver.IsRunning()) {
                throw;
            }
        }
        if (!driver.IsRunning()) {
            fmt::print("  monkey: the game was quit, and is started again\n");
            ++relaunches;
            driver.Relaunch();
            continue;
        }
        played += std::max<Time::Ticks>(0, Time::RealSince(before));
        RequireNoNegativeBalance("during the monkey");
        if (driver.UnexpectedErrorCount() > 0) {
            throw DriveError("monkey: the game logged an unexpected error after {:.0f} s", Time::ToSeconds(played));
        }
    }
    monkey.Calm();
    // What was turned down before the calm may be held up behind a slow answer.
    driver.Wait(LongestDelay + 1);
    driver.AllowRefusals(false);
    fmt::print("  monkey: {:.0f} s: {}; {} relaunches\n", Time::ToSeconds(played), monkey.Counts(), relaunches);
    StartALevel(driver);
    RequireNoNegativeBalance("after the monkey");
}

void RunStartALevel(Driver& driver, Arguments& arguments) {
    arguments.ExpectEnd();
    StartALevel(driver);
}

const Command monkey("monkey SECONDS",
                     "Tap, double-tap, drag, press back, lose focus and resize at random, from the seed, for that many "
                     "seconds while the back end is now and then slow or failing; then start a level",
                     RunMonkey);
const Command startLevel("startlevel",
                         "From wherever the game stands, go on as a player would to a level's start menu, and start "
                         "the level",
                         RunStartALevel);

} // namespace
