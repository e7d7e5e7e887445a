/*
 * Finds the sprites in an SVG file and gathers their settings and drawings. Settings are applied
 * from the outside in, so that the nearest wins: the defaults files from the farthest folder
 * inwards, then the file's root, then each element down to the sprite. `DrawingExtractor` then
 * cuts out the drawing once for each variant, or once if there are none. `Setting` parses the
 * attribute values and reports a bad one with its line.
 */
#include "content/art/SpriteReader.h"

#include "content/art/DrawingExtractor.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <ranges>
#include <sstream>

namespace {

/// An attribute, with what it takes to complain about it.
class Setting {
public:
    // A missing attribute reads as empty text, which gives no numbers and no swaps.
    Setting(const SvgFile& file, pugi::xml_node element, const char* name)
        : _file(file), _element(element), _name(name), _value(element.attribute(name).value()) {}

    std::vector<float> Numbers() const {
        std::string spaced = _value;
        std::ranges::replace(spaced, ',', ' ');
        std::istringstream text(spaced);
        std::vector<float> numbers{std::istream_iterator<float>(text), {}};
        // Reading stops early at anything that is not a number: "4;5" stops at the semicolon,
        // short of the end, and fails. Empty text passes with no numbers, so callers check the
        // count.
        Require(text.eof(), "numbers");
        return numbers;
    }

    float Positive() const {
        const std::vector<float> numbers = Numbers();
        Require(numbers.size() == 1 && numbers[0] > 0, "a number above 0");
        return numbers[0];
    }

    Vec2 Point() const {
        const std::vector<float> numbers = Numbers();
        Require(numbers.size() == 2, "\"x y\"");
        return {numbers[0], numbers[1]};
    }

    DrawingBox Box() const {
        const std::vector<float> numbers = Numbers();
        Require(numbers.size() == 4 && numbers[2] > 0 && numbers[3] > 0, "\"x y width height\"");
        return {numbers[0], numbers[1], numbers[2], numbers[3]};
    }

    SpriteBorder Border() const {
        std::vector<float> numbers = Numbers();
        Require(numbers.size() == 1 || numbers.size() == 4, "one number or \"left bottom right top\"");
        // Needs the count check before it, because the minimum of an empty range is undefined.
        Require(std::ranges::min(numbers) >= 0, "0 or more");
        // One number serves all four sides: "8" becomes 8, 8, 8, 8. Four numbers stay as they are.
        numbers.resize(4, numbers.front());
        return {numbers[0], numbers[1], numbers[2], numbers[3]};
    }

    bool Flag() const {
        Require(_value == "true" || _value == "false", "true or false");
        return _value == "true";
    }

    DrawingExtractor::Swaps Swaps() const {
        DrawingExtractor::Swaps swaps;
        std::istringstream text(_value);
        for (std::string pair; text >> pair;) {
            const std::size_t equals = pair.find('=');
            Require(pair.starts_with('#') && equals != std::string::npos, "pairs such as \"#old=#new\"");
            // "#6cc644=#f2594b" is split at its first equals sign. Only the old token is
            // normalised, to match the lookups; the new one is kept as written. If a token is
            // given twice, the last pair wins.
            swaps[DrawingExtractor::SwapKey(pair.substr(0, equals))] = pair.substr(equals + 1);
        }
        return swaps;
    }

private:
    void Require(bool holds, std::string_view expected) const {
        if (!holds) {
            _file.Fail(_element, fmt::format("{} must be {}, not \"{}\"", _name, expected, _value));
        }
    }

    const SvgFile& _file;
    pugi::xml_node _element;
    std::string _name;
    std::string _value;
};

/// Applies the `data-` attributes of `element`, after those of the elements around it.
void ApplySettings(const SvgFile& file, pugi::xml_node element, SpriteSource& sprite) {
    // Goes up to the root first, so that inner elements overwrite outer ones. `element` must
    // belong to `file`, since only its root ends the recursion.
    if (element != file.Root()) {
        ApplySettings(file, element.parent(), sprite);
    }
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        const Setting setting(file, element, attribute.name());
        if (name == "data-pivot") {
            sprite.pivot = setting.Point();
            // An origin beats a pivot in `SpriteSource`, so one inherited from further out must go
            // for this pivot to count. If one element has both attributes, the later one wins.
            sprite.origin.reset();
        } else if (name == "data-origin") {
            sprite.origin = setting.Point();
        } else if (name == "data-box") {
            sprite.box = setting.Box();
        } else if (name == "data-border") {
            sprite.border = setting.Border();
        } else if (name == "data-pixels-per-unit") {
            sprite.pixelsPerUnit = setting.Positive();
        } else if (name == "data-resolution") {
            sprite.resolution = setting.Positive();
        } else if (name == "data-trim") {
            sprite.trim = setting.Flag();
        } else if (name == "data-sprite") {
            sprite.name = attribute.value();
        } else if (name.starts_with("data-")) {
            // Stops a misspelt setting from being ignored; attributes without the prefix, such as
            // `viewBox`, are passed over.
            file.Fail(element, fmt::format("unknown attribute \"{}\"", name));
        }
    }
}

