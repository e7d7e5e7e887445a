/*
 * Turns the layer names and numbers of content into indices and bit masks. Names are looked up in
 * config/layers.xml. A mask parses its words as `LayerIndex` values, so both forms share one range
 * check.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Xml.h"

#include <map>

namespace {

struct LayerNames {
    static Asset<LayerNames> Load(std::string_view path) {
        auto names = std::make_shared<LayerNames>();
        const XmlNode root = XmlNode::Read(path);
        for (const XmlNode& layer : root.Children()) {
            layer.AllowOnly({"index", "name"});
            // A name that is listed twice keeps its last index.
            names->indices[layer.Get("name")] = layer.Get<int>("index");
        }
        return names;
    }

    std::map<std::string, int, std::less<>> indices;
};

} // namespace

std::optional<int> Layers::Find(std::string_view name) {
    const auto names = Assets::Load<LayerNames>("config/layers.xml");
    const auto found = names->indices.find(name);
    return found == names->indices.end() ? std::nullopt : std::optional(found->second);
}

LayerMask LayerMask::Named(std::string_view names) {
    return Parse<LayerMask>(names);
}

void ParseValue(std::string_view text, LayerIndex& value) {
    const bool isNumber = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    // An unknown name becomes -1 and fails the range check below, as does a number above 31.
    value.value = isNumber ? Parse<int>(text) : Layers::Find(text).value_or(-1);
    if (value.value < 0 || value.value >= Layers::Count) {
        ThrowExpected("a layer", text);
    }
}

void ParseValue(std::string_view text, LayerMask& value) {
    // Words apply from left to right: with UI as layer 5, "All -UI" gives 0xFFFFFFDF, but "-UI
    // All" gives every layer. An empty text leaves no layer, unlike a default `LayerMask`.
    value = LayerMask::None();
    for (const std::string_view word : SplitWords(text)) {
        if (word == "All") {
            value = LayerMask();
        } else if (word.starts_with('-')) {
            value.bits &= ~LayerMask::Only(Parse<LayerIndex>(word.substr(1)).value).bits;
        } else if (word != "None") {
            value.bits |= LayerMask::Only(Parse<LayerIndex>(word).value).bits;
        }
    }
}
