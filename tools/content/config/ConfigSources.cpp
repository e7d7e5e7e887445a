/*
 * Joins the configuration's files into one XML text, written anew element by element. The
 * constructor starts at the main file; AppendFile and AppendElement walk the elements, and Include
 * goes back to AppendFile for the root of another file. Each opening tag begins a new line in _xml
 * and adds one entry to _origins, so the two stay in step. ReadStrictly depends on that to turn a
 * line of the joined text back into the place where it was written.
 */
#include "content/config/ConfigSources.h"

#include "content/builder/Disk.h"
#include "engine/assets/Xml.h"
#include "engine/core/Strings.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigReader.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace {

// Line breaks are escaped along with the markup, so a newline becomes "&#10;". A raw one would add
// a line to the joined text and shift the origins of all elements after it.
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        const bool isSpecial = std::string_view("&<>\"\t\r\n").find(letter) != std::string_view::npos;
        escaped += isSpecial ? fmt::format("&#{};", static_cast<int>(letter)) : std::string(1, letter);
    }
    return escaped;
}

} // namespace

ConfigSources::ConfigSources(fs::path contentFolder) : _contentFolder(std::move(contentFolder)) {
    AppendFile(MainFile);
}

bool ConfigSources::Includes(std::string_view file) const {
    return std::ranges::find(_files, file) != _files.end();
}

std::unique_ptr<GameConfig::Config> ConfigSources::ReadStrictly() const {
    GameConfig::ConfigReader reader;
    std::unique_ptr<GameConfig::Config> config;
    std::vector<std::string> faults;
    try {
        config = reader.Read(XmlNode::FromText(_xml, ""));
    } catch (const ContentError& error) {
        // The reader lives outside the try block, so the oddities that it noted before failing are
        // still added to the error.
        faults.push_back(TraceToSource(error.what()));
    }
    for (const std::string& oddity : reader.Oddities()) {
        faults.push_back(TraceToSource(oddity));
    }
    if (!faults.empty()) {
        throw ContentError(Strings::Join(faults, "\n"));
    }
    return config;
}

void ConfigSources::AppendFile(const std::string& file) {
    // Listed before its content is read, so that a file that includes itself, directly or through
    // others, is found to be there already.
    _files.push_back(file);
    AppendElement(XmlNode::FromText(Disk::Read(_contentFolder / file), file), fs::path(file).parent_path());
}

void ConfigSources::AppendElement(const XmlNode& element, const fs::path& folder) {
    if (element.Name() == "include") {
        Include(element, folder);
        return;
    }
    _xml += (_xml.empty() ? "<" : "\n<") + element.Name();
    _origins.push_back(element.Where());
    for (const XmlAttribute& attribute : element.Attributes()) {
        _xml += fmt::format(" {}=\"{}\"", attribute.name, Escape(attribute.value));
    }
    _xml += ">" + Escape(element.Text());
    for (const XmlNode& child : element.Children()) {
        AppendElement(child, folder);
    }
    _xml += "</" + element.Name() + ">";
}

void ConfigSources::Include(const XmlNode& include, const fs::path& folder) {
    include.AllowOnly({"file"});
    // The path is relative to the including file. Normalizing gives one spelling for each file, so
    // "a/../b.xml" counts as "b.xml" in the test for a second inclusion, and a path that climbs
    // out of the folder no longer begins with it.
    const std::string file = (folder / include.Get("file")).lexically_normal().generic_string();
    if (!file.starts_with(Folder) || !fs::is_regular_file(_contentFolder / file)) {
        include.Fail(fmt::format("\"{}\" is not a file of the configuration", file));
    }
    if (Includes(file)) {
        include.Fail(fmt::format("\"{}\" is included twice", file));
    }
    AppendFile(file);
}

/// The joined document has no name, so a fault in it begins with ":line:".
std::string ConfigSources::TraceToSource(std::string_view fault) const {
    const std::size_t lineEnd = fault.find(':', 1);
    // For ":12: text" the second colon is at 3, so the line is 12 and its origin is at index 11.
    // The result is that origin followed by ": text".
    const int line = Strings::ParseInt(fault.substr(1, lineEnd - 1));
    return _origins.at(line - 1) + std::string(fault.substr(lineEnd));
}
