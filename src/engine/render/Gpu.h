#pragma once

#include "engine/render/DrawList.h"

#include <memory>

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
};
