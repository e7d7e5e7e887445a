/*
 * Turns a recipe into finished Ogg files. Perform renders each layer once, through external
 * programs that hand over raw floats in scratch files. For each variation those performances are
 * placed in time, weighted and panned into two channels, given their ends, brought to the wanted
 * loudness and encoded. The ends come before the levelling, since closing a loop or changing the
 * pitch alters the loudness and the peaks that Level measures.
 */
#include "content/sound/Studio.h"

#include "content/builder/Disk.h"
#include "content/sound/Signal.h"
#include "engine/assets/ContentError.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

#include <random>

using namespace Signals;

namespace {

constexpr auto SoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr auto VorbisQuality = "4";
/// Leaves room for the overshoot of encoding. A sound that would pass it ends up softer than it asked to be.
constexpr float PeakCeiling = -3;
/// Seconds by which a steady layer runs past its loop, to be blended into the beginning.
constexpr float LoopOverlap = 0.5f;
constexpr float ClosingFade = 0.01f;
/// Gives the noise of encoding time to die down.
constexpr float ClosingRest = 0.02f;
constexpr float Silence = -90;
constexpr float SoftestScattered = 0.35f;

using Arguments = std::vector<std::string>;
using Stereo = std::array<Signal, 2>;

Arguments operator+(Arguments first, const Arguments& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// -R fixes the seed of noise and the serial number of Ogg streams.
const Arguments Sox{"sox", "-R", "-V1"};
const std::string Rate = std::to_string(AudioClip::SampleRate);

// Raw floats carry no header, so sox must be told format, rate and channel count ahead of the
// path, for input and output alike.
Arguments RawFile(const std::string& path, std::size_t channels = 1) {
    return {"-t", "f32", "-r", Rate, "-c", std::to_string(channels), path};
}

/// `scratch` is the beginning of the names of this layer's temporary files.
Signal PlayScore(const SoundLayer& layer, const std::string& scratch, const JobContext& job) {
    Disk::Write(scratch + ".abc", layer.score);
    // It succeeds whatever it thinks of the score, and a bar of the wrong length is only a warning.
    const std::string remarks = job.RunProgram({"abc2midi", scratch + ".abc", "-o", scratch + ".mid"});
    // A search that fails gives npos, the largest value, so the smaller of the two is the first
    // complaint, or npos when there is none. Only that one line of the remarks goes into the
    // error.
    if (const std::size_t at = std::min(remarks.find("Error"), remarks.find("Warning")); at != std::string::npos) {
        throw std::runtime_error(remarks.substr(at, remarks.find('\n', at) - at));
    }
    // The empty command file keeps the machine's own FluidSynth configuration out of the result.
    job.RunProgram(
        Arguments{"fluidsynth", "-niq", "-f", "/dev/null", "-C0", "-o", "synth.dynamic-sample-loading=1"} +
        Arguments{"-r", Rate, "-T", "raw", "-O", "float", "-F", scratch + ".raw", SoundFont, scratch + ".mid"});
    if (layer.effects.empty()) {
        return FromBytes(Disk::Read(scratch + ".raw"), 2);
    }
    // The raw file has two channels and the output one, so sox mixes them down, and the result is
    // read back with a count of 1.
    job.RunProgram(Sox + RawFile(scratch + ".raw", 2) + RawFile(scratch + ".f32") + layer.effects);
    return FromBytes(Disk::Read(scratch + ".f32"), 1);
}

Signal Synthesize(const SoundLayer& layer, float seconds, const std::string& scratch, const JobContext& job) {
    // -12 dB is about a quarter of the amplitude, which gives the effects room before they clip.
    // MixLayers divides by the loudness later, so this does not make the layer softer in the mix.
    const Arguments headroom{"gain", "-12"};
    job.RunProgram(Sox + Arguments{"-r", Rate, "-n"} + RawFile(scratch + ".f32") +
                   Arguments{"synth", fmt::format("{:.4f}", seconds)} + layer.wave + headroom + layer.effects);
    return FromBytes(Disk::Read(scratch + ".f32"), 1);
}

// A layer that glides must have a length. The cut comes before the fades, so that they shape the
// ends that will be heard. A layer with neither release nor length keeps its own ending.
void Shape(Signal& signal, const SoundLayer& layer) {
    if (layer.glide != 0) {
        signal = Repitched(signal, 0, layer.glide, Frames(*layer.length));
    }
    signal.resize(layer.length ? Frames(*layer.length) : AudibleLength(signal));
    FadeIn(signal, Frames(layer.attack));
    if (layer.release) {
        FadeOut(signal, Frames(*layer.release));
    } else if (layer.length) {
        Decay(signal, Frames(layer.attack));
    }
}

/// The layer, sounded once.
Signal Perform(const SoundLayer& layer, const Recipe& recipe, const std::string& scratch, const JobContext& job) {
    // Steady layers need a recipe with a loop length. For a loop of 4 seconds, 4.5 are
    // synthesized. They skip Shape, whose fades would be heard each time the loop comes round.
    if (layer.IsSteady()) {
        Signal signal = Synthesize(layer, *recipe.loopLength + LoopOverlap, scratch, job);
        BlendEnds(signal, Frames(*recipe.loopLength));
        return signal;
    }
    // A glide upward uses its source up faster.
    const float surplus = std::exp2(std::max(0.0f, layer.glide) / 12);
    // With a glide of 12 the surplus is 2, so a layer of one second is synthesized for two. A
    // glide downward has a surplus of 1, and Shape trims what is left.
    Signal signal =
        layer.score.empty() ? Synthesize(layer, *layer.length * surplus, scratch, job) : PlayScore(layer, scratch, job);
    Shape(signal, layer);
    return signal;
}

/// The layer at each of its times.
Signal Arrange(const SoundLayer& layer, const Signal& once, std::mt19937& chance) {
    // Uses the generator's numbers directly: the standard fixes what mt19937 yields, but not what
    // uniform_real_distribution makes of it, which may differ between libraries.
    const auto between = [&chance](float least, float most) {
        return Lerp(least, most, static_cast<float>(chance()) / static_cast<float>(std::mt19937::max()));
    };
    Signal track;
    for (const float time : layer.times) {
        if (layer.scatter <= 0) {
            Add(track, once, Frames(time), 1);
        }
        // Each gets its own slice of the span, which keeps them from bunching up.
        for (int i = 0; i < layer.scatter; ++i) {
            // With a scatter of 4 over a span of 2 seconds, the second sounding (i = 1) with a
            // draw of 0.5 has a progress of 1.5 / 4 = 0.375 and starts 0.75 seconds after its
            // time.
            const float progress = (static_cast<float>(i) + between(0, 1)) / static_cast<float>(layer.scatter);
            // Place, detuning and strength are drawn in separate statements. As arguments of one
            // call their order would be up to the compiler, and the same recipe could sound
            // different.
            const Signal detuned = Repitched(once, between(-layer.detune, layer.detune));
            Add(track, detuned, Frames(time + progress * layer.scatterSpan), between(SoftestScattered, 1));
        }
    }
    return track;
}

Stereo MixLayers(const Recipe& recipe, const std::vector<Signal>& performances, std::size_t variation) {
    // The seed is the variation's index, so a variation comes out the same each time. All layers
    // draw from this one generator in turn, so changing the scatter of one also changes the draws
    // of those after it.
    std::mt19937 chance(variation);
    Stereo mix;
    for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
        const SoundLayer& layer = recipe.layers[i];
        const Signal track = Arrange(layer, performances[i], chance);
        // Dividing by the root of the power makes levels comparable between layers: a track whose
        // loudest power is 0.04 gets a gain of 5 at level 0. A power of 0 would make the gain
        // infinite.
        const float gain = FromDecibels(layer.level) / std::sqrt(LoudestPower(track));
        // The squares of the two pan gains always add up to 2, so moving a layer sideways keeps
        // its power. Pan must lie from -1 to 1; at 0 both sides get the same samples, which Encode
        // looks for.
        Add(mix[0], track, 0, gain * std::sqrt(1 - layer.pan));
        Add(mix[1], track, 0, gain * std::sqrt(1 + layer.pan));
    }
    return mix;
}

void FinishEnds(Stereo& mix, const Recipe& recipe, float pitch) {
    // Measured over both sides before either is changed, so that they stay equally long.
    const std::size_t length = std::max(AudibleLength(mix[0]), AudibleLength(mix[1]));
    for (Signal& side : mix) {
        if (recipe.loopLength) {
            // A loop gets no closing fade or rest, which would leave a gap at each turn, and the
            // variation's pitch is not applied to it.
            WrapAround(side, Frames(*recipe.loopLength));
        } else {
            side.resize(length);
            // Repitching changes the length, so the fade has to come after it, and the rest after
            // the fade.
            side = Repitched(side, pitch);
            FadeOut(side, Frames(ClosingFade));
            side.resize(side.size() + Frames(ClosingRest));
        }
    }
}

void Level(Stereo& mix, const Recipe& recipe) {
    // A sustained sound is judged by its average, another by its loudest passage, so that silence
    // around a short sound does not count.
    const auto powerOf = recipe.isSustained ? MeanPower : LoudestPower;
    const float wanted = std::sqrt(PowerOfLufs(recipe.loudness) / (powerOf(mix[0]) + powerOf(mix[1])));
    // If the wanted gain is 4 but the highest peak is 0.25, the ceiling of about 0.71 allows only
    // 2.83, and that is used. Both sides get the same gain, which preserves the panning.
    const float allowed = FromDecibels(PeakCeiling) / std::max(Peak(mix[0]), Peak(mix[1]));
    for (Signal& side : mix) {
        Scale(side, std::min(wanted, allowed));
    }
}

std::string Encode(const Stereo& mix, const JobContext& job) {
    // When every layer is in the centre the sides are identical, and one channel is enough.
    const std::size_t channels = mix[0] == mix[1] ? 1 : 2;
    // Each variation asks for the same two scratch names, so variations are to be encoded one
    // after another.
    const std::string raw = job.ScratchFile("mix.f32");
    const std::string ogg = job.ScratchFile("mix.ogg");
    Disk::Write(raw, ToBytes(std::span(mix).first(channels)));
    job.RunProgram(Sox + RawFile(raw, channels) + Arguments{"-C", VorbisQuality, "--comment", "", ogg});
    return Disk::Read(ogg);
}

} // namespace

