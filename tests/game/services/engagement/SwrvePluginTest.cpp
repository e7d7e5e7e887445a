/*
 * Boots the game's plugins against a local engagement service and checks the start, the reports,
 * the messages and the pushes. The boot stops at SaveMaker until a test calls LogIn, so a test can
 * act before the player is known and choose when the service's client is made. The later fixtures
 * build on this one: SwrveMessageViewTest supplies its own messages and taps the buttons of the
 * view, and ShippedOfferTest does so with the shipped ones. What a player has been shown or handed
 * is kept in a file in the data folder, which some tests write or read themselves.
 */
#include "game/services/engagement/SwrvePlugin.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/services/engagement/SwrveMessageHandler.h"
#include "game/store/iap/IAPStore.h"
#include "providers/engagement/local/LocalEngagementService.h"
#include "providers/engagement/local/LocalMessageView.h"

#include <gmock/gmock.h>

#include <fstream>

using testing::ElementsAre;

namespace {

/// Stands for the back end: makes a save when the test says so.
struct SaveMaker final : BasePlugin {
    // Reports nothing, which leaves the plugin unfinished and holds up the start until Finish is
    // called.
    void Init() override {}
    void Finish() {
        // The save is made before completion is announced, so that whatever the announcement sets
        // going finds it.
        save.emplace("AB12");
        NotifyInitComplete(State::Success);
    }

    std::optional<PlayerData::Profile> save;
};

REGISTER_COMPONENT(SaveMaker);

/// Hears the game's keys, as the menus do, to show that a message keeps the back key to itself.
struct BackKeyListener final : Component {
    // Keeps a press once heard, as WasKeyPressed tells only of the current frame and a test looks
    // later.
    void OnUpdate() override { heard = heard || Input::WasKeyPressed(Key::Escape); }
    bool heard = false;
};

REGISTER_COMPONENT(BackKeyListener);

class SwrvePluginTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // Put in place before a test boots, so that the plugins meet this service from the start.
        EngagementService::Use(service);
        AddFile("templates/SaveMaker.xml", R"(<Object name="SaveMaker"><SaveMaker pluginName="Save"/></Object>)");
    }

    // The store plugin goes straight into the comma-separated list, so a name given here must end
    // in a comma and a space, as "plugins/IAPStore, " does.
    void BootToSave(std::string_view storePlugin = "") {
        Boot(
            fmt::format("plugins/ConfigPlugin, plugins/AnalyticSystem, {}SaveMaker, plugins/SwrvePlugin", storePlugin));
        ASSERT_TRUE(StepUntil([] { return PluginManager::GetPlugin<SaveMaker>() && ConfigPlugin::Current(); }));
        // Gives the boot time to go as far as it can without a save, so that tests begin with only
        // the login outstanding.
        Wait(1);
    }

    static void LogIn() { PluginManager::GetPlugin<SaveMaker>()->Finish(); }
    static bool Started() { return PluginManager::Progress() == 1; }

    LocalEngagementService service;
};

TEST_F(SwrvePluginTest, ResourcesTuneTheConfigurationAndCompleteTheStart) {
    BootToSave();
    // Read before the login, to show that it is the received resources that turn the boost on.
    EXPECT_FALSE(*GameConfig::Config::BoostTimeFreezeEnabled);
    LogIn();
    ASSERT_TRUE(StepUntil(Started, 1));
    EXPECT_TRUE(*SwrveBridge::HaveResourcesBeenReceived);
    EXPECT_THAT(log.Lines("SwrvePlugin:"), ElementsAre(testing::EndsWith("SwrvePlugin: Resources received!")));
    // As shipped: no world map, and the time-freeze boost on.
    EXPECT_FALSE(GameConfig::Config::UseWorldMap());
    EXPECT_TRUE(*GameConfig::Config::BoostTimeFreezeEnabled);
}

