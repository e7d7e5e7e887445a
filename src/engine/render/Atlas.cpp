/*
 * Turns a folder's sprite index into XML and back, and names the files that hold the index and its
 * pages. `ReadShape` and the `Spell` functions must agree on attribute names and number order,
 * since `Load` expects what `ToXml` writes. Listing reads the indexes only, not the pages.
 */
#include "engine/render/Atlas.h"

#include "engine/assets/Files.h"
#include "engine/assets/Xml.h"

#include <fmt/core.h>

namespace {

std::string Spell(Vec2 point) {
    return fmt::format("{} {}", point.x, point.y);
}

std::string Spell(const Rect& rect) {
    return Spell(rect.min) + ' ' + Spell(rect.max);
}

// The border travels as a rectangle whose minimum is left and bottom and whose maximum is right
// and top: left 4, bottom 6, right 8 and top 10 are written as "4 6 8 10".
SpriteShape ReadShape(const XmlNode& node) {
    const Rect border = node.Get<Rect>("border");
    return {.size = node.Get<Vec2>("size"),
            .pivot = node.Get<Vec2>("pivot"),
            .pixelsPerUnit = node.Get<float>("pixelsPerUnit"),
            .border = {border.min.x, border.min.y, border.max.x, border.max.y},
            .trimmed = node.Get<Rect>("trimmed"),
            .uv = node.Get<Rect>("uv"),
            .opaque = node.Get<bool>("opaque")};
}

std::string Spell(const SpriteShape& shape) {
    const Rect border{{shape.border.left, shape.border.bottom}, {shape.border.right, shape.border.top}};
    return fmt::format(R"(size="{}" pivot="{}" pixelsPerUnit="{}" border="{}" trimmed="{}" uv="{}" opaque="{}")",
                       Spell(shape.size), Spell(shape.pivot), shape.pixelsPerUnit, Spell(border), Spell(shape.trimmed),
                       Spell(shape.uv), shape.opaque);
}

// The slash is added only for a named folder, so an empty one gives `art/sprites.atlas` and not
// `art//sprites.atlas`.
std::string Prefix(std::string_view folder) {
    return folder.empty() ? "" : std::string(folder) + '/';
}

} // namespace

std::string Atlas::IndexFile(std::string_view folder) {
    return fmt::format("art/{}sprites.atlas", Prefix(folder));
}

std::string Atlas::PageFile(std::string_view folder, int page) {
    return fmt::format("art/{}sprites-{}.page", Prefix(folder), page);
}

Asset<Atlas> Atlas::Load(std::string_view folder) {
    const XmlNode root = XmlNode::Read(IndexFile(folder));
    auto atlas = std::make_shared<Atlas>();
    for (const XmlNode& node : root.Children()) {
        // A name that occurs twice keeps its last entry.
        atlas->sprites[node.Get("name")] = {node.Get<int>("page"), ReadShape(node)};
    }
    return atlas;
}

std::string Atlas::ToXml() const {
    std::string xml = "<Atlas>\n";
    for (const auto& [name, entry] : sprites) {
        xml += fmt::format("  <Sprite name=\"{}\" page=\"{}\" {}/>\n", name, entry.page, Spell(entry.shape));
    }
    return xml + "</Atlas>\n";
}

std::vector<std::string> Atlas::ListSprites(std::string_view folder) {
    std::vector<std::string> names;
    for (const std::string& index : Files::ListNames("art", ".atlas")) {
        const std::string atlasFolder = std::filesystem::path(index).parent_path();
        for (const auto& [name, entry] : Assets::Load<Atlas>(atlasFolder)->sprites) {
            // The slash in the prefix keeps `ui` from matching `ui2/button`, while `ui/icons/star`
            // still matches. An empty folder gives an empty prefix, which every name starts with.
            if (std::string fullName = Prefix(atlasFolder) + name; fullName.starts_with(Prefix(folder))) {
                names.push_back(std::move(fullName));
            }
        }
    }
    std::ranges::sort(names);
    return names;
}
