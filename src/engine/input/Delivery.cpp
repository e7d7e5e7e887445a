/*
 * Picks a press target with one full upward walk per handler kind, so a distant down handler beats
 * a nearer click handler.
 */
#include "engine/input/Delivery.h"

Ref<Object> FindPressTarget(Ref<Object> hit) {
    if (const Ref<Object> target = FindHandler<PointerDownHandler>(hit)) {
        return target;
    }
    if (const Ref<Object> target = FindHandler<PointerClickHandler>(hit)) {
        return target;
    }
    return FindHandler<PointerUpHandler>(hit);
}
