#include "content/builder/EndpointLayout.h"

#include "content/builder/Disk.h"
#include "engine/assets/ContentError.h"

#include <regex>

std::string EndpointLayout::Version(const BuildPlan& plan) {
    const std::filesystem::path file = plan.SourceFolder() / "version.txt";
    const std::string text = std::filesystem::exists(file) ? Disk::Read(file) : "0.0.0";
    std::smatch match;
    if (!std::regex_match(text, match, std::regex(R"((\d+\.\d+\.\d+)\s*)"))) {
        throw ContentError(file.string() + ":1: expected a version such as 1.4.0");
    }
    return match[1];
}

std::string EndpointLayout::VersionFolder(const BuildPlan& plan) {
    return LiveFolder + Version(plan) + "/";
}
