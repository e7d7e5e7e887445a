#pragma once

#include "engine/render/Bitmap.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class Sprite;
class Texture;

enum class Blend { Normal, Additive };

/// What a shape is filled with.
struct Paint {
    /// Plain colour when null. It must live until the frame has been drawn.
    const Texture* texture = nullptr;
    Color color;
    Blend blend = Blend::Normal;
    /// Above 0, the texture's alpha is a distance field, and the shape is where it exceeds this value.
    float edge = 0;
    /// A promise that every texel shown is opaque, which saves blending a large shape.
    bool opaque = false;
};

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    /// Multiplied by the paint's.
    Color color;
};

/// The triangles of one picture, in its pixels, gathered into as few batches as possible. Shapes appear in the order
/// in which they are added, but a shape joins an earlier batch of its texture whenever nothing in between touches
/// it, so that labels and sprites can alternate freely. A list that is reused stops allocating.
class DrawList {
public:
    /// Starts a picture of this size, with (0, 0) at its bottom left.
    void Begin(Int2 size, const Color& background);
    /// Makes the batches and indices ready to be read.
    void Finish();

    /// From the world to pixels. Also resets the transform.
    void SetView(const Affine& worldToPixels);
    /// From the coordinates of the shapes that follow to the world.
    void SetTransform(const Affine& localToWorld) { _toPixels = _view * localToWorld; }
    const Affine& LocalToPixels() const { return _toPixels; }
    /// Whether any of this rectangle, under the transform, is inside the picture and the clip.
    bool IsVisible(const Rect& rect) const { return _toPixels.Bounds(rect).Overlaps(_clips.back()); }
    /// The part of the transform's space that can be seen.
    Rect VisibleRect() const { return _toPixels.Inverse().Bounds(_clips.back()); }

    /// `uv.min` is at the rectangle's bottom left and `uv.max` at its top right.
    void AddQuad(const Rect& rect, const Rect& uv, const Paint& paint);
    /// At its own size in world units, with its pivot at the origin.
    void AddSprite(const Sprite& sprite, const Color& color = {}, Blend blend = Blend::Normal);
    /// With its box stretched over the rectangle.
    void AddSprite(const Sprite& sprite, const Rect& box, const Color& color = {}, Blend blend = Blend::Normal);
    /// Three indices for each triangle, in either winding.
    void AddMesh(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, const Paint& paint);
    /// Four vertices for each quad, in order around it.
    void AddQuads(std::span<const Vertex> vertices, const Paint& paint);

    /// While this is on, shapes lose nearly all their colour and come out a warm beige, as disabled controls do.
    void SetDrained(bool drained) { _drained = drained; }

    /// Cuts what follows to this rectangle (its upright bounds, when the transform turns it). Clips nest, and cost
    /// no draw call.
    void PushClip(const Rect& rect);
    void PopClip();

    /// The shapes between `BeginMask` and `EndMask` are not shown. What follows, until `PopMask`, shows only where
    /// they are at least half opaque. Masks nest. They make the whole picture slower: prefer a clip.
    void BeginMask();
    void EndMask();
    void PopMask();

    enum class Shading { Plain, Textured, DistanceField };
    enum class MaskStep { Test, Write, Erase };

    struct PixelVertex {
        Vec2 position;
        Vec2 uv;
        Texel color;
        float edge;
    };

    /// All that one draw call has in common.
    struct State {
        const Texture* texture = nullptr;
        Shading shading = Shading::Plain;
        bool blended = true;
        MaskStep maskStep = MaskStep::Test;
        int maskDepth = 0;
        bool drained = false;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        /// Something in it is shown at less than half its size, and would sparkle without mipmaps.
        bool shrunk = false;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    Int2 Size() const { return _size; }
    const Color& Background() const { return _background; }
    bool HasMasks() const { return _hasMasks; }
    /// In the order in which they were added.
    std::span<const PixelVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _batchedIndices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    static constexpr int GridColumns = 64;
    static constexpr int GridRows = 48;

    /// The cells of a coarse grid over the picture that a batch touches, a bit for each.
    struct Coverage {
        std::array<std::uint64_t, GridRows> rows{};
        bool hasLargeShape = false;
    };

    struct Cells {
        std::uint64_t columns;
        int firstRow;
        int lastRow;
    };

    /// Indices that were added one after another for the same batch.
    struct Run {
        std::size_t batch;
        std::size_t end;
    };

    void AddUprightQuad(const Rect& rect, const Rect& uv, const Paint& paint);
    template <class IndexAt>
    void AddTriangles(std::span<const Vertex> vertices, std::size_t indexCount, IndexAt indexAt, const Paint& paint);
    void AddClippedTriangle(const std::array<std::uint32_t, 3>& corners);

    /// Gives the indices that were added since the last call to a batch.
    void Commit(const Rect& bounds, const Paint& paint, bool translucent, bool shrunk);
    std::size_t ChooseBatch(const State& state, const Cells& cells, bool large, bool shrunk);
    Cells CellsOf(const Rect& bounds) const;
    void SetMaskStep(MaskStep step);

    Int2 _size{0};
    Color _background;
    Affine _view;
    Affine _toPixels;
    /// In pixels; the first is the whole picture.
    std::vector<Rect> _clips{Rect()};

    MaskStep _maskStep = MaskStep::Test;
    int _maskDepth = 0;
    bool _hasMasks = false;
    bool _drained = false;

    std::vector<PixelVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<std::uint32_t> _batchedIndices;
    std::vector<Run> _runs;
    std::vector<Batch> _batches;
    std::vector<Coverage> _coverage;
    /// The batches before this one take no more shapes inside a mask.
    std::size_t _firstOpenBatch = 0;
};
