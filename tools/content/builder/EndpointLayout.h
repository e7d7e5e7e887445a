#pragma once

#include "content/builder/BuildPlan.h"

#include <string>

/// Where the game looks for things on the content endpoint, as output names.
namespace EndpointLayout {

/// Holds the version list and a folder for each content version.
inline const std::string LiveFolder = std::string(JobContext::EndpointPrefix) + "pawvale/googleplay/live/";

/// The content version, from "version.txt"; "0.0.0", as in the game, when there is no such file.
std::string ContentVersion(const BuildPlan& plan);

/// The folder of that version, ending in "/".
std::string VersionFolder(const BuildPlan& plan);

} // namespace EndpointLayout
