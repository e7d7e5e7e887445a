#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float Far = 1e9f;
constexpr float Opaque = 255;

/// For each pixel, the squared distance to the nearest seed (after Felzenszwalb and Huttenlocher).
class SquaredDistances {
public:
    SquaredDistances(int width, int height, float initial)
        : _width(width), _height(height), _values(static_cast<std::size_t>(width * height), initial) {}

    float& At(int x, int y) { return _values[static_cast<std::size_t>(y * _width + x)]; }

    void Spread() {
        for (int x = 0; x < _width; ++x) {
            SpreadAlong(&At(x, 0), _width, _height);
        }
        for (int y = 0; y < _height; ++y) {
            SpreadAlong(&At(0, y), 1, _width);
        }
    }

private:
    /// The distances from one pixel of a line, and the place from which they are the smallest.
    struct Parabola {
        float apex = 0;
        float height = 0;
        float start = -Far;
    };

    static float Crossing(const Parabola& left, const Parabola& right) {
        return ((right.height - left.height) / (right.apex - left.apex) + right.apex + left.apex) / 2;
    }

    void SpreadAlong(float* line, std::ptrdiff_t stride, int length) {
        _envelope.assign(1, {0, line[0]});
        for (int i = 1; i < length; ++i) {
            Parabola next{static_cast<float>(i), line[i * stride]};
            next.start = Crossing(_envelope.back(), next);
            while (_envelope.size() > 1 && next.start <= _envelope.back().start) {
                _envelope.pop_back();
                next.start = Crossing(_envelope.back(), next);
            }
            _envelope.push_back(next);
        }
        std::size_t lowest = 0;
        for (int i = 0; i < length; ++i) {
            while (lowest + 1 < _envelope.size() && _envelope[lowest + 1].start < static_cast<float>(i)) {
                ++lowest;
            }
            const float across = static_cast<float>(i) - _envelope[lowest].apex;
            line[i * stride] = _envelope[lowest].height + across * across;
        }
    }

    int _width;
    int _height;
    std::vector<float> _values;
    std::vector<Parabola> _envelope;
};

/// A partly covered pixel tells how far the edge passes from its centre.
void Seed(const GrayImage& coverage, int margin, SquaredDistances& toInk, SquaredDistances& toPaper) {
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const float covered = coverage.At(x, y) / Opaque;
            if (covered == 0) {
                continue;
            }
            const float outside = std::max(0.5f - covered, 0.0f);
            const float inside = std::max(covered - 0.5f, 0.0f);
            toInk.At(x + margin, y + margin) = outside * outside;
            toPaper.At(x + margin, y + margin) = covered == 1 ? Far : inside * inside;
        }
    }
}

} // namespace

GrayImage MakeDistanceField(const GrayImage& coverage, int reduction, int reach) {
    const auto reduced = [&](int length) { return (length + reduction - 1) / reduction + 2 * reach; };
    GrayImage field(reduced(coverage.width), reduced(coverage.height));
    SquaredDistances toInk(field.width * reduction, field.height * reduction, Far);
    SquaredDistances toPaper(field.width * reduction, field.height * reduction, 0);
    Seed(coverage, reach * reduction, toInk, toPaper);
    toInk.Spread();
    toPaper.Spread();

    const auto meanDepth = [&](int left, int top) {
        float sum = 0;
        for (int y = top; y < top + reduction; ++y) {
            for (int x = left; x < left + reduction; ++x) {
                sum += std::sqrt(toPaper.At(x, y)) - std::sqrt(toInk.At(x, y));
            }
        }
        return sum / static_cast<float>(reduction * reduction);
    };
    const auto range = static_cast<float>(2 * reach * reduction);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float value = std::clamp(0.5f + meanDepth(x * reduction, y * reduction) / range, 0.0f, 1.0f);
            field.At(x, y) = static_cast<std::uint8_t>(std::lround(value * Opaque));
        }
    }
    return field;
}
