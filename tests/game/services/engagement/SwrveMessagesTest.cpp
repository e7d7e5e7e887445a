/*
 * Checks what the game does when an engagement message, a push or an embedded campaign asks
 * something of it. SwrveMessagesTest boots the plugins, then hands action texts to the handlers
 * and compares the notes, awards and hats that its subscribers wrote down. Its offer tests follow
 * one state through show, action and dismissal: whether a multi-stage message is in progress,
 * which decides when input comes back. EmbeddedCampaignTest instead feeds JSON payloads to a
 * handler and reads the settings that end up in the ad system's campaigns.
 */
#include "engine/input/EventSystem.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/ads/TavikAdSystem.h"
#include "game/data/save/Profile.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/events/scratch/ScratchAndWin.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/services/engagement/SwrveDeeplinkHandler.h"
#include "game/services/engagement/SwrveEmbeddedCampaignHandler.h"
#include "game/services/engagement/SwrveIAM.h"
#include "game/services/engagement/SwrveMessageHandler.h"
#include "game/services/engagement/SwrvePush.h"
#include "game/store/iap/IAPStore.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down the events and user properties that it is sent.
struct ReportNotes final : AnalyticPlugin {
    void OnInit() override { NotifyInitComplete(State::Success); }
    void ReportEvent(const std::string& name, const AnalyticParameters& parameters) override {
        notes.push_back(name + " " + parameters.ToJson());
    }
    void ReportUserProperty(const AnalyticParameters& properties) override {
        notes.push_back("property " + properties.ToJson());
    }
    void ReportIAP(const PurchaseEvent& /*purchase*/, bool /*isSandbox*/) override {}
    void ReportPurchase(const std::string& /*itemId*/, const std::string& /*currency*/, int /*cost*/,
                        int /*quantity*/) override {}

    // Static, so a test can read the notes without finding the component that wrote them. They
    // outlive a test for the same reason, and SetUp has to clear them.
    static inline std::vector<std::string> notes;
};

REGISTER_COMPONENT(ReportNotes);

/// The init scene with the analytics, a save whose awards are written down, and a scratch card to open.
class SwrveMessagesTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        ReportNotes::notes.clear();
        // The template has to be added before Boot, whose list names it.
        AddFile("templates/ReportNotes.xml",
                R"(<Object name="ReportNotes"><ReportNotes pluginName="Notes" canReportEvents="true"
                   canReportUserProperties="true"/></Object>)");
        Boot("plugins/AnalyticSystem, ReportNotes, plugins/IAPStore");
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test runs without
        // these two plugins.
        ASSERT_TRUE(
            StepUntil([] { return PluginManager::GetPlugin<ReportNotes>() && PluginManager::GetPlugin<IAPStore>(); }));
        save.emplace("AB12");
        // Each award is kept as one list of ids, so tests can tell one award of two items from two
        // awards of one. Neither callback is called: the award is noted and left unanswered.
        save->AwardItemsEvent.Subscribe(&owner, [this](const std::vector<std::string>& ids, const Callback<>&,
                                                       const Callback<>&) { awards.push_back(ids); });
        save->AwardPremiumMoneyEvent.Subscribe(
            &owner, [this](int amount, const Callback<>&, const Callback<>&) { hats.push_back(amount); });
        LoadScene(R"(<Object name="Card"><ScratchAndWin/></Object>)");
    }

    static SwrveMessageHandler& Handler() { return *SwrveMessageHandler::Instance(); }
    // Dereferences the instance, so it may be used only once SetUp has loaded the scene with the
    // card.
    static ScratchAndWin& Card() { return *ScratchAndWin::Instance(); }

    /// A store that is ready, and answers each purchase with success or with this reason.
    void OpenStore(std::optional<std::string> refusal = std::nullopt) {
        *IAPStore::Initialized = true;
        // The answer is given inside the event itself, so a test can check the outcome of a
        // purchase without stepping a frame. The reason is captured by copy because the subscriber
        // outlives this call.
        save->PurchaseStoreItemWithRealMoneyEvent.Subscribe(
            &owner, [refusal](const StoreItem&, const Callback<>& success, const Callback<std::string>& failure) {
                refusal ? failure(*refusal) : success();
            });
        StoreItem offer;
        offer.Id = "HatBundle";
        // Gives the purchase an effect that a test can see: the lives become infinite.
        offer.InfiniteLivesMinutes = 30;
        StoreItemRepo::Instance()->SetStoreItemsFromList({offer});
    }

    Owner owner;
    std::optional<PlayerData::Profile> save;
    std::vector<std::vector<std::string>> awards;
    std::vector<int> hats;
};

