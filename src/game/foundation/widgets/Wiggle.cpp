/*
 * Swings the object between two mirrored angles with an endless tween sequence, built anew on each
 * enable and killed on disable.
 */
#include "game/foundation/widgets/Wiggle.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(Wiggle);

void Wiggle::Describe(Schema<Wiggle>& schema) {
    schema.Field("range", &Wiggle::_range);
    schema.Field("time", &Wiggle::_time);
    schema.Field("randomizeTime", &Wiggle::_randomizeTime);
    schema.Field("easeMode", &Wiggle::_easeMode);
}

void Wiggle::OnEnable() {
    Random& random = Random::Shared();
    // With the defaults of 0.5 and 0.1, one swing takes between 0.45 and 0.55 seconds.
    const float seconds = _time + random.Range(-_randomizeTime / 2, _randomizeTime / 2);
    const float firstSide = random.Range(0, 2) == 1 ? _range : -_range;

    Object& object = GetObject();
    object.SetLocalRotation(firstSide);
    // The object already stands at `firstSide`, and the second swing returns there, so the loop
    // repeats without a jump.
    _rocking = Sequence(*this)
                   .Append(Tween::Spin(object, -firstSide, seconds).SetEase(_easeMode))
                   .Append(Tween::Spin(object, firstSide, seconds).SetEase(_easeMode))
                   .SetLoops(Tween::Forever);
}

void Wiggle::OnDisable() {
    // Killed before the reset, or the endless sequence could tilt the object again.
    _rocking.Kill();
    GetObject().SetLocalRotation(0);
}
