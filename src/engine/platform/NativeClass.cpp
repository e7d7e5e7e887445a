/*
 * Stands in for platform classes with a fixed table that maps a class path and method names to
 * engine actions. `Find` answers only for paths in the table, and `CallOnStatic` then checks both
 * method names before it runs the action.
 */
#include "engine/platform/NativeClass.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <functional>

namespace {

struct Method {
    std::string_view name;
    void (*run)();
};

/// A class-wide method that answers the helper object, and the helper's own methods.
struct KnownClass {
    std::string_view path;
    std::string_view instanceMethod;
    std::initializer_list<Method> methods;
};

// A further class or method needs only an entry here, as the lookups go by this table.
const KnownClass Known[] = {
    {NativeClass::QuitHelper, "Instance", {{"AN_Exit", [] { Engine::RequestQuit(); }}}},
};

const KnownClass* Lookup(std::string_view path) {
    const auto* known = std::ranges::find(Known, path, &KnownClass::path);
    return known == std::end(Known) ? nullptr : known;
}

} // namespace

std::optional<NativeClass> NativeClass::Find(std::string_view classPath) {
    if (!Lookup(classPath)) {
        return std::nullopt;
    }
    return NativeClass(std::string(classPath));
}

void NativeClass::CallOnStatic(std::string_view staticMethod, std::string_view method) const {
    // `Find` has already seen this path in the table, which does not change, so the lookup
    // succeeds again.
    const KnownClass& known = *Lookup(_path);
    if (staticMethod != known.instanceMethod) {
        // An unknown name is logged and nothing runs, so the caller is not told of the failure.
        Log::Error("{} has no class-wide method {}", _path, staticMethod);
        return;
    }
    const auto found = std::ranges::find(known.methods, method, &Method::name);
    if (found == known.methods.end()) {
        Log::Error("{} has no method {}", _path, method);
        return;
    }
    found->run();
}
