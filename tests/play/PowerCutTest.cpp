#include "drive/WriteLog.h"
#include "engine/Engine.h"
#include "engine/assets/FileSource.h"
#include "engine/assets/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Folders.h"
#include "engine/platform/TemporaryFolder.h"
#include "providers/backend/local/AccountDatabase.h"
#include "providers/backend/local/TitleContent.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <signal.h> // NOLINT(modernize-deprecated-headers): kill() is POSIX, and only here
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

/// The play driver in a process of its own, which can be killed at any moment.
class DriveProcess {
public:
    /// Its own temporary folders go below `temporaryFolder`, since a killed process leaves them behind.
    DriveProcess(const std::filesystem::path& dataFolder, const std::filesystem::path& temporaryFolder,
                 const std::filesystem::path& script, std::uint64_t seed) {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0) {
            throw std::system_error(errno, std::generic_category(), "pipe");
        }
        _output = pipe[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
        const std::string program = (Engine::InstallFolder() / "bin" / "pawvale-drive").string();
        const std::string folder = dataFolder.string();
        const std::string seedText = std::to_string(seed);
        const std::string scriptText = script.string();
        const char* arguments[] = {program.c_str(), "--log-writes",   "--data-dir",       folder.c_str(),
                                   "--seed",        seedText.c_str(), scriptText.c_str(), nullptr};
        std::vector<std::string> environment = EnvironmentWith("TMPDIR", temporaryFolder.string());
        std::vector<char*> variables;
        variables.reserve(environment.size() + 1);
        for (std::string& variable : environment) {
            variables.push_back(variable.data());
        }
        variables.push_back(nullptr);
        const int error =
            posix_spawn(&_pid, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), variables.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        if (error != 0) {
            ::close(_output);
            throw std::system_error(error, std::generic_category(), program);
        }
    }

    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    ~DriveProcess() {
        if (_pid > 0) {
            Kill();
        }
        ::close(_output);
    }

    /// Reads what it prints, for that long at most; false once it has ended.
    bool ReadFor(Clock::duration length) {
        const Clock::time_point end = Clock::now() + length;
        do {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            pollfd waiting{.fd = _output, .events = POLLIN};
            if (::poll(&waiting, 1, int(std::max<std::int64_t>(left, 0))) > 0 && !ReadSome()) {
                return false;
            }
        } while (Clock::now() < end);
        return true;
    }

    /// As the power going off would: at once, and without a word.
    void Kill() {
        ::kill(_pid, SIGKILL);
        Reap();
        // What it printed before it died is still in the pipe.
        while (ReadSome()) {
        }
    }

