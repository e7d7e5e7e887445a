/*
 * Tests the HUD by changing the profile, the server time or raising sanctuary events, and then
 * reading hearts, labels and flying icons from the scene. Awards come in two parts: a first event
 * takes the amount off the counter, a second sends icons that bring it back as they land. The
 * counter can therefore differ from the profile for a while, and the tests check both the way
 * there and the final balance. Icons and rising hearts are pooled objects that count as free while
 * inactive.
 */
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/LoadHandlers.h"
#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/time/TimeManager.h"
#include "game/foundation/widgets/TextValueUpdater.h"
#include "game/frontend/effects/CurrencyFlyEffect.h"
#include "game/frontend/effects/HeartHoverEffect.h"
#include "game/frontend/hud/HeartIcon.h"
#include "game/frontend/hud/HudButtons.h"
#include "game/frontend/hud/MenuHudController.h"
#include "game/progression/tasks/TaskGroup.h"
#include "game/sanctuary/SanctuaryEvents.h"

namespace {

using PlayerData::Profile;

/// The sanctuary's HUD over an empty scene, for a player with 100 chef hats and full lives.
class MenuHud : public FoundationTest {
protected:
    // The clock and the profile are in place before the HUD's scene loads, and two steps let it
    // settle on 100 hats and five lives.
    void SetUp() override {
        FoundationTest::SetUp();
        Boot();
        TimeManager::Instance()->SetServerTime({2030, 3, 10});
        profile.emplace("player");
        profile->SetPremiumMoney(100);
        profile->SetLives(5);
        Scenes::LoadNow("SanctuaryHud");
        Step(2);
    }

    // Hearts are numbered from 0, so Heart(3) is the fourth.
    static Object& Heart(int index) { return Find(fmt::format("MenuHud/TopBar/Lives/Hearts/Heart{}", index)); }

    static int FilledHearts() {
        int filled = 0;
        for (int i = 0; i < 5; ++i) {
            filled += Heart(i).GetComponent<HeartIcon>()->Filled() ? 1 : 0;
        }
        return filled;
    }

    // Reads the number on the label now, which may still be counting towards its target.
    static int Shown(std::string_view counter) {
        return Strings::ParseInt(Find<Label>(fmt::format("MenuHud/{}/Label", counter)).Text());
    }
    /// Where a counter is heading; the stars' counter rests while the tasks button is away.
    static int Target(std::string_view counter) {
        return Find<TextValueUpdater>(fmt::format("MenuHud/{}/Label", counter)).TargetValue();
    }
    // The pool keeps its icons as children whether used or not, so the active ones are those in
    // flight.
    static std::vector<Ref<Object>> Flying() {
        std::vector<Ref<Object>> flying;
        for (const Ref<Object>& effect : Find("MenuHud/FlyingIcons").Children()) {
            if (effect->IsActive()) {
                flying.push_back(effect);
            }
        }
        return flying;
    }

    static std::string Timer() { return Find<Label>("MenuHud/TopBar/Lives/Timer/Label").Text(); }
    static bool Shows(std::string_view path) { return Find(fmt::format("MenuHud/TopBar/Lives/{}", path)).IsActive(); }

    std::optional<Profile> profile;
};

} // namespace

TEST_F(MenuHud, HeartsCountTheLivesAndTheTimerCountsToTheNextOne) {
    EXPECT_TRUE(MenuHudController::Instance());
    EXPECT_EQ(FilledHearts(), 5);
    EXPECT_EQ(Timer(), "");
    EXPECT_FALSE(Shows("Timer") || Shows("Timer/Spinner"));

    // The next life is set along with the lost ones, since the timer needs a moment to count
    // towards.
    profile->SetNextLife(TimeManager::Instance()->GetServerUTC().AddMinutes(10));
    profile->SetLives(3);
    Step();
    EXPECT_EQ(FilledHearts(), 3);
    EXPECT_TRUE(Shows("Timer") && Shows("Timer/Spinner"));
    EXPECT_EQ(Timer(), TimeManager::FormatTime(TimeManager::Instance()->GetTimeUntil(profile->NextLife())));
    const std::string before = Timer();
    // The text counts down by time, so two seconds are enough to change it.
    Wait(2);
    EXPECT_NE(Timer(), before);
}

