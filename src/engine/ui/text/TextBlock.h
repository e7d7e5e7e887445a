#pragma once

#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

#include <memory>
#include <optional>
#include <string>

class DrawList;
template <class T>
class Schema;

/// A text set in a box: all that `Label` and `WorldLabel` have in common. It is shaped and arranged when it is next
/// measured or drawn, and only if the text, the style or the box has changed by then.
class TextBlock {
public:
    static void Describe(Schema<TextBlock>& schema);

    /// UTF-8, with the tags of `Markup` unless the style says otherwise.
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text) { _text = text; }

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style) { _style = style; }

    /// The room that the text takes at full size when no line is wrapped.
    Vec2 PreferredSize() const;
    /// The height that it takes at full size in a box of this width.
    float PreferredHeight(float width) const;
    /// True when the text leaves its box even at its smallest size, or stays in it only by splitting a word.
    bool Overflows() const { return Arranged().Overflows(); }
    /// The text as it lies in its box now. Valid until the next change.
    const TextLayout& Arranged() const;

protected:
    TextBlock() = default;
    virtual ~TextBlock() = default;

    /// The alpha of `color` also fades outline, shadow and coloured spans.
    void DrawText(DrawList& list, Color color) const;

private:
    struct Quad {
        Rect rect;
        Rect uv;
        std::optional<Color> color;
    };

    /// What has been worked out so far, and from what.
    struct Cache {
        std::string text;
        TextStyle style;
        TextLayout layout;
        Vec2 preferredSize{0};
        std::optional<float> measuredWidth;
        float measuredHeight = 0;
        std::optional<Rect> box;
        /// Empty while `quads` is out of date.
        std::shared_ptr<GlyphAtlas> atlas;
        std::vector<Quad> quads;
    };

    /// In the space of the list that `DrawText` is given.
    virtual Rect Box() const = 0;

    const TextLayout& Shaped() const;
    bool BuildQuads(std::shared_ptr<GlyphAtlas> atlas) const;
    void DrawSilhouette(DrawList& list, Vec2 offset, Color color) const;

    std::string _text;
    TextStyle _style;
    mutable Cache _cache;
};