    /// Waits for it to end by itself, and answers whether it succeeded.
    bool Finish() {
        while (ReadFor(std::chrono::seconds(1))) {
        }
        const int status = Reap();
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    const std::string& Printed() const { return _printed; }

private:
    /// This process's environment, with the variable set to that value.
    static std::vector<std::string> EnvironmentWith(std::string_view name, const std::string& value) {
        const std::string prefix = fmt::format("{}=", name);
        std::vector<std::string> environment{prefix + value};
        for (char** variable = environ; *variable; ++variable) {
            if (!std::string_view(*variable).starts_with(prefix)) {
                environment.emplace_back(*variable);
            }
        }
        return environment;
    }

    /// Waits for what it prints next; false at the end.
    bool ReadSome() {
        char buffer[1 << 16];
        const ssize_t count = ::read(_output, buffer, sizeof buffer);
        if (count <= 0) {
            return false;
        }
        _printed.append(buffer, std::size_t(count));
        return true;
    }

    int Reap() {
        int status = 0;
        ::waitpid(std::exchange(_pid, 0), &status, 0);
        return status;
    }

    pid_t _pid = 0;
    int _output = -1;
    std::string _printed;
};

/// A write to the back end as the driver told it.
struct Write {
    std::string call;
    Json request;
    /// None when it had not been answered.
    std::optional<Json> answer;
};

/// The writes that one run told of, in the order in which they were sent.
std::vector<Write> WritesIn(const std::string& printed) {
    std::vector<Write> writes;
    for (const std::string& line : Strings::Split(printed, '\n')) {
        if (!line.starts_with("write ")) {
            continue;
        }
        const std::size_t number = std::stoul(line.substr(6));
        if (const std::size_t sent = line.find(WriteLog::SentMark); sent != std::string::npos) {
            const std::string rest = line.substr(sent + std::strlen(WriteLog::SentMark));
            const std::size_t space = rest.find(' ');
            writes.resize(std::max(writes.size(), number));
            writes[number - 1] = {rest.substr(0, space), Json::parse(rest.substr(space + 1)), std::nullopt};
        } else if (const std::size_t answered = line.find(WriteLog::AnsweredMark); answered != std::string::npos) {
            writes.at(number - 1).answer = Json::parse(line.substr(answered + std::strlen(WriteLog::AnsweredMark)));
        }
    }
    return writes;
}

std::string ScriptOf(const Write& write) {
    return write.call == "ExecuteCloudScript" ? write.request.value("FunctionName", "") : "";
}

/// What the back end's file holds for its one player.
struct Stored {
    bool hasPlayer = false;
    std::map<std::string, std::string> data;
    /// Chef hats, lives and the uses left of each item held.
    std::map<std::string, std::int64_t> counts;
    /// The item that each instance id stands for.
    std::map<std::string, std::string> items;
};

constexpr const char* ChefHats = "PM";
constexpr const char* Lives = "LV";

/// Throws when the file is damaged.
Stored ReadStored(const std::filesystem::path& file) {
    SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
    const std::string check = database.execAndGet("PRAGMA integrity_check").getString();
    if (check != "ok") {
        throw std::runtime_error("The integrity check found: " + check);
    }
    Stored stored;
    // The accounts that the back end was seeded with belong to no device.
    SQLite::Statement players(database,
                              "SELECT id, chef_hats, lives FROM players WHERE id IN (SELECT player FROM devices)");
    if (!players.executeStep()) {
        return stored;
    }
    stored.hasPlayer = true;
    const std::string player = players.getColumn(0).getString();
    stored.counts[ChefHats] = players.getColumn(1).getInt();
    stored.counts[Lives] = players.getColumn(2).getInt();
    if (players.executeStep()) {
        throw std::runtime_error("The file holds more than one player");
    }
    SQLite::Statement data(database, "SELECT key, value FROM user_data WHERE player = ? AND read_only = 0");
    data.bind(1, player);
    while (data.executeStep()) {
        stored.data[data.getColumn(0).getString()] = data.getColumn(1).getString();
    }
    SQLite::Statement stacks(database, "SELECT item, instance, uses FROM stacks WHERE player = ?");
    stacks.bind(1, player);
    while (stacks.executeStep()) {
        const std::string item = stacks.getColumn(0).getString();
        stored.items[stacks.getColumn(1).getString()] = item;
        stored.counts[item] = stacks.getColumn(2).getInt();
    }
    return stored;
}

/// Every answered write is in the file, unless a later one that was sent, answered or not, changed the same thing.
void ExpectAnsweredDataStored(const std::vector<Write>& writes, const Stored& stored, int cut) {
    // From the last answered write of each key on; what was there before a key's first answer may still be.
    std::map<std::string, std::vector<std::string>> allowed;
    for (const Write& write : writes) {
        if (write.call != "UpdateUserData") {
            continue;
        }
        for (const auto& [key, value] : write.request.at("Data").items()) {
            if (write.answer) {
                allowed[key].clear();
            }
            if (const auto found = allowed.find(key); found != allowed.end()) {
                found->second.push_back(value.get<std::string>());
            }
        }
    }
    for (const auto& [key, values] : allowed) {
        const auto found = stored.data.find(key);
        ASSERT_NE(found, stored.data.end()) << "After cut " << cut << ", the saved " << key << " is gone";
        EXPECT_NE(std::ranges::find(values, found->second), values.end())
            << "After cut " << cut << ", " << key << " holds what no write sent: " << found->second.substr(0, 200);
    }
}

/// What the balances and the uses of each item may be, from what they were before a run and from what its writes
/// did. An answered write has happened; one that was not may have. A count that some write changed in a way that
/// cannot be told, such as lives added to ones that may have grown back, is no longer followed.
class Counts {
public:
    /// `items` names the item of each instance id, as far as the file knows it by the end.
    Counts(const Stored& before, std::map<std::string, std::string> items, const TitleContent& content)
        : _content(content), _items(std::move(items)) {
        for (const auto& [name, count] : before.counts) {
            _possible[name] = {count};
        }
        // A new player's first balances and items come from the back end's own settings.
        _followsAll = before.hasPlayer;
    }

