/*
 * Turns a layer's name into its distance from "Default", using the order of the names in the
 * configuration file.
 */
#include "engine/render/SortingLayer.h"

#include "engine/assets/Xml.h"
#include "engine/core/Statics.h"

namespace {

struct LayerNames {
    LayerNames() {
        const XmlNode root = XmlNode::Read("config/sorting-layers.xml");
        for (const XmlNode& layer : root.Children()) {
            layer.AllowOnly({"name"});
            backToFront.push_back(layer.Get("name"));
        }
    }

    int IndexOf(std::string_view name) const {
        const auto found = std::ranges::find(backToFront, name);
        if (found == backToFront.end()) {
            ThrowExpected("a sorting layer", name);
        }
        return static_cast<int>(found - backToFront.begin());
    }

    std::vector<std::string> backToFront;
};

UntilQuit<LayerNames> names;

} // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
    // With the layers Background, Default and Front, Front is 2 - 1 = 1 and Background is 0 - 1 =
    // -1. Without a layer "Default" in the file, every name throws.
    return {names->IndexOf(name) - names->IndexOf("Default")};
}

void ParseValue(std::string_view text, SortingLayer& value) {
    value = SortingLayer::Named(text);
}
