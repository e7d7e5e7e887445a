#include "content/check/ContentCheck.h"
#include "content/config/ConfigSources.h"
#include "content/config/TutorialFaults.h"
#include "engine/assets/Files.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Template.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigFile.h"
#include "game/foundation/localization/LocalizationDictionary.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "providers/settings/Settings.h"

#include <fmt/core.h>

namespace {

namespace ConfigFile = GameConfig::ConfigFile;

constexpr const char* TasksFile = "Tasks.csv";
/// The scenes that the restaurant and sanctuary states show over their main scene.
constexpr const char* KitchenHud = "RestaurantHud";
constexpr const char* Sanctuary = "Sanctuary";
constexpr const char* SanctuaryHud = "SanctuaryHud";
/// A task row of the task menu, which names itself "Task" and its icon.
constexpr const char* TaskRow = "tasks/TaskButton";

/// Every object that a tutorial may look for, by its path from its root: "/Hud/Menu/Okay". A template's objects may
/// be found only by a name or a path that does not begin at a root, since a copy is put below something else.
class ObjectIndex {
public:
    /// `scene` holds the roots of a scene, as read.
    void AddScene(const Object& scene) {
        for (const Ref<Object>& root : scene.Children()) {
            Add(*root, "", _rooted);
        }
    }

    void AddTemplate(const Object& prototype, const std::string& name) { AddBelow(prototype, "/" + name, _placeable); }

    bool Has(std::string_view nameOrPath) const {
        if (nameOrPath.starts_with('/')) {
            return std::ranges::find(_rooted, nameOrPath) != _rooted.end();
        }
        const std::string tail = "/" + std::string(nameOrPath);
        const auto endsWith = [&](const std::string& path) { return path.ends_with(tail); };
        return std::ranges::any_of(_rooted, endsWith) || std::ranges::any_of(_placeable, endsWith);
    }

private:
    static void Add(const Object& object, const std::string& parent, std::vector<std::string>& paths) {
        AddBelow(object, parent + "/" + object.Name(), paths);
    }

    static void AddBelow(const Object& object, const std::string& path, std::vector<std::string>& paths) {
        paths.push_back(path);
        for (const Ref<Object>& child : object.Children()) {
            Add(*child, path, paths);
        }
    }

    std::vector<std::string> _rooted;
    std::vector<std::string> _placeable;
};

/// Reads the tutorials of the built configuration as the tutorial system does, and looks up each highlight in the
/// scenes where its tutorial runs, as they are written: the sanctuary, every kitchen, or the kitchen of its level.
class TutorialCheck final : public ContentCheck {
public:
    void Run(Inspection& inspection) const override {
        if (!Files::Exists(ConfigFile::Name)) {
            return;
        }
        const auto config = ConfigFile::Unpack(Files::Read(ConfigFile::Name), Settings::Current());
        if (config->Tutorials.empty()) {
            return;
        }
        const TaskGroups tasks =
            Files::Exists(TasksFile) ? TaskGroupsFactory::CreateGroupsFromCSV(Files::Read(TasksFile)) : TaskGroups();
        if (inspection.Covers(ConfigFile::Name)) {
            CheckWords(inspection, *config, tasks);
            const ObjectIndex anywhere = IndexOf({}, tasks);
            Report(inspection, ConfigSources::MainFile,
                   FindHighlightFaults(
                       *config, [](const TutorialStage& stage) { return stage.kind == TutorialStage::Anywhere; },
                       [&](std::string_view name) { return anywhere.Has(name); }));
        }
        for (const std::string& path : Files::List("scenes")) {
            const std::string scene = std::filesystem::path(path).stem().string();
            if (!inspection.Covers(path)) {
                continue;
            }
            if (IsKitchen(scene)) {
                inspection.Guard(path, [&] { CheckScene(inspection, *config, tasks, {scene, KitchenHud}, path); });
            } else if (scene == Sanctuary) {
                inspection.Guard(path, [&] { CheckScene(inspection, *config, tasks, {scene, SanctuaryHud}, path); });
            }
        }
    }

private:
    /// A kitchen's upgrade screen is named after it, and no tutorial runs there.
    static bool IsKitchen(std::string_view scene) {
        return scene.starts_with("House") && scene.find("Restaurant") != std::string_view::npos &&
               !scene.ends_with("Upgrade");
    }

    static void Report(Inspection& inspection, std::string_view file, const std::vector<std::string>& faults) {
        for (const std::string& fault : faults) {
            inspection.Report(fmt::format("{}: {}", file, fault));
        }
    }

    static void CheckWords(Inspection& inspection, const GameConfig::Config& config, const TaskGroups& tasks) {
        const auto speech = LocalizationDictionary::Of("Tutorial", LocalizationManager::DefaultLanguage);
        const std::vector<std::string> templates = Template::AllNames();
        const TutorialWorld world{
            .hasSpeech = [&](std::string_view key) { return speech->Find(key) != nullptr; },
            .hasDialog =
                [&](std::string_view name) {
                    return std::ranges::any_of(templates, [&](const std::string& each) {
                        return each.starts_with("tutorial/") && Template(each).Prototype().Name() == name;
                    });
                },
            .tasks = &tasks,
        };
        Report(inspection, ConfigSources::MainFile, FindTutorialFaults(config, world));
    }

    /// Every template, with the rows that the task menu makes, and the scenes loaded so far.
    static ObjectIndex IndexOf(const std::vector<std::unique_ptr<Object>>& scenes, const TaskGroups& tasks) {
        ObjectIndex index;
        for (const std::unique_ptr<Object>& scene : scenes) {
            index.AddScene(*scene);
        }
        for (const std::string& name : Template::AllNames()) {
            const Object& prototype = Template(name).Prototype();
            index.AddTemplate(prototype, prototype.Name());
        }
        if (Template(TaskRow).Exists()) {
            for (const auto& group : tasks) {
                for (const auto& task : group->AllTasks()) {
                    index.AddTemplate(Template(TaskRow).Prototype(), "Task" + task->GetIconName());
                }
            }
        }
        return index;
    }

    static void CheckScene(Inspection& inspection, const GameConfig::Config& config, const TaskGroups& tasks,
                           const std::vector<std::string>& scenes, const std::string& file) {
        std::vector<std::unique_ptr<Object>> read;
        read.reserve(scenes.size());
        for (const std::string& scene : scenes) {
            read.push_back(SceneReader::ReadScene(fmt::format("scenes/{}.xml", scene)));
        }
        const ObjectIndex index = IndexOf(read, tasks);
        const std::string& main = scenes.front();
        const auto runsHere = [&](const TutorialStage& stage) {
            if (IsKitchen(main)) {
                return stage.kind == TutorialStage::Kitchen &&
                       (stage.kitchenScene.empty() || main.starts_with(stage.kitchenScene));
            }
            return stage.kind == TutorialStage::Sanctuary;
        };
        Report(inspection, file,
               FindHighlightFaults(config, runsHere, [&](std::string_view name) { return index.Has(name); }));
    }
};

} // namespace

REGISTER_CONTENT_CHECK(TutorialCheck);