std::vector<std::string> Studio::Record(const Recipe& recipe, const JobContext& job) {
    // Sized beforehand, so that each call below writes only to its own element and needs no lock
    // if calls overlap.
    std::vector<Signal> performances(recipe.layers.size());
    job.ForEach(performances.size(), [&](std::size_t i) {
        const SoundLayer& layer = recipe.layers[i];
        try {
            performances[i] = Perform(layer, recipe, job.ScratchFile(fmt::format("layer{}", i)), job);
        } catch (const std::exception& error) {
            // Failures of the programs know nothing of the recipe; here they gain the place of the
            // layer.
            throw ContentError(fmt::format("{}: {}", layer.where, error.what()));
        }
        // -90 dB is an amplitude of about 0.00003. Stopping here also keeps MixLayers from
        // dividing by the power of a silent performance.
        if (Peak(performances[i]) < FromDecibels(Silence)) {
            throw ContentError(fmt::format("{}: this layer is silent", layer.where));
        }
    });

    std::vector<std::string> files;
    for (std::size_t i = 0; i < recipe.variations.size(); ++i) {
        // The performances are shared by all variations, which differ in their scatter and pitch.
        Stereo mix = MixLayers(recipe, performances, i);
        FinishEnds(mix, recipe, recipe.variations[i]);
        Level(mix, recipe);
        files.push_back(Encode(mix, job));
    }
    return files;
}
