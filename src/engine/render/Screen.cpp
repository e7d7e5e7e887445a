/*
 * Keeps the one window, graphics device and draw list behind the static screen functions. A frame
 * first draws the cameras that have a target texture, each through the shared list, then refills
 * that list for the screen and draws it to the window or offscreen. The window and device are
 * started on first need, so a list can be built without either.
 */
#include "engine/render/Screen.h"

#include "engine/core/Statics.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Texture.h"

#include <optional>

namespace {

struct State {
    DisplayMode mode = DisplayMode::None;
    Int2 size = DisplayOptions().size;
    Vec2 leftBottomMargin{0};
    Vec2 rightTopMargin{0};

    // Declared before `gpu`, so that it is destroyed after it: the device needs the window's
    // context.
    std::optional<Window> window;
    std::shared_ptr<Gpu> gpu;
    RenderQueue queue;
    DrawList list;
    int drawCalls = 0;
};

UntilQuit<State> state;

/// Textures are made ahead of being drawn only while all on the graphics card stays within this, which leaves room
/// for the rest of the program within its memory.
constexpr std::size_t MostPreparedBytes = 120'000'000;

/// Content shrinks to fit a screen smaller than it is made for.
bool ShrinksContent() {
    // One short side is enough: 2560 by 1000 shrinks content, 1920 by 1080 does not.
    return Screen::Size().x < Screen::ReferenceSize.x || Screen::Size().y < Screen::ReferenceSize.y;
}

// The window comes first, as the constructor of `Gpu` already calls OpenGL. Without a windowed
// mode it only supplies the context, and `HasWindow` stays false because it goes by the mode.
Gpu& StartGpu() {
    if (!state->window) {
        state->window.emplace();
    }
    if (!state->gpu) {
        state->gpu = std::make_shared<Gpu>();
    }
    state->gpu->SetLevelsForUnchanging(ShrinksContent());
    return *state->gpu;
}

/// Draws the cameras that have a texture, and returns what is left to draw on the screen.
const DrawList& DrawTextures(Gpu& gpu) {
    DrawList& list = state->list;
    state->drawCalls = 0;
    for (const Camera* camera : Camera::All()) {
        if (const std::shared_ptr<Texture>& target = camera->Target()) {
            list.Begin(target->Size(), camera->Background().value_or(Color::Clear()));
            state->queue.DrawView(*camera, list);
            list.Finish();
            gpu.DrawToTexture(list, *target);
            state->drawCalls += static_cast<int>(list.Batches().size());
        }
    }
    // Refills the same list, so it has to wait until every texture has been drawn from it.
    state->drawCalls += static_cast<int>(Screen::BuildDrawList().Batches().size());
    return list;
}

} // namespace

Int2 Screen::Size() {
    return state->size;
}

ScreenOrientation Screen::Orientation() {
    return Aspect() >= 1 ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

Rect Screen::SafeArea() {
    return {state->leftBottomMargin, Vec2(Size()) - state->rightTopMargin};
}

bool Screen::HasWindow() {
    return state->mode == DisplayMode::Window;
}

Vec2 Screen::FromWindowPoint(Vec2 point) {
    // With 960 by 540 points on 1920 by 1080 pixels, (100, 40) flips to (100, 500) and scales to
    // (200, 1000). Without a window the scale is 1.
    const Vec2 points = HasWindow() ? state->window->PointSize() : Size();
    return Vec2(point.x, points.y - point.y) * (Vec2(Size()) / points);
}

void Screen::Resize(Int2 size) {
    // At least one pixel each way, so that `Aspect` never divides by zero.
    state->size = glm::max(size, 1);
}

void Screen::SetUnsafeMargins(Vec2 leftBottom, Vec2 rightTop) {
    state->leftBottomMargin = leftBottom;
    state->rightTopMargin = rightTop;
}

Bitmap Screen::Capture() {
    Gpu& gpu = StartGpu();
    // Counts as a frame: it replaces the number of draw calls, and textures it leaves out become
    // undrawn ones.
    return gpu.Read(gpu.DrawOffscreen(DrawTextures(gpu)));
}

const DrawList& Screen::BuildDrawList() {
    DrawList& list = state->list;
    list.Begin(Size(), Color::Black());
    for (const Camera* camera : Camera::All()) {
        if (camera->Target()) {
            continue;
        }
        if (const std::optional<Color> background = camera->Background()) {
            // An opaque background would hide what earlier cameras drew, so the list starts over.
            list.Begin(Size(), background->WithAlpha(1));
        }
        state->queue.DrawView(*camera, list);
    }
    state->queue.DrawOverlays(list);
    list.Finish();
    return list;
}

int Screen::DrawCalls() {
    return state->drawCalls;
}

bool Screen::PrepareTexture(const Texture& texture) {
    // Without this, preparing a texture would start a window and device in a mode that draws no
    // frames.
    if (!texture.IsUnchanging() || (state->mode == DisplayMode::None && !state->gpu)) {
        return false;
    }
    return StartGpu().Prepare(texture, ShrinksContent(), MostPreparedBytes);
}

void Screen::ReleaseUndrawnTextures(bool keepPrepared) {
    if (state->gpu) {
        state->gpu->ReleaseUndrawn(keepPrepared);
    }
}

std::vector<const Texture*> Screen::ResidentTextures() {
    return state->gpu ? state->gpu->Resident() : std::vector<const Texture*>{};
}

void Screen::Open(const DisplayOptions& options) {
    if (options.mode == DisplayMode::Window) {
        state->window.emplace(options.title, options.size);
    }
    state->mode = options.mode;
    Resize(options.size);
    // Relies on the mode set above. A window's real pixel size then replaces the requested one.
    FollowWindowSize();
}

void Screen::FollowWindowSize() {
    if (HasWindow()) {
        Resize(state->window->PixelSize());
    }
}

void Screen::DrawFrame() {
    if (state->mode == DisplayMode::None || (HasWindow() && state->window->IsMinimized())) {
        return;
    }
    Gpu& gpu = StartGpu();
    if (HasWindow()) {
        gpu.DrawToWindow(DrawTextures(gpu));
        state->window->Present();
    } else {
        gpu.DrawOffscreen(DrawTextures(gpu));
        gpu.Finish();
    }
}