TEST_F(SwrvePluginTest, AnUnreachableServiceDelaysTheStartByTenSecondsAtMost) {
    // Set before the boot, so that the very first request for resources already goes unanswered.
    service.Line().Disturb("FetchResources", {.silent = true});
    BootToSave();
    LogIn();
    ASSERT_TRUE(StepUntil([] { return bool(Scenes::FindComponent<SwrveClient>()); }));
    // The wait began in the frame that made the client. Exactly ten seconds on, it still waits.
    Step(static_cast<int>(SwrvePlugin::ResourcesTimeoutSeconds) * 60);
    EXPECT_THAT(log.Lines("SwrvePlugin:"), testing::IsEmpty());
    // At 60 frames a second, ten seconds are 600 steps. The 600th leaves the plugin waiting, and
    // this one more takes it past the limit.
    Step();
    EXPECT_THAT(log.Lines("SwrvePlugin:"), ElementsAre(testing::EndsWith("SwrvePlugin: Resources timed out...")));
    ASSERT_TRUE(StepUntil(Started, 0.1f));
    // The start completes all the same, but the flag still tells that no resources came.
    EXPECT_FALSE(*SwrveBridge::HaveResourcesBeenReceived);
}

TEST_F(SwrvePluginTest, UserPropertiesWaitForTheClientAndEventsDoNot) {
    BootToSave();
    SwrvePlugin& plugin = *PluginManager::GetPlugin<SwrvePlugin>();
    // Sent before there is a client, this event is not kept: the log below has only the later one,
    // with level 4.
    plugin.ReportEvent("LEVEL.WON", {{"level", 3}});
    plugin.ReportUserProperty({{"house", 1}, {"payer", false}});
    // Waiting properties are merged by name and sent as one update. The house goes out as 2, not
    // as 1 and then 2, and the payer from the first call is still in it.
    plugin.ReportUserProperty({{"house", 2}});
    LogIn();
    ASSERT_TRUE(StepUntil(Started, 1));
    plugin.ReportEvent("LEVEL.WON", {{"level", 4}, {"name", "Farm"}});
    EXPECT_THAT(log.Lines("Engagement: "),
                ElementsAre(testing::EndsWith(R"(UserUpdate "" house=2 payer=False)"),
                            testing::EndsWith(R"(NamedEvent "LEVEL.WON" level=4 name=Farm)")));
}

/// One of the service's files is faulty.
class FaultyEngagementFileTest : public SwrvePluginTest, public testing::WithParamInterface<const char*> {};

// It is logged, and the service answers without what it would have brought, then and afterwards.
TEST_P(FaultyEngagementFileTest, LeavesOutOnlyWhatItHolds) {
    const std::string faulty = GetParam();
    // Valid JSON of the wrong shape: a number where the list of messages belongs. The same text
    // serves for either file.
    AddFile(faulty, R"({"messages": 3})");
    Owner owner;
    int shown = 0;
    std::vector<std::size_t> fetched;
    // Notes only how many resources came, since a faulty file must still bring an answer, if an
    // empty one.
    const auto fetch = [&] {
        service.FetchResources(
            {}, {&owner, [&](const EngagementResources& resources) { fetched.push_back(resources.resources.size()); }});
    };
    fetch();
    service.Listen({}, {.messageShown = {&owner, [&](const EngagementMessage&) { ++shown; }}});
    // Asked both before and after the service is listened to, as the fault must not stop later
    // answers.
    fetch();
    ASSERT_TRUE(StepUntil([&] { return fetched.size() == 2; }, 0.1f));
    const bool resourcesRead = faulty != "backend/resources.json";
    // Each read tells of it.
    for (int read = 0; read < (resourcesRead ? 1 : 2); ++read) {
        EXPECT_TRUE(log.TakeError(faulty));
    }
    EXPECT_EQ(shown, 0);
    for (const std::size_t resources : fetched) {
        // The fetches are empty just when the resources file is the faulty one; a fault in the
        // messages costs no resources.
        EXPECT_EQ(resources > 0, resourcesRead);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, FaultyEngagementFileTest,
                         testing::Values("backend/messages.json", "backend/resources.json"));

// A damaged record of what players were handed is kept aside, and the present player's new one goes to a file of
// its own.
TEST_F(SwrvePluginTest, ADamagedRecordIsSetAsideAndNotWrittenOver) {
    AddFile("backend/messages.json", R"({"pushes": [{"name": "Hats"}]})");
    const std::filesystem::path records = dataFolder.Path() / LocalEngagementService::StateFile;
    // Breaks off after the key "C", so the whole text fails to parse although the entry for "B" is
    // complete.
    constexpr std::string_view damaged = R"({"B": {"openedPushes": ["Hats"]}, "C": )";
    // The stream is a temporary and closes at the end of this statement, so the text is in the
    // file before the service looks for it.
    std::ofstream(records) << damaged;
    Owner owner;
    std::vector<std::string> opened;
    // The push is opened before anyone listens, and is handed over once player A does. That makes
    // the service record it, and so meet the damaged file.
    service.OpenWithPush("Hats");
    service.Listen({.userId = "A"},
                   {.openedFromPush = {&owner, [&](const EngagementPush& push) { opened.push_back(push.name); }}});
    ASSERT_TRUE(StepUntil([&] { return !opened.empty(); }, 0.1f));
    EXPECT_THAT(log.Lines("The engagement records"), ElementsAre(testing::HasSubstr("engagement.json.damaged")));
    // The text set aside must match to the last character, so that what the other players had can
    // still be recovered from it.
    std::ifstream aside(records.string() + ".damaged");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), damaged);
    std::ifstream kept(records);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(kept), {}),
                testing::AllOf(testing::HasSubstr(R"("A")"), testing::HasSubstr(R"("Hats")")));
}

