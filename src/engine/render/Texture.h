#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class Gpu;

/// A picture to draw with. It reaches the graphics card only when it is first drawn, so it costs next to nothing in a
/// run without a display, and it may outlive the engine. Texture coordinates run from (0, 0) at the top left of the
/// bitmap to (1, 1) at its bottom right. Main thread only.
class Texture {
public:
    /// The coordinates that show all of a texture upright on a rectangle.
    static constexpr Rect WholeUv{{0, 1}, {1, 0}};

    /// Takes some whole rows of texels, the top one first.
    using RowSink = std::function<void(std::span<const Texel> rows)>;

    /// A picture that never changes. `produce` is called whenever the graphics card needs the texels, which are not
    /// kept in between; it must own whatever it reads. It hands them to the sink it is given a band of rows at a time,
    /// from the top, so that the whole picture is never in memory twice. Rows it leaves out are clear.
    Texture(Int2 size, std::function<void(const RowSink&)> produce);
    /// The same, for a picture made whole at once. One of another size is left clear.
    Texture(Int2 size, std::function<Bitmap()> produce);
    /// A picture that can be updated.
    explicit Texture(Bitmap bitmap);
    /// A texture for a camera to draw into; transparent until one does.
    explicit Texture(Int2 size);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Int2 Size() const { return _size; }
    bool IsUnchanging() const { return _produce != nullptr; }

    /// Replaces a part, whose top left is `corner`. Throws unless the texture was made from a bitmap and it fits.
    void Update(const Bitmap& part, Int2 corner = Int2(0));
    /// Empty unless the texture was made from a bitmap.
    const Bitmap& GetBitmap() const { return _bitmap; }

private:
    friend class Gpu;

    /// What a graphics card holds of this texture. It is void once that `Gpu` has gone.
    struct Residence {
        std::weak_ptr<Gpu> gpu;
        unsigned id = 0;
        bool hasMipmaps = false;
        /// The frame that last drew it, counted by its `Gpu`.
        std::uint64_t lastDrawn = 0;
        /// Made ahead of being drawn, so kept through the next release of those not drawn.
        bool prepared = false;
        /// The rows that changed since the last upload; none while the first is not above the end.
        int firstStaleRow = 0;
        int endStaleRow = 0;
    };

    Int2 _size;
    std::function<void(const RowSink&)> _produce;
    Bitmap _bitmap;
    mutable Residence _residence;
};
