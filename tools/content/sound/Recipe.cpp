/*
 * Reads the XML description of a sound or tune into a `Recipe`, with one layer for each child
 * element. `<Notes>` becomes a complete ABC tune with MIDI commands, and `<Synth>` a list of wave
 * arguments. The settings of the root are read before the layers, which fall back on its tempo,
 * meter and loop length. Faults are collected along the way and thrown together at the end, so one
 * run reports as many as it can.
 */
#include "content/sound/Recipe.h"

#include "content/builder/Disk.h"
#include "engine/assets/ContentFaults.h"
#include "engine/assets/Xml.h"

namespace {

constexpr float SoundLoudness = -20;
constexpr float TuneLoudness = -24;
constexpr int DefaultTempo = 120;
// In seconds; the bound for lengths, fades and start times alike.
constexpr float LongestTime = 600;
// In semitones, so three octaves up or down.
constexpr float WidestShift = 36;
/// Just enough to keep a wave from starting with a click.
constexpr float WaveAttack = 0.002f;
/// The share of its length over which a score that is cut short fades.
constexpr float ScoreReleaseShare = 0.4f;

/// General MIDI programs, counted from 0.
constexpr std::pair<std::string_view, int> Instruments[]{
    {"piano", 0},      {"celesta", 8}, {"glockenspiel", 9}, {"musicbox", 10},  {"vibraphone", 11}, {"marimba", 12},
    {"xylophone", 13}, {"guitar", 24}, {"bass", 32},        {"pizzicato", 45}, {"harp", 46},       {"strings", 48},
    {"choir", 52},     {"voice", 53},  {"trumpet", 56},     {"bassoon", 70},   {"clarinet", 71},   {"flute", 73},
    {"ocarina", 79},   {"bird", 123},  {"applause", 126},
};

/// Kick, rim, hi-hat, shaker, tambourine, high and low block, triangle, cymbal and snare.
constexpr std::pair<char, int> Drums[]{{'C', 36}, {'D', 37}, {'E', 42}, {'F', 70}, {'G', 54},
                                       {'A', 76}, {'B', 77}, {'c', 81}, {'d', 49}, {'e', 38}};

std::vector<std::string> Words(const XmlNode& node, std::string_view attribute) {
    const auto text = node.Get<std::string>(attribute, "");
    // The words are views into `text`, which ends with this function, so they are copied into
    // strings.
    const std::vector<std::string_view> words = SplitWords(text);
    return {words.begin(), words.end()};
}

/// A single 0 when the attribute is missing.
std::vector<float> Numbers(const XmlNode& node, std::string_view attribute, float least, float most) {
    std::vector<float> numbers;
    for (const std::string& word : Words(node, attribute)) {
        char* end = nullptr;
        const float number = numbers.emplace_back(std::strtof(word.c_str(), &end));
        // Text left after the number, as in "1s", is refused. The range test is negated as a whole
        // so that it refuses NaN too, for which both comparisons are false.
        if (*end != '\0' || !(number >= least && number <= most)) {
            node.Fail(fmt::format("{}: expected a number from {} to {}, not \"{}\"", attribute, least, most, word));
        }
    }
    return numbers.empty() ? std::vector{0.0f} : numbers;
}

// Tests for the attribute first, because `Numbers` would answer 0 for a missing one, and callers
// must be able to tell "not given" from a value. The lower bound refuses zero and negative
// lengths.
std::optional<float> Duration(const XmlNode& node, std::string_view attribute) {
    constexpr float Shortest = 0.001f;
    return node.Has(attribute) ? std::optional(Numbers(node, attribute, Shortest, LongestTime).front()) : std::nullopt;
}

std::string InstrumentCommands(const XmlNode& notes) {
    const std::string name = notes.Get("instrument");
    if (name == "drums") {
        // Channel 10 is percussion in General MIDI, where a note picks a drum and not a pitch. The
        // map lets the score write drums as plain letters: C is the kick and e the snare.
        std::string commands = "%%MIDI channel 10\n";
        for (const auto& [note, drum] : Drums) {
            commands += fmt::format("%%MIDI drummap {} {}\n", note, drum);
        }
        return commands;
    }
    const auto* found = std::ranges::find(Instruments, name, &std::pair<std::string_view, int>::first);
    if (found == std::end(Instruments)) {
        notes.Fail(fmt::format("unknown instrument \"{}\"", name));
    }
    return fmt::format("%%MIDI program {}\n", found->second);
}

// In ABC, `X:` opens the header and `K:` closes it, so the MIDI commands and notes must follow in
// this order. The layer's own tempo goes before the root's, and that before 120. With `L:1/8` a
// bare letter is an eighth: at 120 quarters a minute it lasts 0.25 s.
std::string Score(const XmlNode& notes, const XmlNode& root) {
    constexpr std::string_view SomeReverb = "%%MIDI control 91 60\n";
    return fmt::format("X:1\nM:{}\nL:1/8\nQ:1/4={}\nK:C\n{}{}{}\n", root.Get<std::string>("meter", "4/4"),
                       notes.Get("tempo", root.Get("tempo", DefaultTempo)), InstrumentCommands(notes), SomeReverb,
                       notes.Text());
}

SoundLayer ReadLayer(const XmlNode& node, const XmlNode& root, std::optional<float> loopLength) {
    const bool isScore = node.Name() == "Notes";
    if (!isScore && node.Name() != "Synth") {
        node.Fail(fmt::format("unknown element <{}>", node.Name()));
    }
    // `instrument` is only for scores and `wave` only for synthesized layers; the other settings
    // are shared.
    node.AllowOnly({isScore ? "instrument" : "wave", "tempo", "effects", "length", "attack", "release", "glide", "at",
                    "scatter", "over", "detune", "level", "pan"});
    // Without "at" the layer starts once, at 0. Scattered starts spread over "over", else over the
    // loop, else over 0 seconds. Only a wave gets an attack by default.
    SoundLayer layer{
        .where = node.Where(),
        .score = isScore ? Score(node, root) : "",
        .wave = Words(node, "wave"),
        .effects = Words(node, "effects"),
        .length = Duration(node, "length"),
        .attack = Duration(node, "attack").value_or(isScore ? 0 : WaveAttack),
        .release = Duration(node, "release"),
        .glide = Numbers(node, "glide", -WidestShift, WidestShift).front(),
        .times = Numbers(node, "at", 0, LongestTime),
        .scatter = node.Get("scatter", 0),
        .scatterSpan = Duration(node, "over").value_or(loopLength.value_or(0)),
        .detune = Numbers(node, "detune", 0, WidestShift).front(),
        .level = node.Get("level", 0.0f),
        .pan = Numbers(node, "pan", -1, 1).front(),
    };
    // A score ends by itself and a wave can fill a loop, but a wave outside a loop has no end, and
    // a glide needs a length to slide over.
    if (!layer.length && (layer.glide != 0 || (!isScore && !loopLength))) {
        node.Fail(fmt::format("this <{}> needs \"length\"", node.Name()));
    }
    // Put in front, so that the recipe's own effects work on the softened sound.
    if (node.Get<std::string>("instrument", "") == "glockenspiel") {
        // The sound font's is struck with hard mallets, and its overtones are piercing.
        layer.effects.insert(layer.effects.begin(), {"lowpass", "4000"});
    }
    // Cut to 2 s, a score fades over 0.8 s unless it names a release.
    if (isScore && layer.length && !layer.release) {
        layer.release = *layer.length * ScoreReleaseShare;
    }
    return layer;
}

} // namespace

