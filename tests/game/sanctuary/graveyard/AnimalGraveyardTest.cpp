/*
 * Tests the graveyard's rules without its screen: when pets die, what revivals cost, how ads are
 * answered and how the record is stored and read back. Time passes through StayAway() or the
 * device clock, and calling StartGraveyard() again stands for a new start of the game on the same
 * stored record. The lists of killed and revived pets, the number of saves and the stored text
 * come from the fixture and show what the graveyard did. Many waits stop two minutes short of a
 * deadline and then pass it by two, to pin the moment of death.
 */
#include "engine/platform/DeviceClock.h"
#include "game/ads/TavikAdEvents.h"
#include "game/ads/TavikAdSystem.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/LoadHandlers.h"
#include "game/foundation/time/TimeManager.h"
#include "game/sanctuary/graveyard/GraveyardFixture.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using PetState = PlayerData::PetData::PetState;
using Strings = std::vector<std::string>;

class Graveyards : public GraveyardFixture {
protected:
    /// Which callbacks a request called.
    struct Answer {
        int success = 0;
        int failure = 0;
    };

    // The callback keeps a reference to the counter, so the counter has to live until the last
    // moment the callback may run.
    Callback<> Count(int& calls) {
        return {&listener, [&calls] { ++calls; }};
    }
    // A local counter is enough here, because the tests read the answer as soon as the call
    // returns.
    Answer ReviveOne(const std::string& petId) {
        Answer answer;
        Graveyard().ResurrectAnAnimalWithCurrency(petId, Count(answer.success), Count(answer.failure));
        return answer;
    }
    Answer ReviveAll() {
        Answer answer;
        Graveyard().ResurrectAllAnimals(Count(answer.success), Count(answer.failure));
        return answer;
    }
    /// Starts an ad revival, which waits for the ad to end.
    Answer& ReviveWithAd(const std::string& petId) {
        Graveyard().ResurrectAnAnimalWithAnAd(petId, Count(adAnswer.success), Count(adAnswer.failure));
        return adAnswer;
    }

    Answer adAnswer;
};

TEST_F(Graveyards, PetsFedAndThenLeftAloneDieOneAtATimeAndComeBackWhenRevived) {
    StartGraveyard();
    Graveyard().FeedAnimals();

    // The first death is due after the grace plus one interval. This stops two minutes before it,
    // and the next four minutes carry the time two minutes past it.
    StayAway(GraceMinutes + MinutesPerDeath - 2);
    EXPECT_TRUE(killed.empty()) << "nobody dies within the grace and the first interval";
    StayAway(4);
    ASSERT_EQ(killed.size(), 1u);
    EXPECT_EQ(Record(killed[0]).State, PetState::Dead);
    EXPECT_EQ(Dead(), killed);

    // A long absence deals every owed death at the next start, at most as many as there are pets.
    DeviceClock::Advance(TimeSpan::FromDays(3));
    StartGraveyard();
    // Three days owe more deaths than there are pets. One pet had already died, so just the two
    // others are added.
    EXPECT_EQ(killed.size(), 3u);
    EXPECT_EQ(Dead(), killed);
    EXPECT_EQ(Graveyard().NumDeadAnimals(), 3);
    for (const std::string& id : killed) {
        EXPECT_EQ(Record(id).State, PetState::Dead);
        EXPECT_TRUE(Graveyard().IsAnimalDead(id));
    }

    // Feeding restarts the hunger but revives nobody: the prices below still count three dead
    // pets.
    Graveyard().FeedAnimals();
    EXPECT_EQ(Graveyard().HatsToReviveOne(), 0) << "the first revival is free";
    // The free first revival does not lower the price for all.
    EXPECT_EQ(Graveyard().HatsToReviveAll(), 3 * HatsForEach);
    // The middle one of three, which leaves the first and last for the paid revivals and makes the
    // order of the revived list telling.
    const std::string first = killed[1];
    const Answer free = ReviveOne(first);
    EXPECT_EQ(free.success, 1);
    EXPECT_EQ(revived, Strings{first});
    EXPECT_EQ(Record(first).State, PetState::Collected);
    EXPECT_FALSE(Reported("GRAVEYARD.RESURRECT_PET")) << "a free revival is not a purchase";

    EXPECT_EQ(Graveyard().HatsToReviveOne(), HatsForOne);
    EXPECT_EQ(ReviveOne(killed[0]).failure, 1) << "no chef hats";
    player->SetPremiumMoney(100);
    EXPECT_EQ(ReviveOne(killed[0]).success, 1);
    EXPECT_EQ(player->PremiumMoney(), 100 - HatsForOne);
    EXPECT_TRUE(Reported("GRAVEYARD.RESURRECT_PET"));

    EXPECT_EQ(ReviveAll().success, 1);
    // Only one pet was still dead, so reviving all costs a single share.
    EXPECT_EQ(player->PremiumMoney(), 100 - HatsForOne - HatsForEach);
    EXPECT_EQ(revived, (Strings{first, killed[0], killed[2]}));
    EXPECT_EQ(allRevived, 1);
    EXPECT_EQ(Graveyard().NumDeadAnimals(), 0);
    // One free, one paid and one through reviving all; the count is of pets, not of purchases.
    EXPECT_EQ(Graveyard().NumResurrections(), 3);
    EXPECT_TRUE(Reported("GRAVEYARD.RESURRECT_ALL"));

    // Fed again, and what is stored is what a later start goes on from.
    StartGraveyard();
    // The last feeding is the one before the revivals. A start that lost it, or that still counted
    // the old deaths, would show a dead pet here.
    StayAway(GraceMinutes + MinutesPerDeath - 2);
    EXPECT_EQ(Graveyard().NumDeadAnimals(), 0);
    const auto record = nlohmann::ordered_json::parse(*stored);
    EXPECT_EQ(record["NumResurrections"], 3);
    EXPECT_TRUE(record["DeadAnimals"].empty());
}

