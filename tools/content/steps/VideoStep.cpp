/*
 * Turns each storyboard under videos/ into an MP4 with ffmpeg. Plan reads the storyboard at once,
 * because its pictures and tune have to be listed as inputs of the job. The job records the tune,
 * then runs one command with an input for each shot and the tune last. FilterGraph refers to these
 * inputs by number, so its order and that of Film must agree.
 */
#include "content/builder/BuildStep.h"
#include "content/builder/Disk.h"
#include "content/sound/Studio.h"
#include "content/video/Storyboard.h"
#include "engine/core/Parse.h"

namespace {

constexpr std::string_view Version = "film 1";
constexpr int FrameRate = 30;
constexpr float ClosingFade = 1;

// Splits at blanks, so a path, which may contain some, has to be pushed as a word of its own.
void Append(std::vector<std::string>& command, std::string_view words) {
    for (const std::string_view word : SplitWords(words)) {
        command.emplace_back(word);
    }
}

/// Large enough to stay sharp at the shot's closest, and even, as the encoder needs.
Int2 DrawnSize(const Storyboard::Shot& shot, Int2 frameSize) {
    // Halving, rounding up and doubling gives even numbers: 1280x720 at a zoom of 1.33 is
    // 1702.4x957.6 and becomes 1704x958.
    return Int2(glm::ceil(Vec2(frameSize) * std::max(shot.from.zoom, shot.to.zoom) / 2.0f)) * 2;
}

/// The filters that turn a still into a shot. The perspective filter moves by fractions of a pixel, where the ones
/// made for cropping and zooming would make a slow pan judder.
std::string ShotFilters(const Storyboard::Shot& shot, Int2 frameSize) {
    const long frames = std::lround(shot.seconds * FrameRate);
    // A view at zoom 2 spans half the picture in each direction.
    const Rect from = Rect::Around(shot.from.centre, Vec2(1 / shot.from.zoom));
    const Rect to = Rect::Around(shot.to.centre, Vec2(1 / shot.to.zoom));
    const auto edge = [frames](char extent, float first, float last) {
        // The cosine runs from 1 to -1, so the factor goes from 0 to 1, slowly at both ends. From
        // 0 to 0.25 over 60 frames, frame 30 is at 0.125. The brackets around the difference hold
        // a possible minus sign.
        return fmt::format("{}*({:.5f}+({:.5f})*(1-cos(PI*in/{}))/2)", extent, first, last - first, frames);
    };
    // The corners go top left, top right, bottom left, bottom right. Without eval=frame they would
    // be worked out once and the camera would stand still. Size, frame rate and time base are made
    // equal for every shot because xfade requires it.
    return fmt::format("scale=out_color_matrix=bt709,format=yuv420p,loop={0}:1,settb=1/{1},setpts=N,fps={1},"
                       "perspective={2}:{3}:{4}:{3}:{2}:{5}:{4}:{5}:eval=frame,scale={6}:{7},setsar=1",
                       frames, FrameRate, edge('W', from.min.x, to.min.x), edge('H', from.min.y, to.min.y),
                       edge('W', from.max.x, to.max.x), edge('H', from.max.y, to.max.y), frameSize.x, frameSize.y);
}

/// Its inputs are the pictures and then the tune; its outputs are "picture" and "sound".
std::string FilterGraph(const Storyboard& board) {
    // There must be a shot; Storyboard::Read refuses a board without one.
    const Storyboard::Shot& first = board.shots.front();
    std::string graph = fmt::format("[0]{},fade=in:d={}[film0];", ShotFilters(first, board.size), first.fade);
    float end = first.seconds;
    for (std::size_t i = 1; i < board.shots.size(); ++i) {
        const Storyboard::Shot& shot = board.shots[i];
        // The offset counts from the start of the film so far. After a shot of 5 seconds, one of 4
        // with a fade of 0.6 begins at 4.4, and the film then ends at 8.4, as Storyboard::Length
        // also finds.
        graph += fmt::format("[{0}]{2}[shot{0}];[film{1}][shot{0}]xfade=duration={3}:offset={4}[film{0}];", i, i - 1,
                             ShotFilters(shot, board.size), shot.fade, end - shot.fade);
        end += shot.seconds - shot.fade;
    }
    // A last shot of 2 seconds fades for only 0.5, so that most of it is seen in full.
    const float fade = std::min(ClosingFade, board.shots.back().seconds / 4);
    const std::string closing = fmt::format("fade=out:st={}:d={}", end - fade, fade);
    // The letter before the second use turns "fade" into "afade", so sound and picture close
    // together. The tune's input number equals the number of shots, as the pictures count from 0.
    return graph +
           fmt::format("[film{0}]{2}[picture];[{1}]a{2}[sound]", board.shots.size() - 1, board.shots.size(), closing);
}

std::string Film(const Storyboard& board, const JobContext& job) {
    const std::string tune = job.ScratchFile("tune.ogg");
    const std::string film = job.ScratchFile("film.mp4");
    // A film uses only the first variation of its tune.
    Disk::Write(tune, Studio::Record(Recipe::Read(board.tune), job).front());

    std::vector<std::string> command{"ffmpeg", "-nostdin", "-v", "error", "-xerror"};
    for (const Storyboard::Shot& shot : board.shots) {
        const Int2 size = DrawnSize(shot, board.size);
        // The words end in "-i", so the picture's path must be the next one pushed.
        Append(command, fmt::format("-f svg_pipe -width {} -height {} -keep_ar 0 -i", size.x, size.y));
        command.push_back("file:" + shot.picture.string());
    }
    // The tune repeats without end, and it is the "-t" below that stops it. The "file:" keeps a
    // path with a colon from being taken for a protocol.
    command.insert(command.end(), {"-stream_loop", "-1", "-i", "file:" + tune, "-filter_complex", FilterGraph(board)});
    Append(command, fmt::format("-map [picture] -map [sound] -t {} -r {}", board.Length(), FrameRate));
    Append(command, "-c:v libx264 -preset veryfast -crf 21 -pix_fmt yuv420p -colorspace bt709 -c:a aac -b:a 112k");
    Append(command, "-movflags +faststart -bitexact");
    command.push_back("file:" + film);
    job.RunProgram(command);
    return Disk::Read(film);
}

/// Films the storyboards.
class VideoStep final : public BuildStep {
public:
    void Plan(BuildPlan& plan) const override {
        // The pictures ship only inside their films.
        plan.Claim("videos/", ".svg");
        for (const SourceFile& source : plan.Claim("videos/", ".xml")) {
            const Storyboard board = Storyboard::Read(source.path, plan.SourceFolder());
            // Without an endpoint path, "videos/a.xml" becomes "videos/a.mp4".
            const std::string output = board.endpointPath.empty()
                                           ? std::filesystem::path(source.name).replace_extension(".mp4").string()
                                           : std::string(JobContext::EndpointPrefix) + board.endpointPath;
            std::vector inputs{source.path, board.tune};
            for (const Storyboard::Shot& shot : board.shots) {
                inputs.push_back(shot.picture);
            }
            // The recipe names the studio's version as well, because the tune is recorded inside
            // this job.
            plan.Add({.name = source.name,
                      .recipe = fmt::format("{}, {}", Version, Studio::Version),
                      .inputs = inputs,
                      .cached = true,
                      .run = [=](JobContext& job) { job.Emit(output, Film(board, job)); }});
        }
    }
};

} // namespace

REGISTER_BUILD_STEP(VideoStep);
