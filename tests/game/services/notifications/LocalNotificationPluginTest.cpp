/*
 * Checks the plug-in that turns definitions into scheduled notifications and keeps a record of
 * each. A definition has to be added first, then scheduled by its id, and the record's unique id
 * later links an opened notification back to it. The last test covers how a definition is filled
 * from a catalog item.
 */
#include "game/services/notifications/LocalNotificationPlugin.h"

#include "game/foundation/localization/LocalizationManager.h"
#include "providers/backend/BackEndRecords.h"
#include "support/EngineTest.h"

namespace {

class LocalNotificationPluginTest : public EngineTest {
protected:
    // The localization manager stands in the same scene because the plug-in's answer depends on
    // the current language. The one definition added is Lives, so other ids are unknown to it.
    LocalNotificationPlugin& Load() {
        LoadScene(R"(
            <Object name="Localization"><LocalizationManager languages="English, Spanish" tables="Localizations"/></Object>
            <Object name="Plugin"><LocalNotificationPlugin pluginName="Notifications"/></Object>)");
        LocalNotificationPlugin& plugin = Find<LocalNotificationPlugin>("Plugin");
        plugin.AddNotificationDefinition(LocalNotificationDefinition::FromKey("Lives"), false);
        return plugin;
    }
};

TEST_F(LocalNotificationPluginTest, SchedulesOnlyInEnglishAndOnlyWhatItKnows) {
    LocalNotificationPlugin& plugin = Load();
    Find<LocalizationManager>("Localization").SetLanguage("Spanish");
    plugin.ScheduleNotification("Lives", 60);
    // In Spanish the same call that works in English below leaves no record.
    EXPECT_TRUE(plugin.Saves().empty());

    Find<LocalizationManager>("Localization").SetLanguage("English");
    std::vector<std::int64_t> delays;
    // Subscribed before both English calls, so the single delay of 60 shows that the unknown id
    // raised no event either.
    plugin.OnNotificationScheduled.Subscribe(
        &plugin, [&](const LocalNotificationDefinition&, std::int64_t seconds) { delays.push_back(seconds); });
    plugin.ScheduleNotification("Unknown", 60);
    plugin.ScheduleNotification("Lives", 60);
    ASSERT_EQ(plugin.Saves().size(), 1);
    EXPECT_EQ(delays, std::vector<std::int64_t>{60});
    EXPECT_EQ(plugin.Saves()[0].id, "Lives");
}

TEST_F(LocalNotificationPluginTest, FindsTheRecordOfAnOpenedNotificationByItsUniqueId) {
    LocalNotificationPlugin& plugin = Load();
    plugin.ScheduleNotification("Lives", 60);
    const std::string unique = plugin.Saves().at(0).UniqueId();
    // The id is the definition's, a caret and a time written without spaces, as in the made-up one
    // below.
    EXPECT_TRUE(unique.starts_with("Lives^"));
    EXPECT_EQ(unique.find(' '), std::string::npos);
    std::vector<std::pair<std::string, bool>> opened;
    plugin.OnNotificationOpened.Subscribe(&plugin, [&](const LocalNotificationDefinition& definition, bool found) {
        opened.emplace_back(definition.title, found);
    });
    // Three calls lead to two events. The first finds the record; a later one is still reported
    // with its definition, but with false, because no record matches any more.
    plugin.HandleNotificationExtras(unique);
    plugin.HandleNotificationExtras(unique);
    plugin.HandleNotificationExtras("Lives^01/01/2000@00:00:00");
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, bool>>{{"Lives_Title", true}, {"Lives_Title", false}}));
}

TEST(LocalNotificationDefinition, FillsWhatACatalogItemLeavesOut) {
    const LocalNotificationDefinition bare = LocalNotificationDefinition::FromCatalogItem({.ItemId = "Gift"});
    EXPECT_EQ(bare.id, "Gift");
    // Title and message fall back to keys built from the id, here Gift with _Title and _Msg.
    EXPECT_EQ(bare.title, "Gift_Title");
    EXPECT_EQ(bare.message, "Gift_Msg");
    EXPECT_EQ(bare.ticker, "");
    const LocalNotificationDefinition custom = LocalNotificationDefinition::FromCatalogItem(
        {.ItemId = "Gift",
         .CustomData = R"({"id":"Daily","title":"T","inSeconds":90,"autoTrigger":true,"largeIcon":"big"})"});
    EXPECT_EQ(custom.id, "Daily");
    EXPECT_EQ(custom.title, "T");
    // The custom data's id replaces the item's before the fallbacks are built, so the missing
    // message becomes Daily_Msg and not Gift_Msg.
    EXPECT_EQ(custom.message, "Daily_Msg");
    EXPECT_EQ(custom.inSeconds, 90);
    EXPECT_TRUE(custom.autoTrigger);
    EXPECT_EQ(custom.largeIcon, "") << "left empty";
}

} // namespace
