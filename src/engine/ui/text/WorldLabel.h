#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/text/TextBlock.h"

/// Text among the sprites of a scene, set in its object's rectangle. Box and font size are in world units. Without a
/// size, and with `wrap` off, the text is aligned on the object's position.
class WorldLabel final : public Renderer, public TextBlock {
public:
    static void Describe(Schema<WorldLabel>& schema);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    void Draw(DrawList& list) override { DrawText(list, _color); }

private:
    Rect Box() const override { return GetObject().LocalRect(); }

    Color _color = TextStyle::Ink;
};