TEST_F(MenuHud, ALostHeartStaysBehindTheLoadingScreenAndThenBreaksAway) {
    LoadingScreen& loading = *LoadingScreen::Instance();
    loading.Show(State("Kitchen"), LoadingModeType::Normal, nullptr);
    profile->SetNextLife(TimeManager::Instance()->GetServerUTC().AddMinutes(10));
    // The flag tells the HUD that a heart has just been lost and still has to be seen breaking.
    profile->HeartLost = true;
    profile->SetLives(3);
    Wait(1);
    ASSERT_TRUE(loading.IsDisplayed());
    // Three lives are left, but the lost one is still drawn behind the loading screen: 3 + 1 = 4.
    // The flag stays set until the break has been shown.
    EXPECT_EQ(FilledHearts(), 4);
    EXPECT_TRUE(profile->HeartLost);

    // The screen is asked to hide only once it says it can, and the HUD reacts after it has really
    // gone.
    ASSERT_TRUE(StepUntil([&loading] { return loading.AbleToHide(); }));
    loading.Hide();
    ASSERT_TRUE(StepUntil([&loading] { return !loading.IsDisplayed(); }));
    Step();
    EXPECT_FALSE(profile->HeartLost);
    EXPECT_EQ(FilledHearts(), 3);
    // The broken copy of the fourth heart throbs and sinks for a second, and is then gone.
    ASSERT_EQ(Heart(3).Children().size(), 2);
    EXPECT_FALSE(Heart(3).Children().front()->IsActive());
    const Ref<Object> broken = *Heart(3).Children().back();
    EXPECT_TRUE(broken->IsActive());
    const float startY = broken->Position().y;
    Wait(0.5f);
    EXPECT_LT(broken->Position().y, startY);
    Wait(0.7f);
    // At 1.2 s the copy has been destroyed, not just hidden: the Ref is empty and the heart has
    // one child again.
    EXPECT_FALSE(broken);
    EXPECT_EQ(Heart(3).Children().size(), 1) << "no broken heart stays behind for the next";
}

TEST_F(MenuHud, InfiniteLivesShowGoldHeartsUntilTheyRunOut) {
    profile->MakeLivesInfinite(1);
    Step();
    EXPECT_EQ(FilledHearts(), 5);
    EXPECT_EQ(Find<Image>("MenuHud/TopBar/Lives/Hearts/Heart2/Filled").GetSprite()->Name(), "hud/HeartInfinite");
    EXPECT_TRUE(Shows("Timer/Infinite"));
    EXPECT_EQ(Timer(), TimeManager::FormatTime(profile->LivesInfiniteFor()));

    // Moving the server clock two minutes on ends the infinite lives without waiting. The five
    // lives below them are full, so the timer goes blank instead of counting to a next one.
    TimeManager::Instance()->SetServerTime(TimeManager::Instance()->GetServerUTC().AddMinutes(2));
    Step(2);
    EXPECT_FALSE(Shows("Timer/Infinite"));
    EXPECT_EQ(Find<Image>("MenuHud/TopBar/Lives/Hearts/Heart2/Filled").GetSprite()->Name(), "hud/Heart");
    EXPECT_EQ(Timer(), "");
}

TEST_F(MenuHud, AFlyingIconWaitsPopsInAndHandsOverItsAmountOnceWhenItLands) {
    Object& flight = *Find("MenuHud/FlyingIcons").Children().front();
    flight.SetActive(true);
    std::vector<int> heard;
    auto& effect = *flight.GetComponent<CurrencyFlyEffect>();
    // The icon waits 0.6 s before it pops in and carries an amount of 7 from the first point to
    // the second.
    effect.Setup(nullptr, {}, 1, Vec3(-3, -3, 0), Vec3(4, 4, 0), 0.6f, 7,
                 {&effect, [&heard](int amount) { heard.push_back(amount); }});
    Wait(0.55f);
    // At 0.55 s the delay still runs and the icon has no size. At 1.25 s it has popped in but not
    // landed, so nothing has been handed over.
    EXPECT_EQ(flight.LocalScale(), Vec2(0));
    Wait(0.7f);
    EXPECT_GT(flight.LocalScale().x, 0.5f);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(StepUntil([&] { return !flight.IsActive(); }, 3));
    // One entry shows that the amount arrives whole and a single time.
    EXPECT_EQ(heard, std::vector{7});
    EXPECT_NEAR(flight.Position().x, 4, 0.01f);
}

