/*
 * Runs LocalGameServices inside the engine: signing in silently or through a sheet, achievement
 * progress, the achievements screen, and stores that are damaged, newer or failing. Calls answer
 * through callbacks owned by listener, so the helpers make a call, step the engine until the
 * answer arrives, and return it. Progress is refused while signed out, so most tests sign in
 * first. Open stands for a new run of the game on the same data folder, which shows what was
 * really kept. Where a failure is provoked, the test also takes the expected error out of the log.
 */
#include "providers/gameservices/local/LocalGameServices.h"

#include "drive/Sight.h"
#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "support/EngineTest.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <fstream>

using testing::ElementsAre;

namespace {

constexpr const char* Sign = "pawvale_fresh_start";
constexpr const char* Customers = "pawvale_happy_customers";

/// Hears the game's keys, as the menus do, to show that the platform's screens keep them.
struct KeyListener final : Component {
    // The flag stays set once Escape is seen, so a check at the end of a test covers the frames
    // before it.
    void OnUpdate() override { heardBack = heardBack || Input::WasKeyPressed(Key::Escape); }
    bool heardBack = false;
};

REGISTER_COMPONENT(KeyListener);

class LocalGameServicesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Open();
        LoadScene(R"(<Object name="Input"><EventSystem/><KeyListener/></Object>)");
    }
    void TearDown() override {
        service.reset();
        EngineTest::TearDown();
    }

    void Open() {
        // The old service goes first because emplace builds its arguments before destroying what
        // it replaces; otherwise two stores would be open on one folder.
        service.reset();
        service.emplace(std::make_unique<GameServicesDatabase>(dataFolder.Path()));
    }

    /// Steps until the answer has come, and fails if it never does.
    SignInAnswer SignIn(bool interactive, const std::function<void()>& whileAsked = {}) {
        std::optional<SignInAnswer> answer;
        service->Authenticate(interactive, {&listener, [&](const SignInAnswer& given) { answer = given; }});
        // The answer must come in a later step, even when it is already known, so callers can rely
        // on Authenticate returning first.
        EXPECT_FALSE(answer) << "answered inside the call";
        // whileAsked acts as the player and runs once the sheet's card exists. Without it no sheet
        // is expected, and a sign-in that waits for one runs out of time and returns "no answer".
        if (whileAsked) {
            EXPECT_TRUE(StepUntil([] { return bool(Scenes::Find("GameServicesSignIn/Card")); }, 1));
            whileAsked();
        }
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }, 1));
        return answer.value_or(SignInAnswer{.signedIn = false, .message = "no answer"});
    }

    bool Increment(const std::string& id, int steps) {
        std::optional<bool> taken;
        service->IncrementAchievement(id, steps, {&listener, [&](bool given) { taken = given; }});
        EXPECT_TRUE(StepUntil([&] { return taken.has_value(); }, 1));
        return taken.value_or(false);
    }

    bool Report(const std::string& id, double percent) {
        std::optional<bool> taken;
        service->ReportProgress(id, percent, {&listener, [&](bool given) { taken = given; }});
        EXPECT_TRUE(StepUntil([&] { return taken.has_value(); }, 1));
        return taken.value_or(false);
    }

    // Loads the whole list and picks one entry. The id "none" tells an empty list or an unknown
    // achievement apart from one that has 0 steps.
    AchievementProgress Progress(const std::string& id) {
        std::optional<std::vector<AchievementProgress>> loaded;
        service->LoadAchievements({&listener, [&](const std::vector<AchievementProgress>& given) { loaded = given; }});
        EXPECT_TRUE(StepUntil([&] { return loaded.has_value(); }, 1));
        for (const AchievementProgress& each : loaded.value_or(std::vector<AchievementProgress>())) {
            if (each.id == id) {
                return each;
            }
        }
        return {.id = "none"};
    }

    // When something covers the target, the failure names the obstacle. ASSERT_TRUE returns from
    // Tap only, so the calling test goes on without the tap.
    void Tap(std::string_view name) {
        const Sight::Reach reach = Sight::FindReach(name);
        ASSERT_TRUE(reach.point) << reach.obstacle;
        hands.Tap(*reach.point);
    }

    static bool GameHeardBack() { return Find<KeyListener>("Input").heardBack; }

    /// Owns the answers that the test waits for.
    struct Listener final : Owner {
    } listener;
    std::optional<LocalGameServices> service;
};

