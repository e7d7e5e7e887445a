#pragma once

#include <memory>
#include <string>
#include <vector>

class XmlNode;

namespace GameConfig {

class Config;

/// Reads the configuration from its XML, whose names are all declared in this class's source. It touches no
/// class-wide state, so the content build can use it on any thread.
class ConfigReader {
public:
    /// Throws `ContentError` for a wrong root element or a value of the wrong type.
    std::unique_ptr<Config> Read(const XmlNode& root);

    /// What was passed over while reading and is most likely a slip: unknown or repeated names, and flags that are
    /// neither true nor false. Each begins with "file:line: ".
    const std::vector<std::string>& Oddities() const { return _oddities; }

private:
    std::vector<std::string> _oddities;
};

} // namespace GameConfig
