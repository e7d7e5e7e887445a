/*
 * Calls a bound handler, preferring the binding's own argument, even an empty one, and does
 * nothing without a target.
 */
#include "engine/scene/BindableEvent.h"

#include "engine/scene/TypeInfo.h"

void Binding::Call(std::string_view eventArgument) const {
    if (target) {
        handler->Call(*target, argument ? *argument : eventArgument);
    }
}
