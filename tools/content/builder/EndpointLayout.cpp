/*
 * Derives the content version and its endpoint folder from the source folder.
 */
#include "content/builder/EndpointLayout.h"

#include "content/builder/Disk.h"
#include "engine/assets/ContentError.h"
#include "engine/core/Version.h"

std::string EndpointLayout::ContentVersion(const BuildPlan& plan) {
    const std::filesystem::path file = plan.SourceFolder() / "version.txt";
    const std::string text = std::filesystem::exists(file) ? Disk::Read(file) : "0.0.0";
    const std::optional<Version> version = Version::TryParse(text);
    if (!version) {
        throw ContentError(file.string() + ":1: expected a version such as 1.4.0");
    }
    // The folder is named after the parsed version, not the raw text: "1.4.0" gives `LiveFolder`
    // followed by "1.4.0/".
    return version->ToString();
}

std::string EndpointLayout::VersionFolder(const BuildPlan& plan) {
    return LiveFolder + ContentVersion(plan) + "/";
}
