/*
 * Renders a scene, a template, a rig or the sprites of a folder offscreen and returns the captures
 * as a contact sheet. Each entry point sets the screen size first, because framing depends on its
 * aspect and height, then builds the subject and a camera. Scenes and templates are run by the
 * engine and photographed over time by `Film`. Rigs and sprites are posed or swapped directly and
 * captured without an engine step. They all work in the global scene, so what one call creates
 * would still be there for the next.
 */
#include "content/preview/Preview.h"

#include "content/preview/ContactSheet.h"
#include "engine/Engine.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/assets/ContentError.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <fmt/core.h>

namespace {

constexpr float FrameSeconds = 1.0f / 60;
/// Long enough for a menu to move in.
constexpr float DefaultTime = 1;
constexpr int DefaultRigFrames = 8;
constexpr Int2 ScreenSize{1280, 720};
constexpr Int2 RigSize{240, 280};
constexpr Int2 SpriteSize{180, 180};
/// Both white and ink show against it.
constexpr Color Backdrop = Color::Rgb(0x8fc7d8);
constexpr float FramingMargin = 1.08f;

Camera& AddCamera() {
    Camera& camera = *Scenes::CreateObject("Main Camera")->AddComponent<Camera>();
    camera.SetBackground(Backdrop);
    return camera;
}

/// Shows all of `bounds`, enlarged to no more than `pixelsPerUnit`.
void Frame(Camera& camera, const Rect& bounds, float pixelsPerUnit = std::numeric_limits<float>::infinity()) {
    // The width is turned into the height that would show it. On a 1280×720 screen, bounds 4 wide
    // and 1 high need 4 / 1.78 = 2.25, or 2.43 with the margin.
    const float height = std::max(bounds.Height(), bounds.Width() / Screen::Aspect()) * FramingMargin;
    // The ortho size is half the visible height. At 100 pixels per unit, a screen 180 high shows
    // at least 1.8 units; the default of infinity makes this minimum 0 and so sets no limit.
    camera.SetOrthoSize(std::max(height, float(Screen::Size().y) / pixelsPerUnit) / 2);
    camera.GetObject().SetPosition(bounds.Centre());
}

void FrameRenderers(Camera& camera, const Object& subject) {
    // Optional, so that the union starts from the first renderer that has an extent and does not
    // take in the origin by accident. If none has one, the camera stays as it was.
    std::optional<Rect> bounds;
    for (const Ref<Renderer>& renderer : subject.GetComponentsInChildren<Renderer>()) {
        if (const Rect own = renderer->Bounds(); !own.IsEmpty()) {
            bounds = bounds.value_or(own).Union(own);
        }
    }
    if (bounds) {
        Frame(camera, *bounds);
    }
}

Bitmap Film(Engine& engine, const PreviewOptions& options) {
    const int frames = options.frames.value_or(1);
    ContactSheet sheet;
    int steps = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        const float time = options.time.value_or(DefaultTime) * float(frame) / float(frames);
        // `steps` runs on from picture to picture, so the engine is only moved by the difference:
        // four frames over 1 s are taken after 15, 30, 45 and 60 steps. Even a time of 0 gets one
        // step before the capture.
        for (; steps < std::max(1, int(std::lround(time / FrameSeconds))); ++steps) {
            engine.Step(Time::FixedFrame);
        }
        sheet.Add(Screen::Capture(), fmt::format("{:.2f} s", time));
    }
    return sheet.Compose();
}

// Counts inactive parts as well, so that what a template keeps switched off still decides how it
// is shown.
template <class T>
bool Holds(const Object& object) {
    return bool(object.GetComponentInChildren<T>(Include::Inactive));
}

/// One cell of a rig's contact sheet.
struct RigShot {
    std::string skin;
    std::string animation;
    float time = 0;

    // Sets everything anew and advances from the start of the animation, so that a shot does not
    // build on the one posed before it; `OfRig` poses each shot twice.
    void Pose(Skeleton& skeleton, const Asset<Rig>& rig) const {
        skeleton.SetRig(rig);
        skeleton.SetSkin(skin);
        skeleton.Play(animation, Playback::Once);
        skeleton.Advance(time);
    }
};

// Takes the options by value to fill in the defaults. The order is by skin, then animation, then
// frame, and `OfRig` relies on it to get its rows.
std::vector<RigShot> PlanShots(const Skeleton& skeleton, PreviewOptions options, int frames) {
    if (options.skins.empty()) {
        options.skins.emplace_back(skeleton.SkinName(0));
    }
    if (options.animations.empty()) {
        std::ranges::transform(skeleton.GetRig()->animations, std::back_inserter(options.animations),
                               &RigAnimation::name);
    }
    std::vector<RigShot> shots;
    for (const std::string& skin : options.skins) {
        for (const std::string& animation : options.animations) {
            // Has to come before the duration is read, which is dereferenced without a check.
            if (!skeleton.HasSkin(skin) || !skeleton.HasAnimation(animation)) {
                throw ContentError(
                    fmt::format("\"{}\" has no skin \"{}\" or no animation \"{}\"", options.name, skin, animation));
            }
            // A given time holds for all animations; otherwise each is spread over its own length.
            // With 8 frames, one of 2 s is shown at 0.25, 0.5 and so on up to 2 s, never at 0.
            const float length = options.time.value_or(*skeleton.Duration(animation));
            for (int frame = 1; frame <= frames; ++frame) {
                shots.push_back({skin, animation, length * float(frame) / float(frames)});
            }
        }
    }
    return shots;
}

} // namespace

