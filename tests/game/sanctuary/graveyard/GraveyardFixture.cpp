/*
 * Sets up pets that die on a short, known timetable and records what the graveyard sends out.
 * SetUp changes the config and makes the player, then subscribes handlers that fill stored, saves,
 * killed, revived and reports. StartGraveyard feeds stored back in, so a second start resumes from
 * the last save. The waiting helpers move the device clock and then let one check run.
 */
#include "game/sanctuary/graveyard/GraveyardFixture.h"

#include "engine/platform/DeviceClock.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/time/TimeManager.h"

using PetState = PlayerData::PetData::PetState;

void GraveyardFixture::SetUp() {
    SanctuaryFixture::SetUp();
    // The graveyard of the init scene starts itself once the plug-ins are up; the test starts it again from here.
    ASSERT_TRUE(StepUntil([] { return PluginManager::Progress() >= 1; }));
    GameConfig::Config& config = *ConfigPlugin::Current();
    config.AnimalDeath = {.MinutesBeforeAnimalsDie = GraceMinutes,
                          .MinutesBetweenAnimalDeaths = MinutesPerDeath,
                          .HatsToReviveOne = HatsForOne,
                          .HatsToReviveAll = HatsForEach};
    config.Houses.at(0).Pets = {{.Id = "ShibaInu"}, {.Id = "Beagle"}, {.Id = "Corgi"}};
    player = std::make_unique<PlayerData::Profile>("player");
    for (PlayerData::PetData& pet : player->GetHouse("FirstHouse")->Pets) {
        pet.State = PetState::Collected;
    }
    // Each pass completes the current level, until the index reaches DailyRewardsStart.
    while (player->LevelIndex() < config.General.DailyRewardsStart) {
        player->FakeProcessLevelComplete(player->LevelIndex());
    }
    TimeManager::Instance()->SetServerTime(DeviceClock::UtcNow());

    player->UpdateUserDataEvent.Subscribe(&listener, [this](const std::string& key, const std::string& text) {
        if (key == AnimalGraveyard::UserDataKey) {
            stored = text;
            ++saves;
        }
    });
    // Exactly one of the two callbacks runs for each spend. With 10 in hand and a price of 20,
    // refused runs and the balance stays at 10.
    player->SubtractPremiumMoneyEvent.Subscribe(&listener, [this](int amount, Callback<> paid, Callback<> refused) {
        if (refuseSpends || player->PremiumMoney() < amount) {
            refused();
            return;
        }
        // The balance falls before paid runs, so that callback already sees the new amount.
        player->SetPremiumMoney(player->PremiumMoney() - amount);
        paid();
    });
    AnimalGraveyard::AnimalKilledEvent.Subscribe(&listener, [this](const std::string& id) { killed.push_back(id); });
    AnimalGraveyard::AnimalRevivedEvent.Subscribe(&listener, [this](const std::string& id) { revived.push_back(id); });
    AnimalGraveyard::AllAnimalsRevivedEvent.Subscribe(&listener, [this] { ++allRevived; });
    PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
        &listener, [this](const std::string& name, const AnalyticParameters&) { reports.push_back(name); });
}

void GraveyardFixture::StartGraveyard() {
    // Loading comes before Init, so the graveyard starts with its stored deaths in place.
    Graveyard().LoadFromString(stored);
    Graveyard().Init();
    Step();
}

void GraveyardFixture::StayAway(double minutes) {
    // The wait for the check moves the clock too.
    DeviceClock::Advance(TimeSpan::FromMinutes(minutes) -
                         TimeSpan::FromSeconds(AnimalGraveyard::IntervalBetweenChecks));
    AwaitCheck();
}

void GraveyardFixture::AwaitCheck() {
    // The checks come one interval apart, so a wait a frame longer holds exactly one.
    Wait(AnimalGraveyard::IntervalBetweenChecks);
    Step();
}

void GraveyardFixture::StayAwayUntilDead(int count) {
    // For two deaths this is 60 + 30 * 2 + 15 = 135 minutes. The second death falls at 120 and the
    // third at 150, so the extra half interval keeps the check clear of either boundary.
    StayAway(GraceMinutes + MinutesPerDeath * count + MinutesPerDeath / 2.0);
    ASSERT_EQ(Graveyard().NumDeadAnimals(), count);
}

// The lookup is dereferenced unchecked, so petId must be one of the first house's pets.
PlayerData::PetData& GraveyardFixture::Record(std::string_view petId) const {
    return *player->GetHouse("FirstHouse")->GetPet(petId);
}

bool GraveyardFixture::Reported(std::string_view event) const {
    return std::ranges::any_of(reports, [event](const std::string& name) { return name.ends_with(event); });
}