TEST_F(MenuHud, ARisingHeartGrowsRisesAndGoesBackToItsPool) {
    Object& heart = *Find("MenuHud/RisingHearts").Children().front();
    heart.SetActive(true);
    heart.GetComponent<HeartHoverEffect>()->Setup(nullptr, 0.8f, Vec3(1, 1, 0));
    Wait(1.1f);
    // It is full-grown by 1.1 s and goes on rising; at the end it is deactivated, so the pool can
    // use it again.
    EXPECT_NEAR(heart.LocalScale().x, 1, 0.01f);
    Wait(0.5f);
    EXPECT_GT(heart.Position().y, 1.1f);
    EXPECT_TRUE(StepUntil([&] { return !heart.IsActive(); }, 1));
}

TEST_F(MenuHud, WhatWouldLeadNowhereIsHiddenAndTheEmptySocialMenuClosesByTheBackKey) {
    EXPECT_FALSE(Find("MenuHud/TopBar/ChefHats/Plus").IsActive());
    AddFile("scenes/Buttons.xml", R"(<Scene><Object name="Canvas"><Canvas/>
        <Object name="SignIn"><GameServices_Button buttonText="Label" buttonObject="."/>
          <Object name="Label"><Label/></Object></Object>
        <Object name="Shop"><StoreButton/></Object></Object></Scene>)");
    // The buttons are active in the scene text, so they must have hidden themselves after loading.
    Scenes::LoadNow("Buttons");
    Step();
    EXPECT_FALSE(Find("SignIn").IsActive() || Find("Shop").IsActive());

    SocialMenu::Show();
    Wait(1);
    ASSERT_TRUE(SocialMenu::Instance());
    hands.Strike(Key::Escape);
    Wait(1);
    EXPECT_FALSE(SocialMenu::Instance());
}

TEST_F(MenuHud, TheRoundsStarsFlyInOneByOneAndTheCounterCountsBackUpToThem) {
    // Six completed levels leave the player with six stars.
    for (int level = 0; level < 6; ++level) {
        profile->FakeProcessLevelComplete(level);
    }
    SanctuaryEvents::PreAwardStars(4);
    Step();
    // The four stars about to fly are taken off first: 6 - 4 = 2.
    EXPECT_EQ(Target("TasksButton/Stars"), 2);
    SanctuaryEvents::AwardStars(4);
    const std::vector<Ref<Object>> stars = Flying();
    ASSERT_EQ(stars.size(), 4);
    // They leave 0.2 s apart: each pops in after its delay.
    Wait(0.5f);
    // The delays are 0, 0.2, 0.4 and 0.6 s, so at 0.5 s the third star has begun to pop in and the
    // fourth has not.
    EXPECT_GT(stars[2]->LocalScale().x, 0);
    EXPECT_EQ(stars[3]->LocalScale().x, 0);
    EXPECT_EQ(Target("TasksButton/Stars"), 2);
    // The first lands after its pop and flight of 1.3 to 1.45 s, the second 0.2 s later.
    Wait(0.97f);
    // At 1.47 s the first star has landed and the second, due at 1.5 s at the earliest, has not: 2
    // + 1 = 3.
    EXPECT_EQ(Target("TasksButton/Stars"), 3);
    ASSERT_TRUE(StepUntil([] { return Flying().empty(); }, 4));
    EXPECT_EQ(Target("TasksButton/Stars"), 6);

    // Once a task is bought here, the counter follows the stars left and arriving stars leave it alone.
    SanctuaryEvents::PreAwardStars(2);
    SanctuaryEvents::AwardStars(2);
    // The task goes straight into the event and no stars are spent on it, so the seventh level
    // leaves seven.
    const std::unique_ptr<Task> task = TaskFactory::Create(Task::Type_ThemeUnlock);
    profile->FakeProcessLevelComplete(6);
    SanctuaryEvents::TaskComplete(*task);
    EXPECT_EQ(Target("TasksButton/Stars"), 7);
    ASSERT_TRUE(StepUntil([] { return Flying().empty(); }, 4));
    // The two stars still in the air land without being added; adding them would have given 9.
    EXPECT_EQ(Target("TasksButton/Stars"), 7);
}