TEST_F(LocalGameServicesTest, TheDevicesPlayerIsSignedInSilentlyUntilTheySignOut) {
    EXPECT_TRUE(SignIn(false).signedIn);
    EXPECT_TRUE(service->IsAuthenticated());
    service->SignOut();
    EXPECT_FALSE(service->IsAuthenticated());
    // The platform remembers it from run to run.
    Open();
    const SignInAnswer answer = SignIn(false);
    EXPECT_FALSE(answer.signedIn);
    // A silent attempt after signing out shows no sheet and reports Failed; Canceled is kept for a
    // player who turns the sheet down.
    EXPECT_EQ(answer.message, SignInAnswer::Failed);
    // Accepting the sheet undoes the remembered sign-out, so the next run signs in silently again.
    EXPECT_TRUE(SignIn(true, [this] { Tap("GameServicesSignIn/Card/Buttons/SignIn"); }).signedIn);
    Open();
    EXPECT_TRUE(SignIn(false).signedIn);
}

TEST_F(LocalGameServicesTest, TheSheetIsTurnedDownByItsButtonATapBesideItOrTheBackKey) {
    const std::vector<std::function<void()>> ways{
        [this] { Tap("GameServicesSignIn/Card/Buttons/Cancel"); },
        [this] { hands.Tap({20, 20}); },
        [this] { hands.Strike(Key::Escape); },
    };
    for (const auto& way : ways) {
        const SignInAnswer answer = SignIn(true, way);
        EXPECT_FALSE(answer.signedIn);
        EXPECT_EQ(answer.message, SignInAnswer::Canceled);
        EXPECT_FALSE(service->IsAuthenticated());
        // Inactive objects are searched too, so a sheet that was only hidden would fail here.
        EXPECT_FALSE(Scenes::Find("GameServicesSignIn", Include::Inactive));
    }
    EXPECT_FALSE(GameHeardBack());
    // The control for the check above: with the sheet gone, the same key does reach the game, so
    // the listener works and the silence was the sheet's doing.
    Step();
    hands.Strike(Key::Escape);
    EXPECT_TRUE(GameHeardBack());
}

TEST_F(LocalGameServicesTest, FaultsOnTheLineFailOrSilenceTheSignIn) {
    service->Line().Disturb("Authenticate", {.httpStatus = 503});
    // No whileAsked is given, because the fault must end the sign-in before a sheet asks anything.
    EXPECT_EQ(SignIn(true).message, SignInAnswer::Failed);
    EXPECT_FALSE(Scenes::Find("GameServicesSignIn", Include::Inactive));

    service->Line().Disturb("Authenticate", {.silent = true});
    bool answered = false;
    // Called directly because SignIn would report a missing answer as a failure, and here the
    // silence is what is expected.
    service->Authenticate(false, {&listener, [&] { answered = true; }});
    Wait(2);
    EXPECT_FALSE(answered);
}

TEST_F(LocalGameServicesTest, AStoreThatFailsStillAnswersEveryCall) {
    EXPECT_TRUE(SignIn(false).signedIn);
    {
        // A second connection drops the tables under the running service, so its later reads and
        // writes fail although the store opened well.
        SQLite::Database file((dataFolder.Path() / GameServicesDatabase::FileName).string(), SQLite::OPEN_READWRITE);
        file.exec("DROP TABLE player; DROP TABLE achievements");
    }
    EXPECT_FALSE(Increment(Customers, 1));
    EXPECT_TRUE(log.TakeError("The achievements' store failed"));
    EXPECT_EQ(Progress(Customers).id, "none") << "an empty list";
    EXPECT_TRUE(log.TakeError("The achievements' store failed"));
    // SignOut has no callback, so its failure shows only in the log, as a background job's error.
    // It is taken after the next sign-in, which steps the engine.
    service->SignOut();
    EXPECT_EQ(SignIn(false).message, SignInAnswer::Failed);
    EXPECT_TRUE(log.TakeError("background job: no such table")) << "the sign-out's";
    EXPECT_TRUE(log.TakeError("The achievements' store failed"));
    // An interactive sign-in still succeeds when the store fails, and the failure is only logged.
    EXPECT_TRUE(SignIn(true, [this] { Tap("GameServicesSignIn/Card/Buttons/SignIn"); }).signedIn);
    EXPECT_TRUE(log.TakeError("The achievements' store failed"));
}