TEST_F(Graveyards, NoPetDiesUntilFeedingMattersAndThenTheHungerStartsFromThatMoment) {
    // A new profile, whose level is still below the one at which daily rewards begin. Its pets are
    // marked as collected so that they could die.
    player = std::make_unique<PlayerData::Profile>("player");
    for (PlayerData::PetData& pet : player->GetHouse("FirstHouse")->Pets) {
        pet.State = PetState::Collected;
    }
    TimeManager::Instance()->SetServerTime(DeviceClock::UtcNow());
    StartGraveyard();
    const DateTime fedLongAgo = Graveyard().LastTimeAnimalsWereFed();

    StayAway(24 * 60);
    EXPECT_TRUE(killed.empty()) << "daily rewards have not begun";
    // Completes levels one by one until the configured start is reached; the loop relies on each
    // completion raising the level index.
    while (player->LevelIndex() < ConfigPlugin::Current()->General.DailyRewardsStart) {
        player->FakeProcessLevelComplete(player->LevelIndex());
    }
    // One step is enough for the graveyard to notice the level and move the feeding time to now.
    Step();
    EXPECT_LT((TimeManager::Instance()->GetServerUTC() - Graveyard().LastTimeAnimalsWereFed()).TotalSeconds(), 1);
    EXPECT_GT(Graveyard().LastTimeAnimalsWereFed(), fedLongAgo);
    StayAway(GraceMinutes + MinutesPerDeath - 2);
    EXPECT_TRUE(killed.empty()) << "the day before does not count";
    StayAway(4);
    EXPECT_EQ(killed.size(), 1u);
}

TEST_F(Graveyards, WithoutAnIntervalBetweenDeathsNoPetEverDies) {
    // Set before the start. Zero switches deaths off altogether, where a plain reading of the
    // interval would make them endless.
    ConfigPlugin::Current()->AnimalDeath.MinutesBetweenAnimalDeaths = 0;
    StartGraveyard();
    StayAway(30 * 24 * 60);
    EXPECT_TRUE(killed.empty());
}

TEST_F(Graveyards, FeedingDuringTheHungerMovesItsStart) {
    StartGraveyard();
    // Feeding comes five minutes before the first death is due. Had it not moved the start, a pet
    // would have died early in the next wait.
    StayAway(GraceMinutes + MinutesPerDeath - 5);
    Graveyard().FeedAnimals();
    StayAway(GraceMinutes + MinutesPerDeath - 2);
    EXPECT_TRUE(killed.empty());
    StayAway(4);
    EXPECT_EQ(killed.size(), 1u);
}

TEST_F(Graveyards, APetRevivedBeforeTheNextFeedingDiesAgainOnceAnotherIntervalHasPassed) {
    StartGraveyard();
    StayAwayUntilDead(3);
    const std::string pet = killed[0];
    ASSERT_EQ(ReviveOne(pet).success, 1);
    // The revived pet is again the only one alive, so it is the one to die, but a check alone must
    // not kill it.
    AwaitCheck();
    EXPECT_EQ(killed.size(), 3u) << "the last death was less than an interval ago";
    StayAway(MinutesPerDeath + 2);
    EXPECT_EQ(killed.size(), 4u);
    EXPECT_EQ(killed.back(), pet);

    // With nobody left the owed deaths go on counting, so a pet revived much later dies at the next check.
    StayAway(MinutesPerDeath * 4);
    ASSERT_EQ(ReviveOne(pet).failure, 1) << "the free revival has been used";
    player->SetPremiumMoney(HatsForOne);
    ASSERT_EQ(ReviveOne(pet).success, 1);
    AwaitCheck();
    EXPECT_EQ(killed.size(), 5u);
}

