#include "content/check/ContentCheck.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace {

/// Reads every scene, template and data asset, which resolves all their fields, references and handlers.
class SceneCheck final : public ContentCheck {
public:
    void Run(Inspection& inspection) const override {
        inspection.ForEach("templates", ".xml", [](const std::string& name) { Template(name).Prototype(); });
        inspection.ForEach("assets", ".xml", [](const std::string& name) { DataAsset::Load(name); });
        inspection.ForEach("scenes", ".xml", Scenes::Check);
    }
};

} // namespace

REGISTER_CONTENT_CHECK(SceneCheck);
