#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <string>

namespace Json {
class Fields;
}

struct CatalogItem;

/// What one kind of local notification says, and when it goes out by default.
struct LocalNotificationDefinition {
    /// Texts as they are to be shown.
    static LocalNotificationDefinition FromTexts(std::string title, std::string message, std::string ticker);
    /// The texts are the key's "_Title", "_Msg" and "_Ticker" entries.
    static LocalNotificationDefinition FromKey(const std::string& key);
    /// From an item whose custom data is such a record; what it leaves out comes from the item's id.
    static LocalNotificationDefinition FromCatalogItem(const CatalogItem& item);

    void Describe(Json::Fields& fields);

    std::string id;
    std::string title;
    std::string message;
    std::string ticker;
    std::string sound;
    std::string icon;
    std::string largeIcon;
    /// The delay in seconds when none is given.
    std::int64_t inSeconds = 0;
    /// Scheduled whenever the game is paused.
    bool autoTrigger = false;
    /// The texts need no look-up. Not saved.
    bool preLocalized = false;
};

/// One notification scheduled from a definition.
struct LocalNotificationSave {
    void Describe(Json::Fields& fields);
    /// The definition's id, "^", and the trigger's date "@" time, without blanks.
    std::string UniqueId() const;

    std::string id;
    /// Local time.
    DateTime triggerAt;
    int android_id = 0;
};
