/*
 * Ties the message types to their JSON keys and picks the text for a player's language. Reading or
 * writing the campaigns descends from there through messages, pages and buttons, so a key changed
 * here changes what the messages file must say.
 */
#include "providers/engagement/EngagementMessages.h"

void EngagementButton::Describe(Json::Fields& fields) {
    fields("text", text);
    fields("action", action);
    fields("page", page);
}

void EngagementPage::Describe(Json::Fields& fields) {
    fields("title", title);
    fields("body", body);
    fields("buttons", buttons);
}

void EngagementMessage::Describe(Json::Fields& fields) {
    fields("name", name);
    fields("trigger", trigger);
    fields("pages", pages);
    fields("backAction", backAction);
}

void EngagementEmbedded::Describe(Json::Fields& fields) {
    fields("name", name);
    fields("trigger", trigger);
    fields("data", data);
}

void EngagementPush::Describe(Json::Fields& fields) {
    fields("name", name);
    fields("title", title);
    fields("body", body);
    fields("payload", payload);
}

void EngagementCampaigns::Describe(Json::Fields& fields) {
    fields("messages", messages);
    fields("embedded", embedded);
    fields("pushes", pushes);
}

std::string TextIn(const EngagementText& text, std::string_view language) {
    // A text with only "English" and "French", asked for in "German", misses on the first turn and
    // gives the English on the second.
    for (const std::string_view each : {language, std::string_view("English")}) {
        if (const auto found = text.find(std::string(each)); found != text.end()) {
            return found->second;
        }
    }
    return {};
}
