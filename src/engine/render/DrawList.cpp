/*
 * Turns shapes into pixel-space triangles and groups them by the state they are drawn with.
 * Between Begin and Finish, each shape is transformed, cut to the innermost clip and appended to
 * the shared vertices and indices; Commit then gives its indices to a batch that ChooseBatch picks
 * with a coarse coverage grid. The runs remember which stretch of indices went to which batch, and
 * Finish uses them to lay each batch's indices side by side. Masks work through the batch state
 * and close the batches before them.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace {

using PixelVertex = DrawList::PixelVertex;

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<std::uint16_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};
// Alpha is the last byte of a texel, which is the highest one on a little-endian machine.
constexpr Texel AlphaBits = 0xff000000;
constexpr float Infinity = std::numeric_limits<float>::infinity();

/// A shape that covers this share of the picture is worth a draw call of its own if that fills it faster.
constexpr float LargeShare = 1.0f / 12;
/// Bilinear filtering reads every texel down to half size.
constexpr float MaxTexelsPerPixel = 4.2f;
/// Well above what any screen draws in a frame, so that one which needs a batch more than those before it does not
/// allocate.
constexpr std::size_t ReservedBatches = 64;

/// Under premultiplied blending, a colour without alpha adds to what is behind it.
Texel Pack(const Color& color, Blend blend) {
    return blend == Blend::Additive ? ToTexel(color) & ~AlphaBits : ToTexel(color);
}

float Area(const Rect& rect) {
    return std::abs(rect.Width() * rect.Height());
}

// Half the parallelogram that two sides span. The sign depends on the winding, so it is dropped.
float Area(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs(Affine{b - a, c - a}.Determinant()) / 2;
}

bool IsShrunk(const Paint& paint, float uvArea, float pixelArea) {
    if (!paint.texture || !paint.texture->IsUnchanging()) {
        return false;
    }
    const Vec2 texels = paint.texture->Size();
    // Compares areas without dividing, so a shape of no area does no harm. 100 by 100 texels on 48
    // by 48 pixels are 10000 against 9677, and count as shrunk; on 50 by 50 pixels they do not.
    return uvArea * texels.x * texels.y > pixelArea * MaxTexelsPerPixel;
}

/// Either axis counts, or the stretched sides of a sliced sprite would be filtered unlike its corners.
bool IsShrunk(const Paint& paint, const Rect& uv, const Rect& pixels) {
    if (!paint.texture || !paint.texture->IsUnchanging()) {
        return false;
    }
    const Vec2 density = uv.Size() * Vec2(paint.texture->Size()) / pixels.Size();
    // Squaring puts one axis on the same scale as the area limit, and drops the sign of a mirrored
    // uv. 300 texels across 100 pixels give 9, which is enough whatever the other axis does.
    return std::max(density.x * density.x, density.y * density.y) > MaxTexelsPerPixel;
}

DrawList::Shading ShadingOf(const Paint& paint) {
    if (!paint.texture) {
        return DrawList::Shading::Plain;
    }
    return paint.edge > 0 ? DrawList::Shading::DistanceField : DrawList::Shading::Textured;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// Blends the colour channel by channel, as blending the packed number would carry from one channel
// into the next. The edge needs no blending: all corners of a shape have the same one.
PixelVertex Between(const PixelVertex& from, const PixelVertex& to, float t) {
    using Channels = std::array<std::uint8_t, 4>;
    auto color = std::bit_cast<Channels>(from.color);
    const auto target = std::bit_cast<Channels>(to.color);
    for (std::size_t i = 0; i < color.size(); ++i) {
        color[i] = static_cast<std::uint8_t>(std::lround(Lerp<float>(color[i], target[i], t)));
    }
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), std::bit_cast<Texel>(color), from.edge};
}

/// What is left of a triangle while the sides of a rectangle cut it.
struct Polygon {
    /// Four cuts leave seven corners at most, but rounding can make a sliver cross a line more than twice.
    std::array<PixelVertex, 16> corners;
    int count = 0;

    void Add(const PixelVertex& corner) { corners[count++] = corner; }

    /// Keeps the part above the limit on this axis when `side` is 1, and the part below it when it is -1.
    Polygon Cut(int axis, float limit, float side) const {
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const PixelVertex& from = corners[i];
            // The last corner connects back to the first. With no corners left the loop does not
            // run, so there is no remainder by zero.
            const PixelVertex& to = corners[(i + 1) % count];
            const float fromDepth = (from.position[axis] - limit) * side;
            const float toDepth = (to.position[axis] - limit) * side;
            // A corner exactly on the line is kept here, and its product of 0 below adds no second
            // corner at the same place.
            if (fromDepth >= 0) {
                kept.Add(from);
            }
            if (fromDepth * toDepth < 0) {
                // Depths of 3 and -1 cross the line at 3 / 4 of the way.
                kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
            }
        }
        return kept;
    }
};

} // namespace

// Clearing the vectors keeps their memory for the next picture. The view is reset too, so SetView
// has to come after this.
void DrawList::Begin(Int2 size, const Color& background) {
    _size = size;
    _background = background;
    SetView({});
    _clips.assign(1, {Vec2(0), size});
    _maskStep = MaskStep::Test;
    _maskDepth = 0;
    _hasMasks = false;
    _drained = false;
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    _batches.clear();
    _coverage.clear();
    _batches.reserve(ReservedBatches);
    _coverage.reserve(ReservedBatches);
    _firstOpenBatch = 0;
}

void DrawList::Finish() {
    std::uint32_t next = 0;
    for (Batch& batch : _batches) {
        batch.firstIndex = next;
        // The count is set to 0 here and serves as the write position below, where it grows back
        // to its old value. Batches of 12 and 6 indices start at 0 and 12.
        next += std::exchange(batch.indexCount, 0);
    }

    _batchedIndices.resize(next);
    std::size_t start = 0;
    for (const Run& run : _runs) {
        Batch& batch = _batches[run.batch];
        // Runs are visited in the order they were added, so shapes within a batch keep their
        // order.
        std::copy_n(_indices.data() + start, run.end - start,
                    _batchedIndices.data() + batch.firstIndex + batch.indexCount);
        batch.indexCount += run.end - start;
        start = run.end;
    }
}

void DrawList::SetView(const Affine& worldToPixels) {
    _view = worldToPixels;
    _toPixels = worldToPixels;
}

void DrawList::AddQuad(const Rect& rect, const Rect& uv, const Paint& paint) {
    // True when the transform only moves, stretches or mirrors. A quarter turn takes the general
    // path, although its result would be upright too.
    if (_toPixels.x.y == 0 && _toPixels.y.x == 0) {
        AddUprightQuad(rect, uv, paint);
        return;
    }
    const std::array<Vertex, 4> corners{{
        {rect.min, uv.min},
        {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
        {rect.max, uv.max},
        {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}},
    }};
    AddQuads(corners, paint);
}

void DrawList::AddSprite(const Sprite& sprite, const Color& color, Blend blend) {
    AddQuad(sprite.TrimmedBounds(), sprite.Uv(), {&sprite.GetTexture(), color, blend, 0, sprite.IsOpaque()});
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& box, const Color& color, Blend blend) {
    // The trimmed part keeps its share of the box: if it spans 10 to 90 of a sprite 100 wide, it
    // spans 20 to 180 of a box 200 wide.
    const Rect trimmed{box.PointAt(sprite.Trimmed().min / sprite.Size()),
                       box.PointAt(sprite.Trimmed().max / sprite.Size())};
    AddQuad(trimmed, sprite.Uv(), {&sprite.GetTexture(), color, blend, 0, sprite.IsOpaque()});
}

void DrawList::AddMesh(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, const Paint& paint) {
    // Checked before anything is added. Indices are offset into the shared vertices, so one too
    // large would pick up another shape's corners or run past the end.
    if (std::ranges::any_of(indices, [&](std::uint16_t index) { return index >= vertices.size(); })) {
        throw std::out_of_range("A mesh refers to a vertex that it does not have");
    }
    AddTriangles(vertices, indices.size(), [&](std::size_t i) { return indices[i]; }, paint);
}

void DrawList::AddQuads(std::span<const Vertex> vertices, const Paint& paint) {
    // Index 7 is the second of the second quad: 4 + 1 = 5.
    const auto indexAt = [](std::size_t i) { return static_cast<std::uint32_t>(i / 6 * 4 + QuadIndices[i % 6]); };
    AddTriangles(vertices, vertices.size() / 4 * 6, indexAt, paint);
}

void DrawList::PushClip(const Rect& rect) {
    // The clip is stored in pixels and already cut by its parent, so only the last one ever needs
    // to be tested, and later changes of the transform do not move it.
    const Rect clip = _toPixels.Bounds(rect).Intersection(_clips.back());
    _clips.push_back(clip.IsEmpty() ? Rect() : clip);
}

void DrawList::PopClip() {
    // The first clip, the whole picture, stays even after one pop too many, because drawing reads
    // the last entry.
    if (_clips.size() > 1) {
        _clips.pop_back();
    }
}

void DrawList::BeginMask() {
    _hasMasks = true;
    SetMaskStep(MaskStep::Write);
}

void DrawList::EndMask() {
    // The mask's own shapes are written at the outer depth, and what follows is tested one deeper.
    // For a first mask that is written at 0 and tested at 1.
    ++_maskDepth;
    SetMaskStep(MaskStep::Test);
}

void DrawList::PopMask() {
    // Lowered first, so that erasing happens at the depth at which the mask was written.
    --_maskDepth;
    SetMaskStep(MaskStep::Erase);
    const Affine transform = std::exchange(_toPixels, Affine());
    // Pushed directly, since PushClip would cut it to the current clip and leave part of the mask
    // unerased. The quad is in pixels already, hence the identity transform.
    _clips.push_back({Vec2(0), _size});
    AddQuad(_clips.back(), {}, {});
    PopClip();
    _toPixels = transform;
    SetMaskStep(MaskStep::Test);
}

// Stays a rectangle when it is cut, which a software rasteriser fills much faster than other triangles.
void DrawList::AddUprightQuad(const Rect& rect, const Rect& uv, const Paint& paint) {
    const Vec2 from = _toPixels.Point(rect.min);
    const Vec2 to = _toPixels.Point(rect.max);
    // A mirroring transform swaps the corners, so they are sorted before the cut.
    const Rect shown = Rect{glm::min(from, to), glm::max(from, to)}.Intersection(_clips.back());
    // Phrased as a negation so that NaN sizes are dropped as well.
    if (!(shown.Width() > 0 && shown.Height() > 0 && paint.color.a > 0)) {
        return;
    }

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const Texel color = Pack(paint.color, paint.blend);
    // Measured from the unsorted corners, so a mirrored quad keeps its mirrored uv. A quad from 0
    // to 100 that is cut at 25 starts a quarter of the way into its uv.
    const Rect shownUv{uv.PointAt((shown.min - from) / (to - from)), uv.PointAt((shown.max - from) / (to - from))};
    _vertices.push_back({shown.min, shownUv.min, color, paint.edge});
    _vertices.push_back({{shown.max.x, shown.min.y}, {shownUv.max.x, shownUv.min.y}, color, paint.edge});
    _vertices.push_back({shown.max, shownUv.max, color, paint.edge});
    _vertices.push_back({{shown.min.x, shown.max.y}, {shownUv.min.x, shownUv.max.y}, color, paint.edge});
    for (const std::uint16_t index : QuadIndices) {
        _indices.push_back(first + index);
    }
    // An additive colour was packed without alpha, so it counts as translucent.
    Commit(shown, paint, (color & AlphaBits) != AlphaBits, IsShrunk(paint, shownUv, shown));
}

// The shared path of meshes and quads. `indexAt` gives the corner for each position, counted from
// the shape's own first vertex.
template <class IndexAt>
void DrawList::AddTriangles(std::span<const Vertex> vertices, std::size_t indexCount, IndexAt indexAt,
                            const Paint& paint) {
    if (indexCount < 3 || paint.color.a <= 0) {
        return;
    }

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // Inside out, so that the first vertex sets both corners.
    Rect bounds{Vec2(Infinity), Vec2(-Infinity)};
    Texel commonBits = AlphaBits;
    for (const Vertex& vertex : vertices) {
        const Vec2 position = _toPixels.Point(vertex.position);
        _vertices.push_back({position, vertex.uv, Pack(vertex.color * paint.color, paint.blend), paint.edge});
        bounds = bounds.Union({position, position});
        // Keeps all its bits only if every vertex has alpha 255.
        commonBits &= _vertices.back().color;
    }
    const Rect shown = bounds.Intersection(_clips.back());
    if (!(shown.Width() > 0 && shown.Height() > 0)) {
        // Takes the vertices back; no index refers to them yet.
        _vertices.resize(first);
        return;
    }

    // The graphics card cuts at the picture's own edge.
    const bool needsCutting = _clips.size() > 1 && !Encloses(_clips.back(), bounds);
    float uvArea = 0;
    float pixelArea = 0;
    for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
        const std::array<std::uint32_t, 3> corners{first + indexAt(i), first + indexAt(i + 1), first + indexAt(i + 2)};
        // Measured on whole triangles, so a clip does not change whether the shape counts as
        // shrunk.
        uvArea += Area(_vertices[corners[0]].uv, _vertices[corners[1]].uv, _vertices[corners[2]].uv);
        pixelArea +=
            Area(_vertices[corners[0]].position, _vertices[corners[1]].position, _vertices[corners[2]].position);
        if (needsCutting) {
            // Corners are passed as indices because this adds vertices, which may move the array.
            AddClippedTriangle(corners);
        } else {
            _indices.insert(_indices.end(), corners.begin(), corners.end());
        }
    }
    Commit(shown, paint, commonBits != AlphaBits, IsShrunk(paint, uvArea, pixelArea));
}

void DrawList::AddClippedTriangle(const std::array<std::uint32_t, 3>& corners) {
    Polygon polygon;
    for (const std::uint32_t corner : corners) {
        polygon.Add(_vertices[corner]);
    }
    const Rect& clip = _clips.back();
    // Each cut works on what the one before it left, so the result lies within all four sides.
    polygon = polygon.Cut(0, clip.min.x, 1).Cut(0, clip.max.x, -1).Cut(1, clip.min.y, 1).Cut(1, clip.max.y, -1);

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
    // The cut shape is convex, so a fan from its first corner fills it: five corners make three
    // triangles. Fewer than three corners add nothing.
    for (int i = 2; i < polygon.count; ++i) {
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    }
}

void DrawList::Commit(const Rect& bounds, const Paint& paint, bool translucent, bool shrunk) {
    // Everything past the end of the last run is new. It can be nothing, if cutting removed every
    // triangle.
    const std::size_t added = _indices.size() - (_runs.empty() ? 0 : _runs.back().end);
    if (added == 0) {
        return;
    }

    // In a picture of 1280 by 720, a shape of 320 by 240 is just large enough.
    const bool large = !shrunk && Area(bounds) >= Area(_clips.front()) * LargeShare;
    // Only large shapes go without blending. A small opaque one stays blended, so that it can
    // share a batch with translucent shapes of its texture.
    const bool solid = large && !translucent && (paint.opaque || !paint.texture);
    const Cells cells = CellsOf(bounds);
    const std::size_t batch =
        ChooseBatch({paint.texture, ShadingOf(paint), !solid, _maskStep, _maskDepth, _drained}, cells, large, shrunk);

    _batches[batch].indexCount += added;
    _batches[batch].shrunk |= shrunk;
    _coverage[batch].hasLargeShape |= large;
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        _coverage[batch].rows[row] |= cells.columns;
    }
    // Neighbouring shapes of one batch extend the same run, which leaves Finish fewer copies to
    // make.
    if (_runs.empty() || _runs.back().batch != batch) {
        _runs.push_back({batch, 0});
    }
    _runs.back().end = _indices.size();
}

// The earliest batch that will do leaves the most room for what comes later.
std::size_t DrawList::ChooseBatch(const State& state, const Cells& cells, bool large, bool shrunk) {
    // A shape outside every mask ignores the stencil, so the batches that only write or erase it are no wall to it,
    // and it may join one from before a mask.
    const bool unmasked = state.maskStep == MaskStep::Test && state.maskDepth == 0;
    // Stands for no batch found.
    std::size_t chosen = _batches.size();
    // Walks back from the newest batch and goes on past a match, in case an earlier one fits too.
    // A sprite added after a label that it does not touch can thus join the sprites before the
    // label.
    for (std::size_t i = _batches.size(); i-- > (unmasked ? 0 : _firstOpenBatch);) {
        if (unmasked && _batches[i].state.maskStep != MaskStep::Test) {
            continue;
        }
        const Coverage& coverage = _coverage[i];
        // Mipmaps cost time for each pixel, so large shapes stay out of the batches that need them.
        if (_batches[i].state == state && !(large && _batches[i].shrunk) && !(shrunk && coverage.hasLargeShape)) {
            chosen = i;
        }
        // Tested after the match: a shape may join a batch that it touches, as it is drawn last
        // there, but must not move ahead of it. Cells are coarse, so a near miss may cost a batch
        // but cannot upset the order.
        if (std::any_of(coverage.rows.begin() + cells.firstRow, coverage.rows.begin() + cells.lastRow + 1,
                        [&](std::uint64_t row) { return (row & cells.columns) != 0; })) {
            break;
        }
    }
    if (chosen == _batches.size()) {
        // Batches and coverage share their indices, so they grow together.
        _batches.push_back({state});
        _coverage.emplace_back();
    }
    return chosen;
}

DrawList::Cells DrawList::CellsOf(const Rect& bounds) const {
    const Int2 grid{GridColumns, GridRows};
    const Vec2 cellsPerPixel = Vec2(grid) / Vec2(_size);
    // The picture's far edge falls one past the grid: 1280 * 64 / 1280 is 64, which is held to 63.
    // This also keeps the shifts below the width of the number.
    const Int2 first = glm::min(Int2(bounds.min * cellsPerPixel), grid - 1);
    const Int2 last = glm::min(Int2(bounds.max * cellsPerPixel), grid - 1);
    const std::uint64_t all = ~std::uint64_t(0);
    // Columns 2 to 4 give the bits 11100: the left shift clears those below the first, the right
    // shift those above the last.
    return {all << first.x & all >> (GridColumns - 1 - last.x), first.y, last.y};
}

void DrawList::SetMaskStep(MaskStep step) {
    _maskStep = step;
    // Two masks in a row have equal states at the same depth. Closing the earlier batches keeps
    // shapes of the second out of the first.
    _firstOpenBatch = _batches.size();
}
