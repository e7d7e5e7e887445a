#pragma once

#include "engine/render/DrawList.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

/// Carries out draw lists with OpenGL ES: the only class that talks to it. It is held by a shared pointer, and lives
/// within the life of a `Window`, whose context takes all of its resources along when it goes.
class Gpu : public std::enable_shared_from_this<Gpu> {
public:
    Gpu();

    void DrawToWindow(const DrawList& list);
    /// The texture has the list's size.
    void DrawToTexture(const DrawList& list, const Texture& target);
    /// Stands in for the window where there is none; valid until the next call.
    const Texture& DrawOffscreen(const DrawList& list);

    Bitmap Read(const Texture& texture);
    /// Waits until all has been drawn.
    void Finish();
    void Release(const Texture& texture);

    /// Makes a texture now that is yet to be drawn, so that its first frame need not, with its smaller levels when it
    /// will be drawn shrunk; but not if the unchanging textures would then take more than `mostBytes`. Answers whether
    /// it made anything.
    bool Prepare(const Texture& texture, bool mipmapped, std::size_t mostBytes);
    /// Gives back the storage of the unchanging textures that the last frame did not draw, but if `keepPrepared` not
    /// of those prepared since the last such release. Those drawn again are made again.
    void ReleaseUndrawn(bool keepPrepared);
    /// The unchanging textures that it holds now.
    std::vector<const Texture*> Resident() const { return _unchanging; }
    /// What the unchanging textures that it holds take, with their levels.
    std::size_t ResidentBytes() const { return _residentBytes; }
    static std::size_t StorageOf(const Texture& texture, bool mipmapped);

    /// Unchanging textures are then made with their smaller levels however they are first drawn, so that one drawn
    /// shrunk after full size is not made again.
    void SetLevelsForUnchanging(bool always) { _levelsForUnchanging = always; }

private:
    struct Program {
        unsigned id = 0;
        int toClipSpace = -1;
    };

    void Draw(const DrawList& list, bool topRowFirst);
    const Program& ProgramFor(const DrawList::Batch& batch);
    void AttachTarget(const Texture& target, bool withStencil);

    void Bind(const Texture& texture, bool mipmapped);
    void Create(const Texture& texture, bool mipmapped);

    unsigned _framebuffer = 0;
    unsigned _stencil = 0;
    Int2 _stencilSize{0};
    unsigned _plainSampler = 0;
    unsigned _mipmapSampler = 0;
    std::array<Program, 24> _programs;
    std::shared_ptr<Texture> _offscreen;
    /// Counts the frames drawn to the window or offscreen.
    std::uint64_t _frame = 1;
    std::vector<const Texture*> _unchanging;
    std::size_t _residentBytes = 0;
    bool _levelsForUnchanging = false;
};