Bitmap Preview::OfScene(Engine& engine, const PreviewOptions& options) {
    Screen::Resize(options.size.value_or(ScreenSize));
    Scenes::LoadNow(options.name);
    // Asked after loading, so that a scene's own camera is used with its own background and
    // framing.
    if (Camera::All().empty()) {
        AddCamera();
    }
    return Film(engine, options);
}

Bitmap Preview::OfTemplate(Engine& engine, const PreviewOptions& options) {
    Screen::Resize(options.size.value_or(ScreenSize));
    const Template subject(options.name);
    // Null when the template brings a camera, whose view is then left alone.
    const Ref<Camera> camera = Holds<Camera>(subject.Prototype()) ? nullptr : &AddCamera();
    // Any sprite renderer makes it a thing of the world, even if it has graphics too.
    const bool isUi = Holds<Graphic>(subject.Prototype()) && !Holds<SpriteRenderer>(subject.Prototype());

    const Ref<Object> holder = Scenes::CreateObject("Preview");
    // Only the root of the template is asked; a canvas further down does not replace the one on
    // the holder.
    if (isUi && !subject.Prototype().GetComponent<Canvas>()) {
        holder->AddComponent<Canvas>();
    }
    subject.Instantiate(*holder)->SetActive(true);
    for (const Ref<ParticleSystem>& particles : holder->GetComponentsInChildren<ParticleSystem>()) {
        particles->Play();
    }
    // The view is fixed before the first step, from the bounds at that moment, and does not follow
    // what moves later.
    if (camera && !isUi) {
        FrameRenderers(*camera, *holder);
    }
    return Film(engine, options);
}

Bitmap Preview::OfRig(Engine&, const PreviewOptions& options) {
    Screen::Resize(options.size.value_or(RigSize));
    const Asset<Rig> rig = Assets::Load<Rig>(options.name);
    Skeleton& skeleton = Scenes::CreateObject("Preview")->AddComponent<SkeletonRenderer>()->GetSkeleton();
    skeleton.SetRig(rig);
    const int frames = options.frames.value_or(DefaultRigFrames);
    const std::vector<RigShot> shots = PlanShots(skeleton, options, frames);

    // Starts with the rig before any animation is played. All shots are then posed once just to
    // gather their bounds, so that one view fits them all and the pictures can be compared in
    // scale and position.
    Rect bounds = skeleton.Bounds();
    for (const RigShot& shot : shots) {
        shot.Pose(skeleton, rig);
        bounds = bounds.Union(skeleton.Bounds());
    }
    Frame(AddCamera(), bounds);

    ContactSheet sheet;
    for (const RigShot& shot : shots) {
        shot.Pose(skeleton, rig);
        sheet.Add(Screen::Capture(), fmt::format("{} {} {:.2f} s", shot.skin, shot.animation, shot.time));
    }
    // One column per frame puts each skin and animation in its own row: 2 skins, 3 animations and
    // 8 frames make 6 rows of 8. With single frames, the sheet chooses the columns.
    return sheet.Compose(frames > 1 ? frames : 0);
}

Bitmap Preview::OfSprites(Engine&, const PreviewOptions& options) {
    const std::vector<std::string> names = Atlas::ListSprites(options.name);
    if (names.empty()) {
        throw ContentError(fmt::format("there are no sprites in \"{}\"", options.name));
    }
    Screen::Resize(options.size.value_or(SpriteSize));
    Camera& camera = AddCamera();
    SpriteRenderer& renderer = *Scenes::CreateObject("Preview")->AddComponent<SpriteRenderer>();

    ContactSheet sheet;
    for (const std::string& name : names) {
        const Asset<Sprite> sprite = Assets::Load<Sprite>(name);
        renderer.SetSprite(sprite);
        // Each sprite gets its own view. One 0.4 units high at 100 pixels per unit stays 40 pixels
        // high on the default screen, and larger ones are shrunk to fit.
        Frame(camera, sprite->Bounds(), sprite->PixelsPerUnit());
        // Cuts off the folder and the separator after it; without a folder the name stays whole.
        const std::string_view shortName =
            std::string_view(name).substr(options.name.empty() ? 0 : options.name.size() + 1);
        sheet.Add(Screen::Capture(), fmt::format("{}  {}×{}", shortName, sprite->Size().x, sprite->Size().y));
    }
    return sheet.Compose();
}