TEST_F(SwrveMessagesTest, ActionsRunInOrderAndThoseThatLackAFieldAreSkipped) {
    std::vector<std::string> opened;
    UrlOpener::Replace({&owner, [&](const std::string& url) {
                            opened.push_back(url);
                            // Noted in the same list as the properties, so that one comparison
                            // shows the link ran before the property was set.
                            ReportNotes::notes.push_back("link");
                        }});
    // Commas part the actions and ^ parts the fields of each. Of the six, three do something: the
    // link, the property with a name and a value, and the gift with an amount, which arrives as
    // one award of two ids. "userprop^alone" has no value, "teleport" is no known action and the
    // first gift has no amount, yet none of them stops those that follow.
    SwrveDeeplinkHandler::HandleCustomAction("openlink^https://pawvale.example/news,userprop^segment^A,userprop^alone,"
                                             "teleport^x^y,gift^Boost_IceCream,gift^Boost_IceCream^2");
    EXPECT_THAT(opened, ElementsAre("https://pawvale.example/news"));
    EXPECT_THAT(ReportNotes::notes, ElementsAre("link", R"(property {"segment":"A"})"));
    EXPECT_THAT(awards, ElementsAre(ElementsAre("Boost_IceCream", "Boost_IceCream")));
    EXPECT_THAT(log.Lines("Processing deeplink: "), testing::SizeIs(1));
}

TEST_F(SwrveMessagesTest, GiftsOfAnAmountOutsideOneToAThousandOrNotANumberGiveNothing) {
    struct Case {
        const char* item;
        const char* amount;
        std::size_t items;
        int hats;
        int scratches;
    };
    // The numbers are the items, hats and scratches expected. 1000 is the largest amount that
    // gives anything and 1001 gives nothing at all, rather than being cut down to 1000. The
    // tickets and the hats each take a path of their own, so neither shows up among the awards.
    for (const Case& each : {Case{"ScratchTicket", "3", 0, 0, 3}, Case{"ChefHats", "5", 0, 5, 0},
                             Case{"Boost_Popsicle", "1000", 1000, 0, 0}, Case{"Boost_Popsicle", "1001", 0, 0, 0},
                             Case{"Boost_Popsicle", "0", 0, 0, 0}, Case{"ChefHats", "-4", 0, 0, 0},
                             Case{"ScratchTicket", "two", 0, 0, 0}, Case{"Boost_Popsicle", "", 0, 0, 0}}) {
        awards.clear();
        hats.clear();
        // Sets the card back to 0, or the 3 scratches of the first case would still be counted in
        // the cases after it.
        Card().Open(0);
        // Raised before each gift, so that the check below shows Gift lowering it even when the
        // amount is refused. Left up, it would keep the input off.
        Handler().MultiStageMessageInProgress = true;
        Handler().Gift(each.item, each.amount);
        EXPECT_FALSE(Handler().MultiStageMessageInProgress) << each.item << " " << each.amount;
        // A gift of many comes as a single award with the id repeated, so the size of the first
        // list is the amount given.
        EXPECT_EQ(awards.empty() ? 0 : awards[0].size(), each.items) << each.amount;
        EXPECT_EQ(hats.empty() ? 0 : hats[0], each.hats) << each.amount;
        EXPECT_EQ(Card().OpenedAmount(), each.scratches) << each.amount;
    }
}

