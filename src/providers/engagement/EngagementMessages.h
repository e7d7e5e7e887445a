#pragma once

#include "engine/assets/Json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// A text of a message in each language that the operators wrote it in, by the language's English name.
using EngagementText = std::map<std::string, std::string>;

/// One button of a message page. It sends its action, if it has one, and then either turns to another page of the
/// same message or closes the message.
struct EngagementButton {
    void Describe(Json::Fields& fields);

    EngagementText text;
    /// Handed to the game; empty for a button that only turns the page or closes.
    std::string action;
    /// The page to turn to; none closes the message.
    std::optional<int> page;
};

/// What one page of a message shows.
struct EngagementPage {
    void Describe(Json::Fields& fields);

    EngagementText title;
    EngagementText body;
    std::vector<EngagementButton> buttons;
};

/// A message that the operators designed, shown over the game when the player does what triggers it.
struct EngagementMessage {
    void Describe(Json::Fields& fields);

    std::string name;
    /// The name of the reported event that shows it.
    std::string trigger;
    std::vector<EngagementPage> pages;
    /// What the back key sends before it closes the message; empty for nothing.
    std::string backAction;
};

/// A payload that the game reads itself, handed over when the player does what triggers it.
struct EngagementEmbedded {
    void Describe(Json::Fields& fields);

    std::string name;
    std::string trigger;
    /// JSON of the game's own design.
    Json::Raw data;
};

/// A push notification that the service sends.
struct EngagementPush {
    void Describe(Json::Fields& fields);

    std::string name;
    EngagementText title;
    EngagementText body;
    /// JSON values by key; the game reads the key "_sd".
    std::map<std::string, Json::Raw> payload;
};

/// All that the service has for this player to see, besides resources.
struct EngagementCampaigns {
    void Describe(Json::Fields& fields);

    std::vector<EngagementMessage> messages;
    std::vector<EngagementEmbedded> embedded;
    std::vector<EngagementPush> pushes;
};

/// In the player's language, else in English, else empty.
std::string TextIn(const EngagementText& text, std::string_view language);

/// The event that the service raises by itself once a player's session has started.
inline constexpr std::string_view SessionStartTrigger = "session.start";
