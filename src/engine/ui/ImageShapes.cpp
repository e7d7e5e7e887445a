/*
 * Turns a sprite, or a plain colour, into quads and triangles on a draw list. Places are fractions
 * of the sprite's whole box: `TrimmedPart` says which of them have texels, and `VertexAt` turns
 * one into a position and a texture coordinate. `AddPart` and `AddSector` rely on both, while
 * `AddSliced` cuts the box and the texture with its own lines.
 */
#include "engine/ui/ImageShapes.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace {

/// The part of the box that has texels, as fractions of it.
Rect TrimmedPart(const Sprite* sprite) {
    return sprite ? Rect{sprite->Trimmed().min / sprite->Size(), sprite->Trimmed().max / sprite->Size()}
                  : Rect{Vec2(0), Vec2(1)};
}

// Texture coordinates span only the trimmed part: if that runs from 0.25 to 0.75, a fraction of
// 0.25 maps to the start of `Uv()` and 0.5 to its middle. The trimmed part must not be empty,
// since its size divides here.
Vertex VertexAt(const Sprite* sprite, const Rect& box, Vec2 fraction) {
    const Rect trimmed = TrimmedPart(sprite);
    return {box.PointAt(fraction), sprite ? sprite->Uv().PointAt((fraction - trimmed.min) / trimmed.Size()) : Vec2(0)};
}

Paint PaintOf(const Sprite* sprite, Color color) {
    return {
        .texture = sprite ? &sprite->GetTexture() : nullptr, .color = color, .opaque = sprite && sprite->IsOpaque()};
}

// In radians counter-clockwise from the right: up is a quarter turn, left a half, down three
// quarters.
float AngleOf(Direction direction) {
    const float rising = AxisOf(direction) == Axis::Horizontal ? 0 : Pi / 2;
    return direction == Direction::Right || direction == Direction::Up ? rising : rising + Pi;
}

/// Where a ray from a point inside the rectangle leaves it.
Vec2 EdgePoint(const Rect& rect, Vec2 from, float angle) {
    constexpr float Tiny = 1e-6f;
    const Vec2 way(std::cos(angle), std::sin(angle));
    const Vec2 corner(way.x > 0 ? rect.max.x : rect.min.x, way.y > 0 ? rect.max.y : rect.min.y);
    // The nearer of the two sides ends the ray. From the middle of a unit square at angle 0, the
    // reach is 0.5 across and, thanks to `Tiny`, a huge but finite number upward, so the ray
    // leaves at (1, 0.5).
    const Vec2 reach = glm::abs(corner - from) / glm::max(glm::abs(way), Tiny);
    return from + way * std::min(reach.x, reach.y);
}

} // namespace

Vec2 BorderSize(const Sprite& sprite) {
    const SpriteBorder& border = sprite.Border();
    return {border.left + border.right, border.bottom + border.top};
}

void AddPart(DrawList& list, const Sprite* sprite, const Rect& box, const Rect& part, Color color) {
    // With texels from 0.2 to 0.8, a part from 0 to 0.5 shows 0.2 to 0.5, and one from 0 to 0.1
    // adds nothing.
    if (const Rect shown = part.Intersection(TrimmedPart(sprite)); !shown.IsEmpty()) {
        const Vertex low = VertexAt(sprite, box, shown.min);
        const Vertex high = VertexAt(sprite, box, shown.max);
        list.AddQuad({low.position, high.position}, {low.uv, high.uv}, PaintOf(sprite, color));
    }
}

void AddSector(DrawList& list, const Sprite* sprite, const Rect& box, Direction start, float turns, Color color) {
    const Rect trimmed = TrimmedPart(sprite);
    if (trimmed.IsEmpty()) {
        return;
    }
    // The sector turns about the middle of the whole box, or the nearest point to it that has
    // texels.
    const Vec2 hub = glm::clamp(Vec2(0.5f), trimmed.min, trimmed.max);
    const float sweep = std::abs(turns) * 2 * Pi;
    // The fan is built counter-clockwise either way, so a clockwise one begins at its far end:
    // -0.25 turns from the top start at angle 0 and sweep up to the top.
    const float first = AngleOf(start) - (turns < 0 ? sweep : 0);

    // A fan with a spoke at each end, and one to each corner. Corners past the end give empty triangles.
    std::array<float, 6> spokes{0, sweep};
    auto spoke = spokes.begin() + 2;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 way = trimmed.PointAt(corner) - hub;
        *spoke++ = std::min(glm::mod(std::atan2(way.y, way.x) - first, 2 * Pi), sweep);
    }
    // The fan needs its spokes in order of angle. A quarter turn from the right in a square gives
    // 0, 45, 90, 90, 90 and 90 degrees, so only the first two triangles have any area.
    std::ranges::sort(spokes);

    static constexpr std::array<std::uint16_t, 15> Fan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    std::array<Vertex, 7> vertices{VertexAt(sprite, box, hub)};
    std::ranges::transform(spokes, vertices.begin() + 1,
                           [&](float angle) { return VertexAt(sprite, box, EdgePoint(trimmed, hub, first + angle)); });
    list.AddMesh(vertices, Fan, PaintOf(sprite, color));
}

void AddSliced(DrawList& list, const Sprite& sprite, const Rect& box, float borderScale, Color color) {
    // The lower bound of 1 keeps a missing border from dividing by zero. Borders of 40 in all
    // across a box 30 wide leave room for a scale of 0.75; both axes share the smallest scale, so
    // corners keep their shape.
    const Vec2 room = box.Size() / glm::max(BorderSize(sprite), 1.0f);
    const float scale = std::min({borderScale, room.x, room.y});
    const Vec2 low(sprite.Border().left, sprite.Border().bottom);
    const Vec2 high(sprite.Border().right, sprite.Border().top);

    const Rect& uv = sprite.Uv();
    const std::array cuts{box.min, box.min + low * scale, box.max - high * scale, box.max};
    const std::array uvs{uv.min, uv.PointAt(low / sprite.Size()), uv.PointAt(1.0f - high / sprite.Size()), uv.max};
    const auto cell = [](const std::array<Vec2, 4>& lines, int column, int row) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A side without a border, or a middle that the corners have used up, leaves an empty
            // piece.
            if (const Rect piece = cell(cuts, column, row); !piece.IsEmpty()) {
                list.AddQuad(piece, cell(uvs, column, row), PaintOf(&sprite, color));
            }
        }
    }
}
