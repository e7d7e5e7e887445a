#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

/// A small, fast generator whose draws are the same on every machine for the same seed. Not for secrets.
class Random {
public:
    /// The engine's own source. It is seeded afresh for every run, unless the engine's options fix its seed.
    static Random& Shared();
    /// A seed from the operating system, which no option fixes.
    static std::uint64_t UnpredictableSeed();

    /// Seeded by a draw from the shared source, so one fixed seed reproduces every generator of a run.
    Random() : Random(Shared().Bits()) {}
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// From `min` up to but not including `max`; `min` when that leaves no choice.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    /// From 0 up to but not including 1.
    double Fraction();
    std::uint64_t Bits();

    template <class List>
    void Shuffle(List& list) {
        const int count = static_cast<int>(std::size(list));
        for (int i = 0; i < count; ++i) {
            std::swap(list[i], list[Range(i, count)]);
        }
    }

private:
    std::uint64_t _state;
};