/// Two messages that the same event triggers, and a push with a gift.
constexpr std::string_view MessagesFile = R"({
  "messages": [
    {"name": "Gift", "trigger": "LEVEL.WON", "pages": [
      {"title": {"English": "Welcome"}, "buttons": [{"text": {"English": "More"}, "page": 1}]},
      {"title": {"English": "A gift"}, "buttons": [{"text": {"English": "Claim"}, "action": "gift^Boost_Popsicle^2"}]}
    ]},
    {"name": "Survey", "trigger": "level.won", "backAction": "userprop^survey^skipped",
     "pages": [{"buttons": [{"text": {"English": "Later"}}]}]}
  ],
  "pushes": [{"name": "Hats", "payload": {"_sd": "gift^ChefHats^2"}}]
})";

class SwrveMessageViewTest : public SwrvePluginTest {
protected:
    void SetUp() override {
        SwrvePluginTest::SetUp();
        // SetUp runs on the finished object, so the virtual call reaches a derived fixture's own
        // messages. An empty text adds no file and leaves the shipped one in use.
        if (!Messages().empty()) {
            AddFile("backend/messages.json", std::string(Messages()));
        }
    }

    /// Empty for those that the game ships with.
    virtual std::string_view Messages() const { return MessagesFile; }

    void Start(std::string_view storePlugin = "") {
        BootToSave(storePlugin);
        LogIn();
        // save() dereferences what Finish makes, so this must come after LogIn. It must also come
        // before the start completes, or the gift of a push that opened the game could go by
        // unheard.
        save().AwardItemsEvent.Subscribe(&owner, [this](const std::vector<std::string>& ids, const Callback<>&,
                                                        const Callback<>&) { awards.push_back(ids); });
        save().AwardPremiumMoneyEvent.Subscribe(
            &owner, [this](int amount, const Callback<>&, const Callback<>&) { hats.push_back(amount); });
        ASSERT_TRUE(StepUntil(Started, 1));
    }

    PlayerData::Profile& save() { return *PluginManager::GetPlugin<SaveMaker>()->save; }
    Ref<LocalMessageView> View() const { return service.ShowingView(); }
    // Taps the middle of a button on the page now showing, counted from 0. The view must be up, as
    // it is dereferenced unchecked.
    void TapButton(int index) { hands.Tap(View()->ButtonRect(index).value().Centre()); }

    Owner owner;
    std::vector<std::vector<std::string>> awards;
    std::vector<int> hats;
};