    void Apply(const Write& write) {
        const bool answered = write.answer.has_value();
        const std::string script = ScriptOf(write);
        if (write.call == "UpdateUserData" || script == "SetupNewProfile") {
            return;
        }
        if (write.call == "ConsumeItem") {
            const auto item = _items.find(write.request.at("ItemInstanceId").get<std::string>());
            if (item == _items.end()) {
                return; // no such stack, so nothing changed
            }
            if (answered) {
                Set(item->second, write.answer->at("RemainingUses").get<int>());
            } else {
                Add(item->second, -write.request.at("ConsumeCount").get<int>(), false);
            }
        } else if (write.call == "PurchaseItem") {
            Add(write.request.at("VirtualCurrency").get<std::string>(), -write.request.at("Price").get<int>(),
                answered);
            Grant(write.request.at("ItemId").get<std::string>(), answered);
        } else if (script.ends_with("PremiumCurrency")) {
            const Json& parameter = write.request.at("FunctionParameter");
            const std::string currency = parameter.at("Currency").get<std::string>();
            if (answered) {
                Set(currency, write.answer->at("FunctionResult").at("Balance").get<int>());
            } else {
                const int amount = parameter.at("Amount").get<int>();
                Add(currency, script.starts_with("Award") ? amount : -amount, false);
            }
        } else if (script == "AwardItems") {
            for (const Json& item : write.request.at("FunctionParameter")) {
                Grant(item.get<std::string>(), answered);
            }
        } else if (script == "AdWatched" && answered) {
            const Json& result = write.answer->at("FunctionResult");
            for (auto& [name, values] : _possible) {
                if (name != ChefHats && name != Lives) {
                    values = {0};
                }
            }
            for (const auto& [currency, balance] : result.at("currencies").items()) {
                Set(currency, balance.get<int>());
            }
            for (const Json& stack : result.at("inventory")) {
                _items[stack.at("ItemInstanceId").get<std::string>()] = stack.at("ItemId").get<std::string>();
                Set(stack.at("ItemId").get<std::string>(), stack.at("RemainingUses").get<int>());
            }
            _followsAll = true;
        } else {
            // An ad not yet answered, a deleted player or a script of another kind: none of the counts is known.
            _possible.clear();
            _followsAll = false;
        }
    }

    /// Answers how many items it could check, besides the balances.
    int ExpectIn(const Stored& stored, int cut) const {
        int items = 0;
        for (const auto& [name, values] : _possible) {
            if (!values) {
                continue;
            }
            items += name != ChefHats && name != Lives ? 1 : 0;
            const auto found = stored.counts.find(name);
            const std::int64_t count = found == stored.counts.end() ? 0 : found->second;
            // Lives also grow back whenever the back end next looks at the account, written or not.
            EXPECT_TRUE(name == Lives ? count >= *values->begin() : values->contains(count))
                << "After cut " << cut << ", " << name << " is " << count << ", which no answered write left";
        }
        return items;
    }

private:
    std::optional<std::set<std::int64_t>>& Of(const std::string& name) {
        if (const auto found = _possible.find(name); found != _possible.end()) {
            return found->second;
        }
        auto& values = _possible[name];
        if (_followsAll && name != ChefHats && name != Lives) {
            values = std::set<std::int64_t>{0};
        }
        return values;
    }

    void Set(const std::string& name, std::int64_t count) { Of(name) = std::set{count}; }

    /// With `happened` false, the change may not have been made.
    void Add(const std::string& name, std::int64_t change, bool happened) {
        std::optional<std::set<std::int64_t>>& values = Of(name);
        if (!values || name == Lives) {
            values.reset();
            return;
        }
        std::set<std::int64_t> next = happened ? std::set<std::int64_t>() : *values;
        for (const std::int64_t value : *values) {
            next.insert(value + change);
        }
        values = std::move(next);
    }

    void Grant(const std::string& itemId, bool happened) {
        const CatalogItem* item = _content.FindItem(itemId);
        if (!item || !item->Bundle) {
            Add(itemId, 1, happened);
            return;
        }
        for (const std::string& held : item->Bundle->BundledItems) {
            Grant(held, happened);
        }
        for (const auto& [currency, amount] : item->Bundle->BundledVirtualCurrencies) {
            Add(currency, amount, happened);
        }
    }

