#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Settings;

namespace GameConfig {

class Config;

/// The form in which the configuration ships: its XML, enciphered with the secrets of the build's settings.
namespace ConfigFile {

inline constexpr const char* Name = "gameconfig.dat";

std::string Pack(std::string_view xml, const Settings& settings);
/// Throws when the text cannot be deciphered or is no configuration.
std::unique_ptr<Config> Unpack(std::string_view text, const Settings& settings);

} // namespace ConfigFile
} // namespace GameConfig