TEST_F(Graveyards, PetsRescuedDuringARunCannotDieBeforeTheNextStart) {
    // A pet still being rescued at the start is left out of those that can die, and becoming
    // collected later in the run does not add it. After a whole day only the two others are dead.
    Record("Corgi").State = PetState::Rescuing;
    StartGraveyard();
    Record("Corgi").State = PetState::Collected;
    StayAway(24 * 60);
    EXPECT_EQ(Graveyard().NumDeadAnimals(), 2);
    EXPECT_FALSE(Graveyard().IsAnimalDead("Corgi"));
    // A new start takes in the pet that is collected by now.
    StartGraveyard();
    StayAway(MinutesPerDeath + 2);
    EXPECT_TRUE(Graveyard().IsAnimalDead("Corgi"));
}

TEST_F(Graveyards, TheRecordDecidesWhoIsDeadAndThePetsFollowIt) {
    // Set against the record below, which leaves this pet out and names two others whose states
    // say they are alive.
    Record("Beagle").State = PetState::Dead;
    const std::string now = TimeManager::Instance()->GetServerUTC().ToIsoString();
    // The doubled braces are literal ones for the formatter, and {0} puts the same time into both
    // fields.
    stored = fmt::format(R"({{"LastTimeAnimalsWereFed":"{0}","LastTimeAnAnimalDied":"{0}",)"
                         R"("DeadAnimals":["ShibaInu","Corgi"],"NumResurrections":2}})",
                         now);
    StartGraveyard();
    EXPECT_EQ(Record("ShibaInu").State, PetState::Dead);
    EXPECT_EQ(Record("Beagle").State, PetState::Collected) << "not in the record, so alive";
    EXPECT_EQ(Record("Corgi").State, PetState::Dead);
    EXPECT_EQ(Graveyard().NumDeadAnimals(), 2);
    EXPECT_EQ(Graveyard().GetRandomDeadAnimals(1).size(), 1u);
    // The record already counts two revivals, so the free one is gone.
    EXPECT_EQ(Graveyard().HatsToReviveOne(), HatsForOne);
    EXPECT_EQ(saves, 0) << "a stored record is not written back at the start";

    Graveyard().FeedAnimals();
    // The ordered parser keeps the keys as they were written; the plain one would sort them and
    // hide a change of order.
    const auto written = nlohmann::ordered_json::parse(*stored);
    Strings keys;
    for (const auto& [key, value] : written.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (Strings{"LastTimeAnimalsWereFed", "LastTimeAnAnimalDied", "DeadAnimals", "NumResurrections"}));
    EXPECT_EQ(written["DeadAnimals"], nlohmann::ordered_json::array({"ShibaInu", "Corgi"}));
}

TEST_F(Graveyards, AMissingOrUnreadableRecordStartsAfreshFromNowAndIsStoredAtTheStart) {
    for (const std::optional<std::string>& text :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("{not json"),
          std::optional<std::string>(R"({"DeadAnimals":"ShibaInu"})")}) {
        stored = text;
        saves = 0;
        // Each round begins a day later, so a feeding time of now can only come from this start
        // and not from the round before.
        DeviceClock::Advance(TimeSpan::FromDays(1));
        StartGraveyard();
        EXPECT_EQ(saves, 1) << text.value_or("none");
        EXPECT_LT((TimeManager::Instance()->GetServerUTC() - Graveyard().LastTimeAnimalsWereFed()).TotalSeconds(), 1);
        EXPECT_EQ(Graveyard().NumDeadAnimals(), 0);
    }
}

