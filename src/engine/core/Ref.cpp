/*
 * Throws the `std::logic_error` for a dereferenced empty `Ref`, naming the target's type.
 */
#include "engine/core/Ref.h"

#include <fmt/core.h>

#include <stdexcept>

void detail::ThrowEmptyRef(std::string_view type) {
    throw std::logic_error(fmt::format("Used an empty reference to {}", type));
}
