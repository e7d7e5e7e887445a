/*
 * Builds the list on the first call, so static registrations may come in any order.
 */
#include "content/check/ContentCheck.h"

std::vector<std::unique_ptr<const ContentCheck>>& ContentCheck::All() {
    static std::vector<std::unique_ptr<const ContentCheck>> checks;
    return checks;
}
