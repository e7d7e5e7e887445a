/*
 * Keeps the table of registered classes, found by name or by C++ type, and searches and copies
 * their declared members. Register fills both indexes, and the lookups hand out pointers or
 * references to the descriptions rather than copies.
 */
#include "engine/scene/TypeInfo.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <typeindex>

namespace {

/// Filled before `main` and never changed afterwards.
struct Registry {
    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

Registry& Types() {
    // A local static is built on first use, so registration works whichever source file is
    // initialised first.
    static Registry registry;
    return registry;
}

/// Searches from the back, so that a class's own declaration wins over an inherited one.
template <class Info>
const Info* FindNamed(const std::vector<Info>& infos, std::string_view name) {
    const auto found =
        std::find_if(infos.rbegin(), infos.rend(), [name](const Info& info) { return info.name == name; });
    return found == infos.rend() ? nullptr : &*found;
}

} // namespace

void HandlerInfo::Call(Owner& target, std::string_view argument) const {
    Guarded(name, [&] { invoke(target, argument); });
}

bool TypeInfo::Register(const TypeInfo& type) {
    // The maps keep only a view of the name and a pointer, so the description and its characters
    // must outlive the registry.
    if (!Types().byName.emplace(type.name, &type).second) {
        throw std::logic_error(fmt::format("Two classes are registered as {}", type.name));
    }
    Types().byId.emplace(*type.id, &type);
    return true;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : found->second;
}

const TypeInfo& TypeInfo::Of(const std::type_info& type) {
    // This matches the exact type: an unregistered class throws even when its base is registered.
    const auto found = Types().byId.find(type);
    if (found == Types().byId.end()) {
        throw std::logic_error(fmt::format("The class {} is not registered", type.name()));
    }
    return *found->second;
}

bool TypeInfo::AnyHasHandler(std::string_view name) {
    return std::ranges::any_of(Types().byName, [name](const auto& entry) { return entry.second->FindHandler(name); });
}

const FieldInfo* TypeInfo::FindField(std::string_view wanted) const {
    return FindNamed(fields, wanted);
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view wanted) const {
    return FindNamed(handlers, wanted);
}

void TypeInfo::CopyFields(const void* from, void* to, const Copies& copies) const {
    for (const FieldInfo& field : fields) {
        // The cast is there because `locate` takes a mutable pointer; `copy` receives the source
        // as const again.
        field.copy(field.locate(const_cast<void*>(from)), field.locate(to), copies);
    }
}
