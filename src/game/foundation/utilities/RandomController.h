#pragma once

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"

#include <optional>

/// The generator that the game's rules draw from. It makes itself at the first draw and outlives scene loads.
///
/// A range is given as (max, min), though either order works. Its upper bound is never drawn, and equal bounds are the
/// answer without a draw.
class RandomController final : public Component {
public:
    static void EnsureInstance();

    static int GetInt(int max, int min = 0);
    static float GetFloat(float max = 1, float min = 0);
    static double GetDecimal(double max, double min = 0);
    static bool GetBool(float chance = 0.5f);
    /// -1 or 1.
    static int GetRandomSign();

    static Vec2 GetVec2(Vec2 max, Vec2 min);
    static Vec2 GetVec2(float maxX, float maxY, float minX, float minY) { return GetVec2({maxX, maxY}, {minX, minY}); }
    static Vec2 GetVec2(float max, float min = 0) { return GetVec2(Vec2(max), Vec2(min)); }
    static Vec3 GetVec3(Vec3 max, Vec3 min);
    static Vec3 GetVec3(float max, float min = 0) { return GetVec3(Vec3(max), Vec3(min)); }

    static Color GetColor(Color max, Color min);
    /// Opaque.
    static Color GetColor(float max, float min = 0) { return GetColor({max, max, max, 1}, {min, min, min, 1}); }
    /// With a random alpha.
    static Color GetColorA(float max, float min = 0) { return GetColor({max, max, max, max}, {min, min, min, min}); }
    /// An opaque grey.
    static Color GetColorG(float max, float min = 0);
    /// A grey with a random alpha.
    static Color GetColorGA(float max, float min = 0);

    /// Up to `itemCount` different numbers from 0 to below `maxNumber`, in the order drawn.
    static std::vector<int> GetRandomUniqueNumbers(int maxNumber, int itemCount);
    /// Characters from '0' to 'Y'.
    static std::string GetString(int size);

    /// Makes the generator unless it exists.
    void ForceStart();

    void OnCreate() override;

private:
    static Random& Generator();

    static inline Ref<RandomController> _instance;

    std::optional<Random> _randomSystem;
};