SpriteSource ReadSettings(const SvgFile& file, std::span<const SvgFile* const> defaults, pugi::xml_node element) {
    SpriteSource sprite{.name = file.Path().stem().string(), .where = file.Where(element)};
    // `defaults` runs from nearest to farthest, so it is walked backwards to let the nearest
    // overwrite the rest.
    for (std::size_t index = defaults.size(); index-- > 0;) {
        ApplySettings(*defaults[index], defaults[index]->Root(), sprite);
    }
    if (element == file.Root()) {
        // A whole file is drawn through its `viewBox`, which replaces a box from the defaults and
        // must be present and valid. The file's own `data-box` is applied later and still wins. A
        // marked element gets no such box, and is fitted to its ink unless a `data-box` reaches
        // it.
        sprite.box = Setting(file, element, "viewBox").Box();
    }
    ApplySettings(file, element, sprite);
    // Any border but the default one turns trimming off, even where `data-trim` is "true".
    sprite.trim = sprite.trim && sprite.border == SpriteBorder{};
    return sprite;
}

std::vector<pugi::xml_node> SpriteElements(const SvgFile& file) {
    std::vector<pugi::xml_node> marked;
    std::ranges::copy_if(file.Elements(), std::back_inserter(marked),
                         [](pugi::xml_node element) { return !element.attribute("data-sprite").empty(); });
    // The root stands for the whole file only if nothing is marked; otherwise it counts only when
    // marked itself.
    return marked.empty() ? std::vector{file.Root()} : marked;
}

/// The variants declared in `element`, or else in the nearest element around it that has any.
std::vector<pugi::xml_node> VariantsOf(pugi::xml_node element) {
    // Lists are not merged: an element's own variants hide those further out. The climb ends at a
    // null node, which has no children, so the result is then empty.
    while (!element.empty() && element.child("variant").empty()) {
        element = element.parent();
    }
    const auto variants = element.children("variant");
    return {variants.begin(), variants.end()};
}

std::string VariantName(const SvgFile& file, pugi::xml_node variant, const std::string& spriteName) {
    std::string name = variant.attribute("name").value();
    if (name.empty()) {
        file.Fail(variant, "a variant needs a name");
    }
    // The first "{}" takes the sprite's name: "{}Gold" for "Star" gives "StarGold". A name without
    // it is used as it stands, so sprites that share a variant need the slot to get different
    // names.
    const std::size_t slot = name.find("{}");
    return slot == std::string::npos ? name : name.replace(slot, 2, spriteName);
}

} // namespace

std::vector<SpriteSource> ReadSprites(const SvgFile& file, std::span<const SvgFile* const> defaults) {
    std::vector<const SvgFile*> files{&file};
    files.insert(files.end(), defaults.begin(), defaults.end());

    std::vector<SpriteSource> sprites;
    for (const pugi::xml_node element : SpriteElements(file)) {
        const SpriteSource settings = ReadSettings(file, defaults, element);
        const std::vector<pugi::xml_node> variants = VariantsOf(element);
        // The plain drawing is a sprite only when there are no variants; to ship it beside them,
        // it needs a variant without swaps.
        if (variants.empty()) {
            sprites.emplace_back(settings).drawing = DrawingExtractor::Extract(files, element, {});
        }
        for (const pugi::xml_node variant : variants) {
            SpriteSource& sprite = sprites.emplace_back(settings);
            sprite.name = VariantName(file, variant, settings.name);
            sprite.drawing = DrawingExtractor::Extract(files, element, Setting(file, variant, "swap").Swaps());
        }
    }
    return sprites;
}
