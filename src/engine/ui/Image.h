#pragma once

#include "engine/assets/Assets.h"
#include "engine/ui/Direction.h"
#include "engine/ui/Graphic.h"

class Sprite;

/// A sprite stretched over its object's rectangle, or a plain colour when it has none. A sprite with a border is
/// sliced: its corners keep their size, and shrink only where the rectangle is too small for them.
class Image : public Graphic, public LayoutSource {
public:
    /// How the picture appears as its fill amount rises.
    enum class Fill {
        None,
        /// Along the direction. A sliced sprite grows and keeps its round ends; any other is uncovered.
        Linear,
        /// Round the middle, beginning at the side that the direction points to.
        Clockwise,
        CounterClockwise,
    };

    static void Describe(Schema<Image>& schema);

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    bool KeepsAspect() const { return _keepAspect; }
    /// Gives the object the size of the sprite, if there is one.
    void SetNativeSize();

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void OnCreate() override;
    void Draw(DrawList& list, const Affine& toWorld, Color color) const override;
    /// A sliced image asks only for room for its border, so that it can be the background of a fitted group.
    LayoutSize Measure(Axis axis) const override;

private:
    bool IsSliced() const;
    Rect DrawnRect() const;
    Rect BarRect(const Rect& full, float amount) const;
    Direction FillDirection() const;

    Asset<Sprite> _sprite;
    /// Off, a sprite's border is stretched like the rest.
    bool _sliced = true;
    float _borderScale = 1;
    /// Shows the whole sprite undistorted, as large as fits.
    bool _keepAspect = false;
    Fill _fill = Fill::None;
    /// To the right for a linear fill and up for a round one, unless it is given.
    std::optional<Direction> _direction;
    float _fillAmount = 1;
};