TEST_F(SwrveMessagesTest, APushRunsItsActionOnlyWhenItIsAText) {
    SwrvePush push;
    // The value under "_sd" is itself JSON. The quoted text is an action and runs; a number, an
    // array that holds an action, and an action under another key do not.
    push.OnOpenedFromPushNotification({{"_sd", {R"("userprop^came^push")"}}});
    push.OnOpenedFromPushNotification({{"_sd", {"42"}}});
    push.OnOpenedFromPushNotification({{"_sd", {R"(["userprop^x^y"])"}}});
    push.OnOpenedFromPushNotification({{"other", {R"("userprop^x^y")"}}});
    EXPECT_THAT(ReportNotes::notes, ElementsAre(R"(property {"came":"push"})"));
}

TEST_F(SwrveMessagesTest, AnOfferWithoutAStoreOnlySaysSo) {
    std::vector<std::string> alerts;
    AlertPop::OnAlertShowing.Subscribe(&owner, [&](const std::string& id) { alerts.push_back(id); });
    // OpenStore is not called in this test, so the offer meets a store that was not made ready. It
    // ends in an alert, with nothing reported and no multi-stage message left in progress.
    SwrveDeeplinkHandler::HandleCustomAction("purchasewithbonus^HatBundle^Boost_Popsicle");
    Step();
    EXPECT_THAT(alerts, ElementsAre("noStore"));
    const Ref<Object> button = Scenes::Find("AlertPop/Alert/Panel/Buttons/First/Label");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetComponent<Label>()->Text(), "OK");
    EXPECT_FALSE(Handler().MultiStageMessageInProgress);
    EXPECT_THAT(ReportNotes::notes, IsEmpty());
}

TEST_F(SwrveMessagesTest, ABoughtOfferKeepsInputOffUntilItsBonusPageIsAnswered) {
    OpenStore();
    // The two rounds leave the bonus page in the two ways it offers, one that gives items and one
    // that only reports.
    for (const char* answer : {"gift^Boost_Popsicle^5", "declinebonus^HatBundle^Boost_Popsicle"}) {
        ReportNotes::notes.clear();
        SwrveIAM messages;
        messages.OnShow({});
        ASSERT_FALSE(EventSystem::IsOn());
        messages.OnAction("purchasewithbonus^HatBundle^Boost_Popsicle");
        EXPECT_THAT(ReportNotes::notes,
                    ElementsAre(R"(BONUS_OFFER.ACCEPTED {"item":"HatBundle","bonus":"Boost_Popsicle"})"));
        EXPECT_TRUE(save->AreLivesInfinite());
        // Dismissing the first page does not give the input back, because the purchase has marked
        // a multi-stage message as in progress. Without that, the player could touch the game
        // between the two pages.
        messages.OnDismiss({});
        Step();
        EXPECT_FALSE(EventSystem::IsOn()) << "the bonus page follows";

        messages.OnShow({});
        // Either answer ends the multi-stage message, so the dismissal that follows it is the one
        // that turns input on.
        messages.OnAction(answer);
        Step();
        messages.OnDismiss({});
        EXPECT_TRUE(EventSystem::IsOn()) << answer;
    }
    // The notes were cleared when the second round began, so these are from the declined offer
    // alone.
    EXPECT_THAT(ReportNotes::notes,
                ElementsAre(testing::StartsWith("BONUS_OFFER.ACCEPTED"),
                            R"(BONUS_OFFER.DECLINED {"item":"HatBundle","bonus":"Boost_Popsicle"})"));
    // One award from two rounds: the gift's five popsicles. Declining gives nothing.
    EXPECT_THAT(awards, ElementsAre(testing::SizeIs(5)));
}