TEST_F(SwrveMessageViewTest, AMessageTakesTheTapsWhileTheGameTakesNoneAndGivesThemBackAFrameAfterItsAction) {
    Start();
    PluginManager::GetPlugin<SwrvePlugin>()->ReportEvent("LEVEL.WON", {});
    ASSERT_TRUE(StepUntil([this] { return bool(View()); }, 0.1f));
    EXPECT_FALSE(EventSystem::IsOn());
    TapButton(0);
    ASSERT_TRUE(View()) << "the first page turns to the second";
    EXPECT_THAT(awards, testing::IsEmpty());
    // The same place in the list is now another button, "Claim" on the second page. Its gift of 2
    // arrives as one award with the id twice.
    TapButton(0);
    EXPECT_THAT(awards, ElementsAre(ElementsAre("Boost_Popsicle", "Boost_Popsicle")));
    EXPECT_FALSE(EventSystem::IsOn()) << "the dismissal comes a frame after the action";

    // The second message that the event triggered follows, and the back key sends its back action, for it alone.
    ASSERT_TRUE(StepUntil([this] { return bool(View()); }, 0.1f));
    // The listener is loaded while the message shows, so that it is there to hear the key if the
    // message let it through.
    LoadScene(R"(<Object name="Keys"><BackKeyListener/></Object>)");
    hands.Strike(Key::Escape);
    ASSERT_TRUE(StepUntil([] { return EventSystem::IsOn(); }, 0.1f));
    EXPECT_FALSE(View());
    EXPECT_FALSE(Find("Keys").GetComponent<BackKeyListener>()->heard);
    EXPECT_THAT(log.Lines("Engagement: UserUpdate"), ElementsAre(testing::EndsWith("survey=skipped")));

    // A message shows to a player once.
    PluginManager::GetPlugin<SwrvePlugin>()->ReportEvent("LEVEL.WON", {});
    // Far longer than the 0.1 seconds within which both messages came up before, so a repeat would
    // have been seen.
    Wait(0.5f);
    EXPECT_FALSE(View());
}

TEST_F(SwrveMessageViewTest, AGameOpenedByAPushRunsItsAction) {
    // Must come before Start, as it stands for the tap that launched the game.
    service.OpenWithPush("Hats");
    Start();
    ASSERT_TRUE(StepUntil([this] { return !hats.empty(); }, 0.1f));
    EXPECT_THAT(hats, ElementsAre(2));
}

// Two devices of one player share the record, so a message that one has shown, the other does not show again.
TEST_F(SwrveMessageViewTest, AMessageShownOnAnotherDeviceOfThePlayerShowsNoMore) {
    Owner owner;
    std::vector<std::string> shown;
    // Listens to the service directly as player A, without booting the plugins, so no view comes
    // between the event and the note.
    service.Listen({.userId = "A"}, {.messageShown = {&owner, [&](const EngagementMessage& message) {
                                                          shown.push_back(message.name);
                                                      }}});
    Wait(0.1f);
    // Written after listening began, as another device would do it. The event triggers both
    // messages, and since the record now has "Gift", only "Survey" is left to show. A service that
    // read the record only when listening began would show "Gift" as well.
    std::ofstream(dataFolder.Path() / LocalEngagementService::StateFile) << R"({"A": {"shownMessages": ["Gift"]}})";
    service.Report({}, {.name = "LEVEL.WON"});
    ASSERT_TRUE(StepUntil([&] { return !shown.empty(); }, 0.1f));
    EXPECT_THAT(shown, ElementsAre("Survey"));
}

/// The messages as shipped, with a store that sells the offer's chef hats.
class ShippedOfferTest : public SwrveMessageViewTest, public testing::WithParamInterface<const char*> {
protected:
    std::string_view Messages() const override { return {}; }

    void StartWithAStore() {
        Start("plugins/IAPStore, ");
        *IAPStore::Initialized = true;
        StoreItem offer;
        offer.Id = "BonusOffer_ChefHats";
        // The only item in the repo, under the id that the shipped offer has to name for its
        // purchase to go through.
        StoreItemRepo::Instance()->SetStoreItemsFromList({offer});
        save().PurchaseStoreItemWithRealMoneyEvent.Subscribe(
            &owner, [](const StoreItem&, const Callback<>& success, const Callback<std::string>&) { success(); });
    }