TEST_F(MenuHud, HatsLandOnTheTrueBalanceWhateverTheBackEndAnswersMeanwhileAndHoweverFewIconsAreLeft) {
    // The back end pays the round's hats only while they fly.
    SanctuaryEvents::PreAwardChefHats(3);
    Step();
    // The label drops by the award before any payment: 100 - 3 = 97, while the profile still holds
    // 100.
    EXPECT_EQ(Shown("TopBar/ChefHats"), 97);
    SanctuaryEvents::AwardChefHats(3);
    Wait(0.7f);
    // The payment arrives in mid-flight. The counter must end on 103 and not add the landing hats
    // to it again, which would give 106.
    profile->SetPremiumMoney(103);
    ASSERT_TRUE(StepUntil([] { return Flying().empty(); }, 4));
    Wait(1);
    EXPECT_EQ(Shown("TopBar/ChefHats"), 103);

    // All but one of the icons are in use elsewhere: the rest of the award shows at once.
    const auto effects = Find("MenuHud/FlyingIcons").Children();
    // Starting at 1 leaves a single free icon in the pool.
    for (std::size_t i = 1; i < effects.size(); ++i) {
        effects[i]->SetActive(true);
    }
    SanctuaryEvents::PreAwardChefHats(3);
    Step();
    EXPECT_EQ(Shown("TopBar/ChefHats"), 100);
    SanctuaryEvents::AwardChefHats(3);
    Wait(0.5f);
    // The counter went from 103 to 100. Two hats have no icon and are added at once, giving 102,
    // and the last follows when its icon lands.
    EXPECT_EQ(Shown("TopBar/ChefHats"), 102);
    EXPECT_TRUE(StepUntil([] { return Shown("TopBar/ChefHats") == 103; }, 4));
    Wait(1);
    EXPECT_EQ(Shown("TopBar/ChefHats"), 103);
}

TEST_F(MenuHud, AnInteractionWithAPetThatNoHabitatHoldsShowsNothing) {
    // Successful both times, once with hats and once without, so neither the hats nor the hearts
    // may appear when the pet has no habitat to fly from.
    SanctuaryEvents::PetInteracted("ShibaInu", "FirstHouse", SanctuaryEvents::InteractionType::Basic,
                                   {.Success = true, .NumHatsAwarded = 2});
    SanctuaryEvents::PetInteracted("ShibaInu", "FirstHouse", SanctuaryEvents::InteractionType::Basic,
                                   {.Success = true, .NumHatsAwarded = 0});
    Step();
    EXPECT_TRUE(Flying().empty());
    for (const Ref<Object>& heart : Find("MenuHud/RisingHearts").Children()) {
        EXPECT_FALSE(heart->IsActive());
    }
    EXPECT_EQ(Target("TopBar/ChefHats"), 100);
}

TEST_F(MenuHud, ANewPlayerAfterAResetIsFollowedOnceTheirSaveHasLoaded) {
    // Emplacing destroys the old profile and builds the new one in its place. The load event then
    // tells the HUD to follow the new player, so it is raised before the balance changes.
    profile.emplace("newcomer");
    PlayerData::LoadHandlers::ProgressLoaded.Raise();
    Step();
    profile->SetPremiumMoney(7);
    Wait(2);
    EXPECT_EQ(Shown("TopBar/ChefHats"), 7);
}