    const TitleContent& _content;
    std::map<std::string, std::string> _items;
    /// None for a count that is no longer followed.
    std::map<std::string, std::optional<std::set<std::int64_t>>> _possible;
    /// Whether an item that is not listed is known to be held by none.
    bool _followsAll = false;
};

/// What the game's back end offers, from the built content.
TitleContent ShippedTitleContent() {
    const auto shipped = std::make_shared<FolderSource>(Engine::InstallFolder() / "data");
    Files::Mount(shipped);
    TitleContent content = TitleContent::Load();
    Files::Unmount(*shipped);
    return content;
}

/// Every answered write is there: the data, the balances and the items. Answers how many items were checked.
int ExpectAnsweredWritesStored(const std::vector<Write>& writes, const Stored& before, const Stored& stored,
                               const TitleContent& content, int cut) {
    ExpectAnsweredDataStored(writes, stored, cut);
    // An item's instance id stays the same from its first unit on.
    std::map<std::string, std::string> items = stored.items;
    items.insert(before.items.begin(), before.items.end());
    Counts counts(before, std::move(items), content);
    for (const Write& write : writes) {
        counts.Apply(write);
    }
    return counts.ExpectIn(stored, cut);
}

/// Plays on from wherever the last run stood, with the clock gone on, as a player who starts the game again would: a
/// level further into the campaign, and then roughly, for as long as it is let.
std::filesystem::path WriteScript(const std::filesystem::path& folder, int run) {
    constexpr int DeepestLevel = 40;
    const std::filesystem::path script = folder / fmt::format("run{}.txt", run);
    std::ofstream(script) << fmt::format("clock +{}\ncampaign {}\nmonkey 100000\n", 60 * run,
                                         std::min(run + 1, DeepestLevel));
    return script;
}

/// Cuts the game off that many times at random moments of play, each time as it plays on from the last.
void CutThePower(int cuts, std::uint64_t seed) {
    const TemporaryFolder scripts;
    const TemporaryFolder dataFolder;
    const TemporaryFolder leftBehind;
    const std::filesystem::path database = UserFolders::Below(dataFolder.Path()).data / AccountDatabase::FileName;
    Random random(seed);
    const TitleContent content = ShippedTitleContent();
    Stored stored;
    int answered = 0;
    int itemsChecked = 0;
    for (int cut = 1; cut <= cuts; ++cut) {
        DriveProcess game(dataFolder.Path(), leftBehind.Path(), WriteScript(scripts.Path(), cut), seed + cut);
        // Until its first save, a run only starts up; then it plays for a moment of its own.
        const Clock::time_point start = Clock::now();
        while (game.Printed().find("write ") == std::string::npos && Clock::now() - start < std::chrono::minutes(1)) {
            ASSERT_TRUE(game.ReadFor(std::chrono::milliseconds(20))) << "Run " << cut << " ended:\n" << game.Printed();
        }
        const auto moment = std::chrono::milliseconds(random.Range(0, 4000));
        ASSERT_TRUE(game.ReadFor(moment)) << "Run " << cut << " ended before its cut:\n" << game.Printed();
        // It stops by itself at a logged error that nobody expected.
        game.Kill();

        const std::vector<Write> writes = WritesIn(game.Printed());
        ASSERT_FALSE(writes.empty()) << "Run " << cut << " saved nothing:\n" << game.Printed();
        answered += int(std::ranges::count_if(writes, [](const Write& write) { return write.answer.has_value(); }));
        const Stored before = std::exchange(stored, {});
        ASSERT_NO_THROW(stored = ReadStored(database)) << "After cut " << cut;
        itemsChecked += ExpectAnsweredWritesStored(writes, before, stored, content, cut);
        if (testing::Test::HasFailure()) {
            return;
        }
    }
    fmt::print("{} cuts, after {} answered writes; {} counts of items checked\n", cuts, answered, itemsChecked);

    // And after the last, the game starts and plays on to the end of a level.
    const std::filesystem::path last = scripts.Path() / "last.txt";
    std::ofstream(last) << fmt::format("clock +{}\nstartlevel\ncook\n", 60 * (cuts + 1));
    DriveProcess game(dataFolder.Path(), leftBehind.Path(), last, seed);
    EXPECT_TRUE(game.Finish()) << game.Printed();
}

TEST(PowerCut, EveryAnsweredWriteOutlivesACutAndTheGamePlaysOn) {
    CutThePower(4, 1);
}

// The long form: a few minutes a hundred cuts.
TEST(PowerCut, DISABLED_TwoHundredCuts) {
    CutThePower(200, 2);
}

} // namespace