    bool Shows(std::string_view title) {
        // Waits up to half a second, since the next page or message may need some frames to come
        // up, and gives false if the title has not appeared by then.
        return StepUntil(
            [this, title] {
                const Ref<Object> shown = Scenes::Find("MessageView/Message/Panel/Ribbon/Title");
                return View() && shown && shown->GetComponent<Label>()->Text() == title;
            },
            0.5f);
    }
};

// Petting a pet brings the gift, then the offer; bought, its second page gives the bonus or declines it whichever
// way the player leaves it, and the game has its input back.
TEST_P(ShippedOfferTest, EveryWayOutOfTheBonusPageAnswersTheOffer) {
    StartWithAStore();
    PluginManager::GetPlugin<SwrvePlugin>()->ReportEvent("SANCTUARY.PET.INTERACT", {});
    ASSERT_TRUE(Shows("A gift for you"));
    TapButton(0);
    ASSERT_TRUE(Shows("Special offer"));
    TapButton(0);
    ASSERT_TRUE(Shows("Thank you!"));
    // The purchase has gone through, but the input stays off until this last page is answered.
    EXPECT_FALSE(EventSystem::IsOn());

    const std::string way = GetParam();
    if (way == "back") {
        // The page's back action has to answer the offer as well; if the key merely closed the
        // page, the offer would stay open and the input off.
        hands.Strike(Key::Escape);
    } else {
        TapButton(way == "claim" ? 0 : 1);
    }
    ASSERT_TRUE(StepUntil([] { return EventSystem::IsOn(); }, 0.5f));
    EXPECT_FALSE(View());
    EXPECT_FALSE(SwrveMessageHandler::IsMultiStageMessageInProgress());
    // The first message's gift, which comes whichever way the offer ends.
    const std::vector<std::string> popsicles(3, "Boost_Popsicle");
    if (way == "decline") {
        EXPECT_THAT(awards, ElementsAre(popsicles));
        EXPECT_THAT(log.Lines("Engagement: NamedEvent \"BONUS_OFFER.DECLINED\""), testing::SizeIs(1));
    } else {
        // Claiming and going back end alike: the 3 popsicles of the gift, then the bonus of 5 as
        // an award of its own.
        EXPECT_THAT(awards, ElementsAre(popsicles, std::vector<std::string>(5, "Boost_Popsicle")));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, ShippedOfferTest, testing::Values("claim", "decline", "back"));

TEST(SwrveBridgeTest, ReadersLeaveAValueAloneForTheSentinelAndForWhatIsNotThere) {
    const EngagementResource resource{{{"minus", "-1"},
                                       {"zero", "0"},
                                       {"word", "many"},
                                       {"empty", ""},
                                       {"null", "null"},
                                       {"table", R"({"PM":2.5})"}}};
    // Each value starts at 7, so a 7 afterwards means that nothing was written. "-1" equals the
    // sentinel passed in, "many" is no number and "absent" has no entry. The "0" is written, which
    // shows that a zero does not count as missing.
    for (const auto& [key, expected] : {std::pair{"minus", 7}, {"zero", 0}, {"word", 7}, {"absent", 7}}) {
        int value = 7;
        SwrveBridge::FetchValue(resource, key, -1, value);
        EXPECT_EQ(value, expected) << key;
    }
    using Table = std::map<std::string, float>;
    // None of these gives an empty table: the result itself is empty, so a caller can tell "no
    // table" from a table without entries.
    for (const char* key : {"absent", "empty", "null", "word"}) {
        EXPECT_FALSE(SwrveBridge::DeserializeObject<Table>(resource, key)) << key;
    }
    EXPECT_EQ(SwrveBridge::DeserializeObject<Table>(resource, "table"), (Table{{"PM", 2.5f}}));
    // This resource has no campaign settings, so the field keeps -1, the sentinel for a value that
    // was not given.
    EXPECT_EQ(SwrveBridge::CampaignResources(resource).sessionFrequency, -1);
}

} // namespace
