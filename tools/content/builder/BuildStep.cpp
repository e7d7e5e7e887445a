/*
 * Holds the list of steps, created on first use so that static initialisers in other source files
 * can add to it in any order.
 */
#include "content/builder/BuildStep.h"

std::vector<std::unique_ptr<const BuildStep>>& BuildStep::All() {
    static std::vector<std::unique_ptr<const BuildStep>> steps;
    return steps;
}
