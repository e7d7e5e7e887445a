/*
 * Turns a coverage image into a smaller image of signed distances from the shape's edge. Seed
 * marks the pixels with ink in one map and those with paper in the other, each with a correction
 * for where the edge passes, and Spread carries the seeds to the remaining pixels. Both maps have
 * to be seeded and spread before MakeDistanceField averages their depths block by block and scales
 * the result to bytes.
 */
#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float Far = 1e9f;
constexpr float Opaque = 255;

/// The way from a pixel to the nearest seed.
struct Nearest {
    float squaredDistance = Far;
    /// How far beyond that seed's centre the edge lies.
    float beyond = 0;

    float DistanceToEdge() const { return std::sqrt(squaredDistance) + beyond; }
};

/// Finds the nearest seed of every pixel, in linear time (after Felzenszwalb and Huttenlocher).
class SeedMap {
public:
    SeedMap(int width, int height, Nearest initial)
        : _width(width), _height(height), _pixels(static_cast<std::size_t>(width * height), initial) {}

    Nearest& At(int x, int y) {
        return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
    }

    // The columns leave in each pixel the squared distance to a seed of its own column. The rows
    // then add the squared distance across, which gives the full one because the two directions
    // simply add up.
    void Spread() {
        for (int x = 0; x < _width; ++x) {
            SpreadAlong(&At(x, 0), _width, _height);
        }
        for (int y = 0; y < _height; ++y) {
            SpreadAlong(&At(0, y), 1, _width);
        }
    }

private:
    /// The squared distances by way of one pixel of a line, and the place from which they are the smallest.
    struct Parabola {
        float apex = 0;
        Nearest nearest;
        float start = -Far;
    };

    // Where both parabolas are equally high; beyond it the right one is lower. Apexes 0 and 4 with
    // squared distances 0 and 8 cross at (8 / 4 + 4 + 0) / 2 = 3, where both give 9. The apexes
    // must differ.
    static float Crossing(const Parabola& left, const Parabola& right) {
        const float rise = right.nearest.squaredDistance - left.nearest.squaredDistance;
        return (rise / (right.apex - left.apex) + right.apex + left.apex) / 2;
    }

    void SpreadAlong(Nearest* line, std::ptrdiff_t stride, int length) {
        // The first pixel enters even when it knows of no seed, so the envelope is never empty.
        _envelope.assign(1, {0, line[0]});
        const auto isSeed = [&](int i) { return i < length && line[i * stride].squaredDistance == 0; };
        for (int i = 1; i < length; ++i) {
            // Most pixels can be nobody else's nearest: they know of no seed, or lie between two.
            if (line[i * stride].squaredDistance >= Far || (isSeed(i - 1) && isSeed(i) && isSeed(i + 1))) {
                continue;
            }
            Parabola next{static_cast<float>(i), line[i * stride]};
            next.start = Crossing(_envelope.back(), next);
            // A parabola that would start no earlier than the new one is nowhere the lowest, so it
            // goes and the crossing is taken again with the one before it.
            while (_envelope.size() > 1 && next.start <= _envelope.back().start) {
                _envelope.pop_back();
                next.start = Crossing(_envelope.back(), next);
            }
            _envelope.push_back(next);
        }
        std::size_t lowest = 0;
        for (int i = 0; i < length; ++i) {
            // Seeds keep their own entry. The other pixels can be overwritten in place because the
            // envelope holds copies.
            if (isSeed(i)) {
                continue;
            }
            while (lowest + 1 < _envelope.size() && _envelope[lowest + 1].start < static_cast<float>(i)) {
                ++lowest;
            }
            const float across = static_cast<float>(i) - _envelope[lowest].apex;
            line[i * stride] = _envelope[lowest].nearest;
            line[i * stride].squaredDistance += across * across;
        }
    }

    int _width;
    int _height;
    std::vector<Nearest> _pixels;
    std::vector<Parabola> _envelope;
};

/// How much of a pixel is covered tells how far from its centre the edge passes.
void Seed(const GrayImage& coverage, int margin, SeedMap& ink, SeedMap& paper) {
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            if (const float covered = coverage.At(x, y) / Opaque; covered > 0) {
                // A pixel covered by a quarter has its centre 0.25 outside the edge, so it gets
                // 0.25 for ink and -0.25 for paper. A fully covered one is no seed for paper.
                ink.At(x + margin, y + margin) = {0, 0.5f - covered};
                paper.At(x + margin, y + margin) = {covered == 1 ? Far : 0, covered - 0.5f};
            }
        }
    }
}

} // namespace

GrayImage MakeDistanceField(const GrayImage& coverage, int reduction, int reach) {
    const auto reduced = [&](int length) { return (length + reduction - 1) / reduction + 2 * reach; };
    GrayImage field(reduced(coverage.width), reduced(coverage.height));
    SeedMap ink(field.width * reduction, field.height * reduction, {});
    SeedMap paper(field.width * reduction, field.height * reduction, {0, -0.5f});
    Seed(coverage, reach * reduction, ink, paper);
    ink.Spread();
    paper.Spread();

    const auto meanDepth = [&](int left, int top) {
        float sum = 0;
        for (int y = top; y < top + reduction; ++y) {
            for (int x = left; x < left + reduction; ++x) {
                // A partly covered pixel is a seed in both maps, and the paper's correction alone
                // gives its sign: negative below half coverage, positive above.
                const bool touchesInk = ink.At(x, y).squaredDistance == 0;
                sum += touchesInk ? paper.At(x, y).DistanceToEdge() : -ink.At(x, y).DistanceToEdge();
            }
        }
        return sum / static_cast<float>(reduction * reduction);
    };
    const auto range = static_cast<float>(2 * reach * reduction);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // A depth of `reach` field pixels adds or takes away one half. Without any ink the
            // distance is about the root of Far, which the clamp turns into 0.
            const float value = std::clamp(0.5f + meanDepth(x * reduction, y * reduction) / range, 0.0f, 1.0f);
            field.At(x, y) = static_cast<std::uint8_t>(std::lround(value * Opaque));
        }
    }
    return field;
}