TEST_F(LocalGameServicesTest, ADamagedStoreIsMovedAsideAndBegunAfresh) {
    const std::filesystem::path file = dataFolder.Path() / GameServicesDatabase::FileName;
    service.reset();
    // 4096 bytes of x have no SQLite header. The plain constructor throws on them, while
    // OpenOrBeginAfresh renames the file, with its size unchanged, and starts a new one.
    std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
    EXPECT_THROW(GameServicesDatabase{dataFolder.Path()}, std::runtime_error);
    service.emplace(GameServicesDatabase::OpenOrBeginAfresh(dataFolder.Path()));
    EXPECT_TRUE(log.TakeError("Cannot use the achievements"));
    ASSERT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged"), 4096u);

    EXPECT_TRUE(SignIn(false).signedIn);
    EXPECT_TRUE(Increment(Customers, 3));
    // Open uses the plain constructor, which would throw if the replacement file were not a sound
    // store.
    Open();
    EXPECT_TRUE(SignIn(false).signedIn);
    EXPECT_EQ(Progress(Customers).steps, 3) << "kept in the new file";
}

TEST_F(LocalGameServicesTest, ASoundStoreThatCannotBeUsedNowIsLeftAsItIsAndTheRunKeepsItsOwn) {
    const std::filesystem::path file = dataFolder.Path() / GameServicesDatabase::FileName;
    ASSERT_TRUE(SignIn(false).signedIn);
    ASSERT_TRUE(Increment(Customers, 4));
    service.reset();
    {
        SQLite::Database newer(file.string(), SQLite::OPEN_READWRITE);
        // A version above the game's own makes the store unusable without being damaged, so it
        // must not be moved aside.
        newer.exec("PRAGMA user_version = 99");
    }
    service.emplace(GameServicesDatabase::OpenOrBeginAfresh(dataFolder.Path()));
    EXPECT_TRUE(log.TakeError("left as it is"));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
    EXPECT_TRUE(SignIn(false).signedIn);
    EXPECT_TRUE(Increment(Customers, 1));
    // 1 and not 5: the 4 steps in the newer file are neither read nor added to.
    EXPECT_EQ(Progress(Customers).steps, 1) << "the run's own store";

    // The newer game's file still holds its progress.
    SQLite::Database kept(file.string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(kept.execAndGet("SELECT steps FROM achievements WHERE id = '" + std::string(Customers) + "'").getInt(),
              4);
}

TEST_F(LocalGameServicesTest, AStoreThatCannotBeMovedAsideKeepsTheAchievementsForTheRun) {
    const std::filesystem::path file = dataFolder.Path() / GameServicesDatabase::FileName;
    service.reset();
    // A folder with something in it already has the name that the damaged file would get, so the
    // rename fails and the store falls back to lasting for this run only.
    std::filesystem::create_directories(file.string() + ".damaged/in the way");
    std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
    service.emplace(GameServicesDatabase::OpenOrBeginAfresh(dataFolder.Path()));
    EXPECT_TRUE(log.TakeError("moved aside"));
    EXPECT_TRUE(log.TakeError("kept only until the game ends"));
    EXPECT_TRUE(SignIn(false).signedIn);
    EXPECT_TRUE(Increment(Customers, 2));
    EXPECT_EQ(Progress(Customers).steps, 2);
}

TEST_F(LocalGameServicesTest, ProgressIsCappedKeptAndNeverGoesBack) {
    // Refused and not saved up: the first increment after signing in brings the count to 3, not 4.
    EXPECT_FALSE(Increment(Customers, 1)) << "taken while signed out";
    ASSERT_TRUE(SignIn(false).signedIn);

    struct Case {
        const char* call;
        std::string id;
        double amount;
        bool taken;
        int steps;
        bool unlocked;
    };
    // The cases run in order on one store, so each builds on the last. Customers needs 50 steps:
    // 3, then a report of 50 percent makes 25, a report of 10 percent is accepted but changes
    // nothing, and adding 1000 stops at 50 and unlocks. Sign is reached in one go: it refuses
    // increments, 99 percent leaves it at 0, 100 unlocks it, and a later 0 does not take it back.
    const std::vector<Case> cases{
        {"increment", Customers, 3, true, 3, false},
        {"increment", Customers, 0, false, 3, false},
        {"increment", Customers, -4, false, 3, false},
        {"report", Customers, 50, true, 25, false},
        {"report", Customers, 10, true, 25, false},
        {"increment", Customers, 1000, true, 50, true},
        {"increment", Sign, 1, false, 0, false},
        {"report", Sign, 99, true, 0, false},
        {"report", Sign, 100, true, 1, true},
        {"report", Sign, 0, true, 1, true},
        {"increment", "pawvale_unheard_of", 1, false, 0, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} by {}", each.call, each.id, each.amount));
        const bool taken = std::string_view(each.call) == "increment" ? Increment(each.id, int(each.amount))
                                                                      : Report(each.id, each.amount);
        EXPECT_EQ(taken, each.taken);
        const AchievementProgress progress = Progress(each.id);
        // The unheard-of id is not in the catalogue, so only its refusal is checked.
        if (service->Catalog().Find(each.id)) {
            EXPECT_EQ(progress.steps, each.steps);
            EXPECT_EQ(progress.unlocked, each.unlocked);
        }
    }

    Open();
    ASSERT_TRUE(SignIn(false).signedIn);
    EXPECT_TRUE(Progress(Customers).unlocked);
    EXPECT_EQ(Progress(Sign).steps, 1);
}

TEST_F(LocalGameServicesTest, TheAchievementsScreenShowsEveryAchievementUntilClosed) {
    ASSERT_TRUE(SignIn(false).signedIn);
    ASSERT_TRUE(Increment(Customers, 7));
    ASSERT_TRUE(Report(Sign, 100));

    const std::vector<std::function<void()>> ways{
        [this] { Tap("GameServicesAchievements/Card/Header/Close"); },
        [this] { hands.Tap({20, 20}); },
        [this] { hands.Strike(Key::Escape); },
    };
    for (const auto& way : ways) {
        service->ShowAchievements();
        ASSERT_TRUE(StepUntil([] { return bool(Scenes::Find("GameServicesAchievements/Card/List")); }, 1));
        const std::vector<Ref<Label>> labels =
            Scenes::Find("GameServicesAchievements/Card/List")->GetComponentsInChildren<Label>();
        std::vector<std::string> progress;
        for (const Ref<Label>& label : labels) {
            if (label->GetObject().Name() == "Progress") {
                progress.emplace_back(label->Text());
            }
        }
        // The order of the rows is checked as well. Sign, just reported at 100 percent, reads
        // Unlocked and Customers shows its 7 of 50 steps; a partly done achievement does not count
        // in the summary's 1 of 6.
        EXPECT_THAT(progress, ElementsAre("Unlocked", "Locked", "7 / 50", "0 / 200", "0 / 20", "0 / 7"));
        EXPECT_EQ(Find<Label>("GameServicesAchievements/Card/Header/Summary").Text(), "1 of 6 unlocked");
        way();
        Step();
        EXPECT_FALSE(Scenes::Find("GameServicesAchievements", Include::Inactive));
    }
    // The last way closed the screen with Escape, which the game must not have heard.
    EXPECT_FALSE(GameHeardBack());
}

} // namespace
