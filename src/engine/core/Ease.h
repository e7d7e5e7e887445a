#pragma once

/// How a change spreads over its time: "In" starts gently, "Out" ends gently.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    /// Holds the first value until the very end.
    Step,
};

/// The progress at time `t`: exactly 0 at 0 and 1 at 1. Back and elastic eases leave 0..1 on the way.
float Eased(Ease ease, float t);
