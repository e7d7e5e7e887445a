/*
 * Plays the engagement service from JSON files and keeps a record of what each player has already
 * received. `Listen` must have landed before events trigger anything: it loads the player's record
 * and the campaigns, hands over the push that started the game and raises the session's start.
 * Triggered messages wait in a queue for the view, which shows one at a time, and the closing of
 * one brings up the next. Resources, embedded campaigns, pushes and dismissals go out through
 * `_line` with a delay, so that the game does not get them inside the call that caused them.
 */
#include "providers/engagement/local/LocalEngagementService.h"

#include "engine/assets/FileSource.h"
#include "engine/core/Strings.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "providers/EditedJson.h"
#include "providers/engagement/local/LocalMessageView.h"

namespace {

constexpr std::string_view ResourcesFile = "backend/resources.json";
constexpr std::string_view CampaignsFile = "backend/messages.json";
/// Enough to put the answer into the next frame.
constexpr float ShortestDelay = 0.001f;

// An empty trigger matches no event, not even one with an empty name. Case does not count:
// "Level.Won" matches "level.won".
bool IsTriggeredBy(const std::string& trigger, const std::string& eventName) {
    return !trigger.empty() && Strings::EqualsIgnoreCase(trigger, eventName);
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

void LocalEngagementService::PlayerRecord::Describe(Json::Fields& fields) {
    fields("shownMessages", shownMessages);
    fields("openedPushes", openedPushes);
}

// A missing file is the normal first run and gives no records. Only a text that fails to parse is
// moved aside.
LocalEngagementService::Records LocalEngagementService::LoadRecords() {
    const std::optional<std::string> text = FolderSource(Folders::Data()).Read(std::string(StateFile));
    if (!text) {
        return {};
    }
    try {
        return Json::Parse<Records>(*text).value_or(Records());
    } catch (const JsonError&) {
        SetRecordsAside();
        return {};
    }
}

void LocalEngagementService::SetRecordsAside() {
    // Kept for whoever can mend it, since the next record written would otherwise drop every other player's.
    const std::filesystem::path file = Folders::Data() / StateFile;
    const std::filesystem::path aside = file.string() + ".damaged";
    // With an error code the rename does not throw, so a failed move shows only in the log and the
    // game goes on.
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    Log::Warning("The engagement records in {} cannot be read; every player starts afresh. Moving the file to {}: {}",
                 file.string(), aside.string(), error.message());
}

// Looks first in this run's record, then in the file. The name joins `_record` before the file is
// read, so a second call in this run returns false without touching the disk.
bool LocalEngagementService::Remember(std::vector<std::string> PlayerRecord::* list, const std::string& name) {
    if (Holds(_record.*list, name)) {
        return false;
    }
    (_record.*list).push_back(name);
    // Read again, since another device of the same folder may have added to the file since.
    Records records = LoadRecords();
    // Indexing adds an empty record for a player whom the file does not know yet.
    std::vector<std::string>& stored = records[_userId].*list;
    if (Holds(stored, name)) {
        return false;
    }
    stored.push_back(name);
    try {
        AtomicFile::Write(Folders::Data() / StateFile, Json::ToText(records));
    } catch (const std::system_error& failure) {
        // This run still remembers it.
        Log::Warning("The engagement records cannot be saved: {}", failure.what());
    }
    // True even when the save failed, so the message or push still reaches the player.
    return true;
}

EngagementResources LocalEngagementService::LoadResources() {
    using Attributes = std::map<std::string, EditedJson::Text>;
    EngagementResources loaded;
    for (const auto& [id, attributes] : EditedJson::Load<std::map<std::string, Attributes>>(ResourcesFile)) {
        // Made before the attributes are read, so an id without attributes still counts as an
        // existing resource.
        EngagementResource& resource = loaded.resources[id];
        for (const auto& [key, value] : attributes) {
            resource.attributes[key] = value.text;
        }
    }
    return loaded;
}

EngagementCampaigns LocalEngagementService::LoadCampaigns() {
    return Files::Exists(CampaignsFile) ? EditedJson::Load<EngagementCampaigns>(CampaignsFile) : EngagementCampaigns();
}

// Catches `ContentError` only; any other exception passes through to the caller.
template <class Loaded>
Loaded LocalEngagementService::LoadOrNothing(Loaded (*load)()) {
    try {
        return load();
    } catch (const ContentError& error) {
        // Players still get the game, only without what the faulty file would have brought them.
        Log::Error("The engagement service goes on without the faulty {}", error.what());
        return Loaded();
    }
}

void LocalEngagementService::FetchResources(const EngagementUser&, Callback<const EngagementResources&> onResources) {
    // A silent fault or an HTTP status leaves the request without an answer, as when the service
    // is out of reach. A mere delay still answers: 2 seconds stay 2, and 0 becomes
    // `ShortestDelay`.
    const ServiceFault fault = _line.TakeFault({"FetchResources"});
    if (!fault.silent && fault.httpStatus == 0) {
        // The file is read now, while the callback is being built, and not when the answer is
        // delivered.
        _line.Deliver(std::max(fault.delaySeconds, ShortestDelay),
                      [onResources, resources = LoadOrNothing(&LoadResources)] { onResources(resources); });
    }
}

void LocalEngagementService::Report(const EngagementUser&, const EngagementReport& report) {
    std::string payload;
    for (const auto& [key, value] : report.payload) {
        payload += fmt::format(" {}={}", key, value);
    }
    Log::Info("Engagement: {} \"{}\"{}", EnumName(report.kind), report.name, payload);
    // `messageShown` is set once `Listen` has landed. An event reported before that is logged but
    // triggers nothing, and is not kept for later.
    if (report.kind == EngagementReport::Kind::NamedEvent && _listeners.messageShown) {
        Trigger(report.name);
    }
}

void LocalEngagementService::Listen(const EngagementUser& user, EngagementListeners listeners) {
    const ServiceFault fault = _line.TakeFault({"Listen"});
    if (fault.silent || fault.httpStatus != 0) {
        return;
    }
    _line.Deliver(std::max(fault.delaySeconds, ShortestDelay),
                  [this, listeners = std::move(listeners), language = user.language, userId = user.userId]() mutable {
                      _listeners = std::move(listeners);
                      _language = std::move(language);
                      Records records = LoadRecords();
                      // The id is still needed as the key here, so it is moved into `_userId` only
                      // on the next line. `_userId`, `_record` and `_campaigns` must all be in
                      // place before the push and the trigger below, which read them.
                      _record = std::move(records[userId]);
                      _userId = std::move(userId);
                      _campaigns = LoadOrNothing(&LoadCampaigns);
                      HandOverOpeningPush();
                      Trigger(std::string(SessionStartTrigger));
                  });
}

void LocalEngagementService::Trigger(const std::string& eventName) {
    // Embedded campaigns are not recorded, so each matching event hands them over again. The
    // callback holds its own copy, independent of `_campaigns`.
    for (const EngagementEmbedded& embedded : _campaigns.embedded) {
        if (IsTriggeredBy(embedded.trigger, eventName)) {
            _line.Deliver(ShortestDelay, [this, embedded] { _listeners.embeddedMessage(embedded); });
        }
    }
    for (const EngagementMessage& message : _campaigns.messages) {
        // A message without pages is passed over, since the view starts by showing page 0. The
        // insert stands last, so that a name is noted only when its message really joins the
        // queue.
        if (IsTriggeredBy(message.trigger, eventName) && !message.pages.empty() &&
            !Holds(_record.shownMessages, message.name) && _triggeredMessages.insert(message.name).second) {
            _waitingMessages.push_back(message);
        }
    }
    // While a message shows, its closing fetches the next one. If one event triggers two messages,
    // the second thus follows the dismissal of the first.
    if (!_showing && !_waitingMessages.empty()) {
        _line.Deliver(ShortestDelay, [this] { ShowNextMessage(); });
    }
}

void LocalEngagementService::HandOverOpeningPush() {
    // Taking the name out uses it up, so listening a second time does not hand over the same push.
    const std::optional<std::string> name = std::exchange(_openingPush, std::nullopt);
    if (!name) {
        return;
    }
    const auto push = std::ranges::find(_campaigns.pushes, *name, &EngagementPush::name);
    if (push == _campaigns.pushes.end()) {
        Log::Warning("There is no push named \"{}\"", *name);
        return;
    }
    // Recorded before the handover, which happens only if the name was new to the record.
    if (!Remember(&PlayerRecord::openedPushes, push->name)) {
        Log::Info("The push \"{}\" was opened before, and brings nothing now", push->name);
        return;
    }
    _line.Deliver(ShortestDelay, [this, opened = *push] { _listeners.openedFromPush(opened); });
}

void LocalEngagementService::ShowNextMessage() {
    // Several triggers in a row can each have scheduled this call. The first takes a message, and
    // the others find `_showing` set and stop here.
    if (_showing || _waitingMessages.empty() || !_listeners.messageShown) {
        return;
    }
    const Ref<LocalMessageView> view = View();
    if (!view) {
        _waitingMessages.clear();
        return;
    }
    _showing = std::move(_waitingMessages.front());
    _waitingMessages.pop_front();
    // Recorded before it shows, so a message left open when the game ends does not come back in
    // the next run.
    if (!Remember(&PlayerRecord::shownMessages, _showing->name)) {
        Log::Info("The message \"{}\" was shown to this player on another device, and shows no more", _showing->name);
        // Must be emptied before the call below, which would otherwise return at once. Each round
        // takes one message off the queue, so the recursion ends.
        _showing.reset();
        ShowNextMessage();
        return;
    }
    view->Show(*_showing, _language, _listeners.messageAction, {view.Get(), [this] { HandleMessageClosed(); }});
    _listeners.messageShown(*_showing);
}

void LocalEngagementService::HandleMessageClosed() {
    // The game hears of the dismissal in a later frame than of the action that caused it.
    _line.Deliver(ShortestDelay, [this, closed = std::move(*_showing)] {
        _listeners.messageDismissed(closed);
        ShowNextMessage();
    });
    // Moving the message out leaves the optional still engaged; without the reset, no further
    // message could show.
    _showing.reset();
}

// The view outlives the messages it shows, so having one is not enough: its window must be open.
Ref<LocalMessageView> LocalEngagementService::ShowingView() const {
    const Ref<LocalMessageView> view = _view;
    return view && view->IsShowing() ? view : nullptr;
}

// Instantiated for the first message and used again for later ones, hence made persistent. Null
// when the template is missing, on which the caller drops its queue.
Ref<LocalMessageView> LocalEngagementService::View() {
    if (!_view) {
        const Template viewTemplate{std::string(ViewTemplate)};
        if (!viewTemplate.Exists()) {
            Log::Warning("The message view {} is missing", ViewTemplate);
            return nullptr;
        }
        _view = viewTemplate.Instantiate<LocalMessageView>();
        Scenes::MakePersistent(_view->GetObject());
    }
    return _view;
}
