/*
 * Starts one engine for the shipped files and another for each bundle, mounts the folders from the
 * bottom up and runs the registered checks on the files of the topmost folder alone. One
 * Inspection lives through all the rounds, so faults add up and a repeat from a later bundle is
 * dropped. Errors that are logged meanwhile become faults as well.
 */
#include "content/check/Checker.h"

#include "content/builder/Disk.h"
#include "content/check/ContentCheck.h"
#include "engine/Engine.h"
#include "engine/assets/Files.h"
#include "engine/core/Log.h"

namespace {

using Paths = std::vector<std::filesystem::path>;

/// Checks the last of the folders, each of which is mounted over those before it. A fresh engine makes sure that
/// nothing loaded for another bundle hides a missing file.
void CheckTopFolder(const Paths& folders, Inspection& inspection) {
    const Engine engine({.shippedFolder = folders.front()});
    for (const std::filesystem::path& folder : std::span(folders).subspan(1)) {
        Files::Mount(std::make_shared<FolderSource>(folder));
    }
    inspection.SetFiles(Disk::List(folders.back()));
    for (const auto& check : ContentCheck::All()) {
        inspection.Guard(folders.back().string(), [&] { check->Run(inspection); });
    }
}

} // namespace

std::vector<std::string> CheckContent(const BuildFolders& content, const std::filesystem::path& gameData) {
    Inspection inspection;
    const LogSink errors([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            inspection.Report(line);
        }
    });
    // The order matters: `gameData` is mounted below and never listed, so its files can be found
    // but are not inspected.
    const Paths shipped = content.isGameContent ? Paths{content.data} : Paths{gameData, content.data};
    CheckTopFolder(shipped, inspection);

    BuildPlan plan(content.source, content.isGameContent);
    const BundleSet bundles(plan, content.Bundled());
    for (const BundleDeclaration& bundle : bundles.All()) {
        Paths folders = shipped;
        for (const std::string& needed : bundles.AllDependencies(bundle)) {
            folders.push_back(content.Bundled() / needed);
        }
        // The bundle itself goes last, since only the last folder is inspected. A bundle that
        // needs A gives: shipped, A, bundle.
        folders.push_back(content.Bundled() / bundle.name);
        CheckTopFolder(folders, inspection);
    }
    return inspection.Faults();
}
