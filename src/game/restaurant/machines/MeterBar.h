#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// The bar of a gauge: its picture is uncovered from the left as it fills, never squeezed.
class MeterBar final : public Renderer {
public:
    static void Describe(Schema<MeterBar>& schema);

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    /// From 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Draw(DrawList& list) override;
    std::optional<Rect> LocalBounds() const override;

private:
    Asset<Sprite> _sprite;
    Color _color;
    float _fillAmount = 1;
};
