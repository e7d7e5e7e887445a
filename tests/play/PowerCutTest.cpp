#include "drive/WriteLog.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Folders.h"
#include "engine/platform/TemporaryFolder.h"
#include "providers/backend/local/AccountDatabase.h"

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

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

/// The play driver in a process of its own, which can be killed at any moment.
class DriveProcess {
public:
    DriveProcess(const std::filesystem::path& dataFolder, const std::filesystem::path& script, std::uint64_t seed) {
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
        const int error =
            posix_spawn(&_pid, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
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
    std::map<std::string, std::string> data;
    int chefHats = 0;
};

/// Throws when the file is damaged.
Stored ReadStored(const std::filesystem::path& file) {
    SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
    const std::string check = database.execAndGet("PRAGMA integrity_check").getString();
    if (check != "ok") {
        throw std::runtime_error("The integrity check found: " + check);
    }
    Stored stored;
    SQLite::Statement players(database, "SELECT id, chef_hats FROM players");
    if (!players.executeStep()) {
        return stored;
    }
    const std::string player = players.getColumn(0).getString();
    stored.chefHats = players.getColumn(1).getInt();
    if (players.executeStep()) {
        throw std::runtime_error("The file holds more than one player");
    }
    SQLite::Statement data(database, "SELECT key, value FROM user_data WHERE player = ? AND read_only = 0");
    data.bind(1, player);
    while (data.executeStep()) {
        stored.data[data.getColumn(0).getString()] = data.getColumn(1).getString();
    }
    return stored;
}

/// Every answered write is in the file, unless a later one that was sent, answered or not, changed the same thing.
void ExpectAnsweredWritesStored(const std::vector<Write>& writes, const Stored& stored, int cut) {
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

    // The chef hats as the last answered change of them said, if nothing that may change them was sent since.
    for (auto write = writes.rbegin(); write != writes.rend(); ++write) {
        const std::string script = ScriptOf(*write);
        if (script.ends_with("PremiumCurrency") && write->answer) {
            const Json result = write->answer->at("FunctionResult");
            if (result.value("Currency", "") == "PM") {
                EXPECT_EQ(stored.chefHats, result.at("Balance").get<int>()) << "After cut " << cut;
            }
            break;
        }
        if (write->call != "UpdateUserData") {
            break;
        }
    }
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
    const std::filesystem::path database = UserFolders::Below(dataFolder.Path()).data / AccountDatabase::FileName;
    Random random(seed);
    int answered = 0;
    for (int cut = 1; cut <= cuts; ++cut) {
        DriveProcess game(dataFolder.Path(), WriteScript(scripts.Path(), cut), seed + cut);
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
        Stored stored;
        ASSERT_NO_THROW(stored = ReadStored(database)) << "After cut " << cut;
        ExpectAnsweredWritesStored(writes, stored, cut);
        if (testing::Test::HasFailure()) {
            return;
        }
    }
    fmt::print("{} cuts, after {} answered writes\n", cuts, answered);

    // And after the last, the game starts and plays on to the end of a level.
    const std::filesystem::path last = scripts.Path() / "last.txt";
    std::ofstream(last) << fmt::format("clock +{}\nstartlevel\ncook\n", 60 * (cuts + 1));
    DriveProcess game(dataFolder.Path(), last, seed);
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
