/*
 * Loads data assets by name and keeps one instance for each name in `loaded`, so that the XML file
 * is read only while there is no entry.
 */
#include "engine/scene/DataAsset.h"

#include "engine/assets/Files.h"
#include "engine/core/Statics.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/TypeInfo.h"

#include <map>

namespace {

UntilReset<std::map<std::string, std::unique_ptr<DataAsset>, std::less<>>> loaded;

} // namespace

std::vector<std::string> DataAsset::AllNames() {
    return Files::ListNames("assets", ".xml");
}

DataAsset& DataAsset::FindOrRead(std::string_view name) {
    if (const auto found = loaded->find(name); found != loaded->end()) {
        return *found->second;
    }
    const XmlNode root = XmlNode::Read(fmt::format("assets/{}.xml", name));
    const TypeInfo* type = TypeInfo::Find(root.Name());
    if (!type) {
        root.Fail(fmt::format("there is no class {}", root.Name()));
    }

    FieldReader reader;
    reader.Try(root, root.Name(), [&] {
        // It is listed before its fields are read, so that two assets can refer to each other.
        DataAsset& asset = *loaded->emplace(name, type->Create<DataAsset>()).first->second;
        asset._name = name;
        reader.CheckRequired(*type, root);
        // The cast gives the address of the complete object, whatever its class; the fields are
        // located from there.
        reader.ReadFields(*type, dynamic_cast<void*>(&asset), root);
        // `Validate` sees only an asset whose fields were all read without a fault.
        if (!reader.HasFaults()) {
            asset.Validate();
        }
    });
    if (reader.HasFaults()) {
        // A faulty asset must not stay listed, or the next request would return it half filled
        // instead of failing again.
        loaded->erase(std::string(name));
        reader.ThrowFaults();
    }
    return *loaded->find(name)->second;
}
