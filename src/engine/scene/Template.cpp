/*
 * Reads each template file on first need and serves later requests from one map keyed by name.
 * Prototype fills the map and Instantiate goes through it, while Exists also accepts a file that
 * has not been read yet.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Files.h"
#include "engine/core/Statics.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Scenes.h"

#include <map>

namespace {

/// Each holds its prototype as its one child. Null while the file is being read.
UntilReset<std::map<std::string, std::unique_ptr<Object>>> holders;

std::string PathOf(std::string_view name) {
    return fmt::format("templates/{}.xml", name);
}

} // namespace

std::vector<std::string> Template::AllNames() {
    return Files::ListNames("templates", ".xml");
}

void Template::FreeAll() {
    holders->clear();
}

bool Template::Exists() const {
    return holders->contains(_name) || Files::Exists(PathOf(_name));
}

const Object& Template::Prototype() const {
    // The null entry goes in before the read, so a template that reaches itself while being read
    // finds it and throws instead of recursing. Map iterators survive inserts, so nested templates
    // leave `entry` valid.
    const auto [entry, isNew] = holders->try_emplace(_name);
    if (isNew) {
        try {
            entry->second = SceneReader::ReadTemplate(PathOf(_name));
        } catch (...) {
            // A null entry left behind would make the next call report a template that holds
            // itself.
            holders->erase(entry);
            throw;
        }
    } else if (!entry->second) {
        throw ContentError(fmt::format("the template \"{}\" holds itself", _name));
    }
    return entry->second->Child(0);
}

Ref<Object> Template::Instantiate() const {
    return Instantiate(Scenes::Active()->Stage());
}

void ParseValue(std::string_view text, Template& value) {
    value = Template(std::string(text));
    if (value && !value.Exists()) {
        throw std::invalid_argument(fmt::format("there is no template \"{}\"", text));
    }
}