Recipe Recipe::Read(const std::filesystem::path& path) {
    // Parsed outside `faults`, since without a root there is nothing more to check.
    const XmlNode root = XmlNode::FromText(Disk::Read(path), path.string());
    const bool isTune = root.Name() == "Tune";
    ContentFaults faults;
    faults.Attempt([&] {
        if (isTune) {
            root.AllowOnly({"loudness", "loop", "tempo", "meter"});
        } else {
            // `bus` and `voices` are accepted here but not kept in the `Recipe`.
            root.AllowOnly({"loudness", "loop", "tempo", "meter", "bus", "voices", "variations"});
        }
    });
    faults.Attempt([&] {
        if (root.Has("loop") && root.Has("variations")) {
            root.Fail("a loop cannot have variations");
        }
    });
    faults.Attempt([&] {
        if (root.Children().empty()) {
            root.Fail("there is nothing to hear: add <Notes> or <Synth>");
        }
    });
    Recipe recipe;
    // A fault in one of these lines skips the rest of the block. If "loop" is wrong, `loopLength`
    // stays empty, and waves that count on the loop are then reported for lacking a length.
    faults.Attempt([&] {
        recipe.loudness = root.Get("loudness", isTune ? TuneLoudness : SoundLoudness);
        recipe.loopLength = Duration(root, "loop");
        recipe.isSustained = isTune || recipe.loopLength;
        recipe.variations = Numbers(root, "variations", -WidestShift, WidestShift);
    });
    // Each layer that is wrong is reported, and the others are still read.
    for (const XmlNode& node : root.Children()) {
        faults.Attempt([&] { recipe.layers.push_back(ReadLayer(node, root, recipe.loopLength)); });
    }
    // Must stay after the last attempt, so that a partly filled recipe is never returned.
    faults.ThrowIfAny();
    return recipe;
}
