#pragma once

#include "engine/core/Ref.h"
#include "providers/ServiceLine.h"
#include "providers/engagement/EngagementService.h"

#include <deque>
#include <set>

class LocalMessageView;

/// The engagement service on the player's own machine. Every player gets the resources of "backend/resources.json"
/// and the messages, embedded campaigns and pushes of "backend/messages.json"; reports go no further than the log,
/// except that their names trigger what the messages file says. Its messages show in a view of its own. As a hosted
/// service does, it remembers for each player, across runs, which messages they have seen and which pushes they have
/// opened: a message shows to a player once, and a push opens once.
class LocalEngagementService final : public EngagementService {
public:
    /// The template of the message view.
    static constexpr std::string_view ViewTemplate = "engagement/MessageView";
    /// In the data folder.
    static constexpr std::string_view StateFile = "engagement.json";

    /// Throw `ContentError` when the file is faulty.
    static EngagementResources LoadResources();
    static EngagementCampaigns LoadCampaigns();

    void FetchResources(const EngagementUser& user, Callback<const EngagementResources&> onResources) override;
    void Report(const EngagementUser& user, const EngagementReport& report) override;
    void Listen(const EngagementUser& user, EngagementListeners listeners) override;

    /// The game starts as when the player has tapped the push of this name; it is handed over once listened for.
    void OpenWithPush(std::string name) { _openingPush = std::move(name); }

    /// Null while no message shows.
    Ref<LocalMessageView> ShowingView() const;

    /// The calls that it can disturb are "FetchResources" and "Listen".
    ServiceLine& Line() { return _line; }

private:
    /// What the service has handed one player.
    struct PlayerRecord {
        void Describe(Json::Fields& fields);

        std::vector<std::string> shownMessages;
        std::vector<std::string> openedPushes;
    };
    using Records = std::map<std::string, PlayerRecord, std::less<>>;

    /// What `load` gives, or nothing when its file is faulty, which is logged.
    template <class Loaded>
    static Loaded LoadOrNothing(Loaded (*load)());
    /// Sets a damaged file aside.
    static Records LoadRecords();
    static void SetRecordsAside();
    /// Adds the name to the list of the present player, in the file, unless it is there; false when it was.
    bool Remember(std::vector<std::string> PlayerRecord::* list, const std::string& name);

    void Trigger(const std::string& eventName);
    void HandOverOpeningPush();
    void ShowNextMessage();
    void HandleMessageClosed();
    Ref<LocalMessageView> View();

    ServiceLine _line;
    EngagementCampaigns _campaigns;
    EngagementListeners _listeners;
    std::string _language;
    std::string _userId;
    /// Of the present player, as the file held it when they began listening, and as added to since.
    PlayerRecord _record;
    std::optional<std::string> _openingPush;
    /// Those waiting or showing, which their trigger does not queue again.
    std::set<std::string, std::less<>> _triggeredMessages;
    std::deque<EngagementMessage> _waitingMessages;
    std::optional<EngagementMessage> _showing;
    Ref<LocalMessageView> _view;
};
