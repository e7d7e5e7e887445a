#include "content/check/ContentCheck.h"
#include "content/config/TaskTableFaults.h"
#include "engine/assets/Files.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigFile.h"
#include "providers/settings/Settings.h"

#include <fmt/core.h>

namespace {

/// Builds the task groups as the game does, which logs every malformed row, and makes sure that the table can be
/// played through on the levels of the configuration.
class TaskCheck final : public ContentCheck {
public:
    void Run(Inspection& inspection) const override {
        namespace ConfigFile = GameConfig::ConfigFile;
        if (!inspection.Covers(TasksFile) || !Files::Exists(ConfigFile::Name)) {
            return;
        }
        auto config = ConfigFile::Unpack(Files::Read(ConfigFile::Name), Settings::Current());
        if (Files::Exists(LevelsFile)) {
            config->ParseLevelsCSV(Files::Read(LevelsFile));
        }
        const TaskGroups groups = TaskGroupsFactory::CreateGroupsFromCSV(Files::Read(TasksFile));
        for (const std::string& fault : FindTaskTableFaults(groups, *config)) {
            inspection.Report(fmt::format("{}: {}", TasksFile, fault));
        }
    }

private:
    static constexpr const char* TasksFile = "Tasks.csv";
    static constexpr const char* LevelsFile = "Levels.csv";
};

} // namespace

REGISTER_CONTENT_CHECK(TaskCheck);
