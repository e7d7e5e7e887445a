#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class XmlNode;

namespace GameConfig {
class Config;
}

/// The files of the game's configuration, joined into one document: each `<include file="..."/>` gives way to the
/// root element of that file. It remembers where every element was written.
class ConfigSources {
public:
    /// Holds all of the files, and ships none of them.
    static constexpr const char* Folder = "config/game/";
    static constexpr const char* MainFile = "config/game/Game.xml";

    /// Throws `ContentError` for a file that is missing, malformed or included twice.
    explicit ConfigSources(std::filesystem::path contentFolder);

    const std::string& Xml() const { return _xml; }
    bool Includes(std::string_view file) const;

    /// Reads the document as the game does, but throws `ContentError` also for what the game would pass over.
    std::unique_ptr<GameConfig::Config> ReadStrictly() const;

private:
    void AppendFile(const std::string& file);
    void AppendElement(const XmlNode& element, const std::filesystem::path& folder);
    void Include(const XmlNode& include, const std::filesystem::path& folder);
    std::string TraceToSource(std::string_view fault) const;

    std::filesystem::path _contentFolder;
    std::vector<std::string> _files;
    /// Every element begins a line.
    std::string _xml;
    /// "file:line" for each of those lines.
    std::vector<std::string> _origins;
};