TEST_F(Graveyards, ARevivalThatCannotHappenCallsOnlyItsFailure) {
    StartGraveyard();
    for (const Answer& answer : {ReviveOne("ShibaInu"), ReviveAll(), ReviveWithAd("ShibaInu")}) {
        EXPECT_EQ(answer.success, 0);
        EXPECT_EQ(answer.failure, 1) << "nobody is dead";
    }
    // The ad request above counted its failure into the shared answer.
    adAnswer = {};
    StayAwayUntilDead(2);
    // Which two pets die is not fixed, so the loop tries every name and skips the dead ones. The
    // last name belongs to no pet.
    for (const std::string id : {"ShibaInu", "Beagle", "Corgi", "Nobody"}) {
        if (!Graveyard().IsAnimalDead(id)) {
            EXPECT_EQ(ReviveOne(id).failure, 1) << id << " is not in the graveyard";
            EXPECT_EQ(ReviveWithAd(id).failure, 1) << id;
            adAnswer = {};
        }
    }
    EXPECT_FALSE(TavikAdSystem::LastRequest()) << "no ad was asked for";
    EXPECT_EQ(ReviveAll().failure, 1) << "two graves cost more chef hats than the player has";
    // Enough money now, so the refused spend is the only thing left that can stop the revival.
    // Nothing may be deducted or revived.
    player->SetPremiumMoney(1000);
    refuseSpends = true;
    EXPECT_EQ(ReviveAll().failure, 1) << "the back end refuses";
    EXPECT_TRUE(revived.empty());
    EXPECT_EQ(Graveyard().NumDeadAnimals(), 2);
    EXPECT_EQ(player->PremiumMoney(), 1000);
}

TEST_F(Graveyards, AnAdClosedEarlyFailsAndOneWatchedToItsEndRevives) {
    StartGraveyard();
    StayAwayUntilDead(2);
    const Strings dead = Dead();

    ReviveWithAd(dead[0]);
    ASSERT_TRUE(TavikAdSystem::LastRequest());
    EXPECT_EQ(TavikAdSystem::LastRequest()->campaignId, AnimalGraveyard::ReviveAnimalAdId);
    // The event parameters travel as JSON text inside the extras, and the level in them is a
    // string, not a number.
    const auto extras = nlohmann::json::parse(
        std::get<std::string>(TavikAdSystem::LastRequest()->extras.Find("eventParameters")->value));
    EXPECT_EQ(extras["maxLevelBeat"], std::to_string(player->MaxLevelBeat()));
    TavikAdEvents::AdDismissedEvent.Raise(AnimalGraveyard::ReviveAnimalAdId, {});
    EXPECT_EQ(adAnswer.failure, 1);
    // The first ending of an ad settles the request, so a success reported after the dismissal
    // must not revive the pet.
    TavikAdSystem::LastRequest()->result(true);
    EXPECT_EQ(adAnswer.success, 0) << "a late answer of a closed ad changes nothing";
    EXPECT_TRUE(revived.empty());

    adAnswer = {};
    ReviveWithAd(dead[0]);
    // Dismissals are told apart by campaign id; the request stays open until its own result
    // arrives.
    TavikAdEvents::AdDismissedEvent.Raise("ADC001", {});
    EXPECT_EQ(adAnswer.failure, 0) << "another feature's ad";
    TavikAdSystem::LastRequest()->result(false);
    EXPECT_EQ(adAnswer.failure, 1);

    adAnswer = {};
    ReviveWithAd(dead[1]);
    TavikAdSystem::LastRequest()->result(true);
    EXPECT_EQ(adAnswer.success, 1);
    EXPECT_EQ(revived, Strings{dead[1]});
    EXPECT_TRUE(Reported("GRAVEYARD.RESURRECT_PET_AD"));
    // The same rule the other way round: a dismissal after a success must not add a failure.
    TavikAdEvents::AdDismissedEvent.Raise(AnimalGraveyard::ReviveAnimalAdId, {});
    EXPECT_EQ(adAnswer.failure, 0);
}

} // namespace

namespace {

TEST_F(GraveyardFixture, ASaveLoadedAgainBindsThePetsOfTheNewRecords) {
    StartGraveyard();
    // The assignment destroys the old profile with its pet records, so a graveyard that held on to
    // them would mark pets that no longer exist.
    player = std::make_unique<PlayerData::Profile>("player");
    for (PlayerData::PetData& pet : player->GetHouse("FirstHouse")->Pets) {
        pet.State = PlayerData::PetData::PetState::Collected;
    }
    // The graveyard's own data is handed over first, and the signal that progress is loaded
    // follows it.
    PlayerData::LoadHandlers::AnimalGraveyardData.Raise(stored);
    PlayerData::LoadHandlers::ProgressLoaded.Raise();
    // The tasks look for the pets that this house no longer has.
    while (log.TakeError("PawvaleTask: Unable to get data")) {
    }
    StayAway(GraceMinutes + MinutesPerDeath + 2);
    ASSERT_EQ(Dead().size(), 1u);
    // The record is looked up in the new profile, so a death written to the old one would not show
    // here.
    EXPECT_EQ(Record(Dead()[0]).State, PlayerData::PetData::PetState::Dead) << "in the save that is loaded now";
}

} // namespace
