#include "engine/core/Statics.h"

#include <vector>

namespace {

/// The statics that hold a value, oldest first. Never freed, so that it outlasts every static.
std::vector<Statics*>& Enlisted(Lifetime lifetime) {
    static auto* const lists = new std::vector<Statics*>[2];
    return lists[static_cast<int>(lifetime)];
}

} // namespace

void Statics::Enlist(Lifetime lifetime) {
    Enlisted(lifetime).push_back(this);
}

void Statics::Clear(Lifetime lifetime) {
    // A destructor may bring another value back, so each turn looks again.
    for (;;) {
        const bool resetIsDone = Enlisted(Lifetime::UntilReset).empty();
        std::vector<Statics*>& list = Enlisted(resetIsDone ? lifetime : Lifetime::UntilReset);
        if (list.empty()) {
            return;
        }
        Statics* newest = list.back();
        list.pop_back();
        newest->DestroyValue();
    }
}