// The bonus page may never come (shown before, or no view to show it in); a message that is not it may come and go.
TEST_F(SwrveMessagesTest, ABoughtOfferWhoseBonusPageDoesNotComeGivesTheInputBackInTime) {
    // This name hides the fixture's method of the same name, which is why the calls below are
    // qualified.
    constexpr float Wait = SwrveMessageHandler::BonusPageWaitSeconds;
    *IAPStore::Initialized = true;
    StoreItem offer;
    offer.Id = "HatBundle";
    StoreItemRepo::Instance()->SetStoreItemsFromList({offer});
    // Holds the success callback instead of calling it, so that the test decides when the purchase
    // is paid.
    Callback<> pay;
    save->PurchaseStoreItemWithRealMoneyEvent.Subscribe(
        &owner, [&](const StoreItem&, const Callback<>& success, const Callback<std::string>&) { pay = success; });
    for (const bool anotherMessage : {false, true}) {
        SCOPED_TRACE(anotherMessage);
        SwrveIAM messages;
        messages.OnShow({});
        messages.OnAction("purchasewithbonus^HatBundle^Boost_Popsicle");
        messages.OnDismiss({});
        // Longer than the whole wait, yet nothing is given up: the count has not begun, since the
        // purchase is still unanswered.
        FoundationTest::Wait(Wait + 1);
        EXPECT_TRUE(Handler().MultiStageMessageInProgress) << "a purchase takes the time it takes";

        // Bought after the offer's first page has gone.
        pay();
        if (anotherMessage) {
            // One second short of the limit another message shows, and it stays for longer than
            // the whole limit. Time spent under a message must not end the wait, and dismissing a
            // message that is not the bonus page must not end it either.
            FoundationTest::Wait(Wait - 1);
            messages.OnShow({});
            FoundationTest::Wait(Wait + 1);
            EXPECT_TRUE(Handler().MultiStageMessageInProgress) << "not while a message shows";
            messages.OnDismiss({});
        }
        // Both rounds meet here with the count at its start, from the payment or from the other
        // message's dismissal. Half a second before the limit the input is still off; one second
        // later, half a second past it, the input is on.
        FoundationTest::Wait(Wait - 0.5f);
        EXPECT_FALSE(EventSystem::IsOn());
        FoundationTest::Wait(1);
        EXPECT_TRUE(EventSystem::IsOn());
        EXPECT_FALSE(Handler().MultiStageMessageInProgress);
    }
    // One line for each round, so the time limit and not the other message ended both. No bonus is
    // given for a page that was not answered.
    EXPECT_THAT(log.Lines("next page did not come"), testing::SizeIs(2));
    EXPECT_THAT(awards, IsEmpty());
}

TEST_F(SwrveMessagesTest, AFailedOrUnknownOfferGivesTheInputBack) {
    OpenStore("UserCancelled");
    // The reasons come from different places. "HatBundle" is in the repo and the store refuses it,
    // while "NoSuchBundle" is not in the repo, so its reason is not the one that OpenStore was
    // given.
    for (const auto& [item, reason] : {std::pair{"HatBundle", "UserCancelled"}, {"NoSuchBundle", "unknownItem"}}) {
        ReportNotes::notes.clear();
        SwrveIAM messages;
        messages.OnShow({});
        messages.OnAction(fmt::format("purchasewithbonus^{}^Boost_Popsicle", item));
        // No dismissal was sent: the failure itself turns the input on again, as no bonus page
        // will follow.
        EXPECT_TRUE(EventSystem::IsOn()) << item;
        EXPECT_FALSE(Handler().MultiStageMessageInProgress);
        // In the format text a doubled brace comes out as a single one, and only the plain {}
        // pairs take a value.
        EXPECT_THAT(ReportNotes::notes,
                    ElementsAre(fmt::format(
                        R"(BONUS_OFFER.FAILED {{"item":"{}","bonus":"Boost_Popsicle","reason":"{}"}})", item, reason)));
    }
}

/// The ad system with two campaigns that are not yet tuned.
class EmbeddedCampaignTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* id : {"ADC002", "ADC007"}) {
            // Only the id is given, so the limits begin at 0 and a test can see whether an
            // override wrote them.
            TavikAdSystem::Campaigns().emplace_back(CatalogItem{.ItemId = id});
        }
    }
    // The id must be one that SetUp added, as the result of the search is dereferenced unchecked.
    static const AdCampaignDefinition& Campaign(std::string_view id) { return *TavikAdSystem::FindCampaign(id); }
    static EngagementEmbedded Payload(std::string json) { return {.name = "Caps", .data = {std::move(json)}}; }

    SwrveEmbeddedCampaignHandler handler;
};

