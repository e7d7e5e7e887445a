#include "engine/core/Time.h"

#include "engine/core/Statics.h"

#include <algorithm>

namespace {

struct FrameClock {
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::int64_t frame = 0;
};

UntilQuit<FrameClock> frameClock;
UntilReset<float> timeScale{1.0f};

} // namespace

float Time::Delta() {
    return frameClock->delta;
}

float Time::RealDelta() {
    return frameClock->realDelta;
}

double Time::Now() {
    return frameClock->now;
}

double Time::RealNow() {
    return frameClock->realNow;
}

std::int64_t Time::Frame() {
    return frameClock->frame;
}

float Time::Scale() {
    return *timeScale;
}

void Time::SetScale(float scale) {
    *timeScale = std::max(scale, 0.0f);
}

void Time::Advance(float realSeconds) {
    frameClock->realDelta = std::clamp(realSeconds, 0.0f, MaxDelta);
    frameClock->delta = frameClock->realDelta * *timeScale;
    frameClock->realNow += frameClock->realDelta;
    frameClock->now += frameClock->delta;
    ++frameClock->frame;
}
