/*
 * Sends every draw through one generator, held by a component that is created on demand. Generator
 * makes sure that the component exists, and the scalar draws build on it; vectors, colours, signs,
 * lists and strings build on the scalar draws. Since all share one sequence, adding, removing or
 * reordering a draw changes the results of those that follow.
 */
#include "game/foundation/utilities/RandomController.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"

#include <numeric>

REGISTER_COMPONENT(RandomController);

namespace {

template <class Real>
Real DrawBetween(Real a, Real b, Random& generator) {
    // Returns before the generator is touched, so equal bounds do not advance the sequence.
    if (a == b) {
        return a;
    }
    const auto [lower, upper] = std::minmax(a, b);
    const auto drawn = static_cast<Real>(lower + (upper - lower) * generator.Fraction());
    // Rounding can land on the upper bound.
    return std::min(drawn, std::nextafter(upper, lower));
}

} // namespace

void RandomController::EnsureInstance() {
    if (!_instance) {
        // OnCreate must have set the instance by the time this returns, because Generator uses it
        // straight away.
        Scenes::CreateObject("RandomController")->AddComponent<RandomController>();
    }
}

int RandomController::GetInt(int max, int min) {
    Random& generator = Generator();
    return max == min ? max : generator.Range(std::min(min, max), std::max(min, max));
}

float RandomController::GetFloat(float max, float min) {
    return DrawBetween(max, min, Generator());
}

double RandomController::GetDecimal(double max, double min) {
    return DrawBetween(max, min, Generator());
}

bool RandomController::GetBool(float chance) {
    return GetFloat() <= chance;
}

int RandomController::GetRandomSign() {
    return GetBool() ? -1 : 1;
}

Vec2 RandomController::GetVec2(Vec2 max, Vec2 min) {
    // Braces evaluate from left to right, which fixes that x is drawn before y.
    return {GetFloat(max.x, min.x), GetFloat(max.y, min.y)};
}

Vec3 RandomController::GetVec3(Vec3 max, Vec3 min) {
    return {GetFloat(max.x, min.x), GetFloat(max.y, min.y), GetFloat(max.z, min.z)};
}

Color RandomController::GetColor(Color max, Color min) {
    return {GetFloat(max.r, min.r), GetFloat(max.g, min.g), GetFloat(max.b, min.b), GetFloat(max.a, min.a)};
}

Color RandomController::GetColorG(float max, float min) {
    const float grey = GetFloat(max, min);
    return {grey, grey, grey, 1};
}

Color RandomController::GetColorGA(float max, float min) {
    const Color grey = GetColorG(max, min);
    // The alpha is a second draw from the same range, independent of the grey.
    return grey.WithAlpha(GetFloat(max, min));
}

std::vector<int> RandomController::GetRandomUniqueNumbers(int maxNumber, int itemCount) {
    std::vector<int> numbers(std::max(maxNumber, 0));
    std::iota(numbers.begin(), numbers.end(), 0);

    const int count = std::clamp(itemCount, 0, static_cast<int>(numbers.size()));
    for (int i = 0; i < count; ++i) {
        // A shuffle that stops after `count` places: each swap draws from place i on, so numbers
        // already picked stay put and none repeats. For 5 numbers, drawing place 3 twice turns 0 1
        // 2 3 4 into 3 1 2 0 4 and then 3 0 2 1 4, which yields 3, 0.
        std::swap(numbers[i], numbers[GetInt(maxNumber, i)]);
    }
    numbers.resize(count);
    return numbers;
}

std::string RandomController::GetString(int size) {
    std::string text(std::max(size, 0), ' ');
    std::ranges::generate(text, [] { return static_cast<char>(GetInt('Z', '0')); });
    return text;
}

void RandomController::ForceStart() {
    // A second call keeps the generator, so the sequence does not start over.
    if (!_randomSystem) {
        _randomSystem.emplace();
    }
}

void RandomController::OnCreate() {
    _instance = this;
    ForceStart();
    Scenes::MakePersistent(GetObject());
}

Random& RandomController::Generator() {
    EnsureInstance();
    return *_instance->_randomSystem;
}