TEST_F(EmbeddedCampaignTest, AnOverrideWaitsForASuccessfulStartOfTheAdSystem) {
    const std::string caps = R"({"Id":"AdControlFBAI","maxPerDay":9,"definitions":[{"id":"ADC002","maxPerDay":4}]})";
    AdNetworkDefinition network;
    network.active = true;
    // True means that the campaign was accepted, not applied: the limit stays 0 until the ad
    // system has started.
    EXPECT_TRUE(handler.OnMessage(Payload(caps)));
    EXPECT_EQ(Campaign("ADC002").MaxPerDay, 0);
    TavikAdSystem::Start(false, {});
    EXPECT_EQ(Campaign("ADC002").MaxPerDay, 0);
    // A failed start ends the wait: the next start that succeeds brings no override of its own.
    TavikAdSystem::Start(true, {AdNetworkDefinition(), network});
    EXPECT_EQ(Campaign("ADC002").MaxPerDay, 0);
    EXPECT_EQ(TavikAdSystem::FirstActiveNetwork()->maxPerDay, network.maxPerDay);

    // The same message, now sent after the failed start. It waits for the next start and is
    // applied by it, the 4 to the campaign and the outer 9 to the active network, which stands
    // second in the list.
    TavikAdSystem::Start(false, {});
    EXPECT_TRUE(handler.OnMessage(Payload(caps)));
    TavikAdSystem::Start(true, {AdNetworkDefinition(), network});
    EXPECT_EQ(Campaign("ADC002").MaxPerDay, 4);
    EXPECT_EQ(TavikAdSystem::FirstActiveNetwork()->maxPerDay, 9);
}

TEST_F(EmbeddedCampaignTest, OnlyGivenSettingsAreWrittenAndResourcesDoNotUndoThem) {
    TavikAdSystem::Start(true, {});
    // Values unlike the defaults, so that a setting left alone can be told from one that was
    // reset.
    TavikAdSystem::FindCampaign("ADC007")->MaxPerDay = 6;
    TavikAdSystem::FindCampaign("ADC007")->DisableForPayingUsers = true;
    // -1 is a value like any other and is written, while -2 leaves the setting as it was: ADC002
    // keeps 0 an hour and ADC007 keeps 6 a day. For the switches 1 turns on and 2 turns off. A
    // setting that is not named is left alone too.
    EXPECT_TRUE(handler.OnMessage(Payload(R"({"Id":"AdControlFBAI","definitions":[
        {"id":"ADC002","maxPerDay":-1,"maxPerHour":-2,"maxPerSession":2,"disableForNonpayingUsers":1},
        {"id":"ADC007","maxPerDay":-2,"disableForPayingUsers":2}]})")));
    EXPECT_EQ(Campaign("ADC002").MaxPerDay, -1);
    EXPECT_EQ(Campaign("ADC002").MaxPerHour, 0);
    EXPECT_EQ(Campaign("ADC002").MaxPerSession, 2);
    EXPECT_TRUE(Campaign("ADC002").DisableForNonpayingUsers);
    EXPECT_EQ(Campaign("ADC007").MaxPerDay, 6);
    EXPECT_FALSE(Campaign("ADC007").DisableForPayingUsers);

    // Plays the part of resources that write the campaign after the override. Applying the kept
    // override again puts back -1 in place of 8.
    TavikAdSystem::FindCampaign("ADC002")->MaxPerDay = 8;
    TavikAdSystem::ApplySwrveEmbeddedCampaigns("ADC002");
    EXPECT_EQ(Campaign("ADC002").MaxPerDay, -1);
}

TEST_F(EmbeddedCampaignTest, OtherOrMalformedCampaignsAreIgnored) {
    TavikAdSystem::Start(true, {});
    // In turn: another campaign's Id with a definition that would otherwise fit, JSON that is no
    // object, JSON that breaks off, and the right Id with a text where the list belongs. None may
    // change a campaign or leave an object behind in the handler.
    for (const char* data : {R"({"Id":"Other","definitions":[{"id":"ADC002","maxPerDay":3}]})", "null", "[1,",
                             R"({"Id":"AdControlFBAI","definitions":"many"})"}) {
        EXPECT_FALSE(handler.OnMessage(Payload(data))) << data;
    }
    EXPECT_EQ(Campaign("ADC002").MaxPerDay, 0);
    EXPECT_FALSE(handler.AdObject());
}

} // namespace
