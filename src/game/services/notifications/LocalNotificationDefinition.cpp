/*
 * Builds notification definitions from ready texts, a text key or a catalog item's custom data,
 * and names the JSON fields for definitions and scheduled records. A record's unique id, also made
 * here, is what the plugin compares with the text that an opened notification carries.
 */
#include "game/services/notifications/LocalNotificationDefinition.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "providers/backend/BackEndRecords.h"

#include <algorithm>

LocalNotificationDefinition LocalNotificationDefinition::FromTexts(std::string title, std::string message,
                                                                   std::string ticker) {
    LocalNotificationDefinition definition;
    definition.title = std::move(title);
    definition.message = std::move(message);
    definition.ticker = std::move(ticker);
    definition.preLocalized = true;
    return definition;
}

LocalNotificationDefinition LocalNotificationDefinition::FromKey(const std::string& key) {
    LocalNotificationDefinition definition;
    definition.id = key;
    // The key "Gift" gives "Gift_Title", "Gift_Msg" and "Gift_Ticker". `preLocalized` stays false,
    // so these still need a look-up.
    definition.title = key + "_Title";
    definition.message = key + "_Msg";
    definition.ticker = key + "_Ticker";
    return definition;
}

LocalNotificationDefinition LocalNotificationDefinition::FromCatalogItem(const CatalogItem& item) {
    LocalNotificationDefinition data;
    try {
        data = Json::Parse<LocalNotificationDefinition>(item.CustomData).value_or(data);
    } catch (const JsonError& error) {
        // An item without such a record still makes a definition of its own id.
        Log::Warning("The custom data of {} holds no notification: {}", item.ItemId, error.what());
    }
    LocalNotificationDefinition definition;
    // The id is settled first because the default title and message are built on it: an item
    // "Gift" with empty data gets "Gift_Title" and "Gift_Msg". The ticker has no such default and
    // may stay empty.
    definition.id = data.id.empty() ? item.ItemId : data.id;
    definition.title = data.title.empty() ? definition.id + "_Title" : data.title;
    definition.message = data.message.empty() ? definition.id + "_Msg" : data.message;
    definition.ticker = data.ticker;
    definition.sound = data.sound;
    definition.icon = data.icon;
    definition.inSeconds = data.inSeconds;
    definition.autoTrigger = data.autoTrigger;
    return definition;
}

void LocalNotificationDefinition::Describe(Json::Fields& fields) {
    fields("id", id);
    fields("title", title);
    fields("message", message);
    fields("ticker", ticker);
    fields("sound", sound);
    fields("icon", icon);
    fields("largeIcon", largeIcon);
    fields("inSeconds", inSeconds);
    fields("autoTrigger", autoTrigger);
}

void LocalNotificationSave::Describe(Json::Fields& fields) {
    // The plugin keeps these records in the preferences between runs, so a renamed key would no
    // longer match those already written.
    fields("id", id);
    fields("triggerAt", triggerAt);
    fields("android_id", android_id);
}

std::string LocalNotificationSave::UniqueId() const {
    // The plugin cuts this text at the first "^" to get the definition's id back, so an id must
    // not hold one itself.
    std::string unique = id + "^" + triggerAt.ToShortDateString() + "@" + triggerAt.ToLongTimeString();
    std::erase_if(unique, [](char character) { return character == ' '; });
    return unique;
}
