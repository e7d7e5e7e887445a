#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace GameConfig {
class Config;
}

/// What the fuzzing programs share. Each program hands made-up and damaged bytes to one of the game's readers of what
/// comes from outside, in the way that the game itself reads it. A reader may refuse the bytes with an exception, as
/// the game's caller expects; it must never crash, hang, read out of bounds or allocate without bound.
namespace FuzzInput {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Starts, on the first call, the engine that readers of content files, preferences or the clock need: without a
/// display, on a virtual clock, with its files in a temporary folder and its log silenced.
void StartEngine();

/// Puts the bytes among the content at `path`, in place of what the last call put there. Needs the engine.
void PutFile(std::string path, std::string_view bytes);

/// The map of texts by key in which the back end sends user data and title data. Throws for anything that is not
/// one JSON object of strings, as the game's decoding of the answer does.
std::map<std::string, std::string> TextsByKey(std::string_view json);

/// A configuration of one house with two kitchens of two levels each, with its level list, for readers that change
/// a configuration.
std::unique_ptr<GameConfig::Config> SmallConfig();

/// Runs the reader, taking a refusal by an exception of the kind that the game's caller handles as the right answer
/// to malformed bytes. Any other exception escapes, and libFuzzer reports it as a crash.
template <class Refusal, class Read>
int Refusing(Read read) {
    try {
        read();
    } catch (const Refusal&) {
        return 0; // the right answer
    }
    return 0;
}

} // namespace FuzzInput
