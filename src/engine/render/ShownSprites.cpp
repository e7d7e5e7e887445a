/*
 * Gathers one sprite for each texture by walking objects depth first and matching each component
 * field's type against the kinds that can lead to a sprite. Sprites and rigs are added at once,
 * while templates are queued. The queue is worked off only after the roots are walked, which puts
 * the objects' own sprites first, and the prototypes walked then may queue more templates.
 */
#include "engine/render/ShownSprites.h"

#include "engine/animation/skeleton/Rig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeInfo.h"

#include <set>
#include <string>
#include <typeinfo>

namespace {

class Survey {
public:
    void Walk(const Object& object) {
        for (const std::unique_ptr<Component>& component : object.Components()) {
            // Casting to void* gives the address of the whole object rather than of its Component
            // base, and the fields are located from there.
            void* instance = dynamic_cast<void*>(component.get());
            for (const FieldInfo& field : component->Type().fields) {
                Add(*field.valueType, field.locate(instance));
            }
        }
        for (const Ref<Object>& child : object.Children()) {
            Walk(*child);
        }
    }

    /// The sprites of templates fewer makings away come first.
    void WalkTemplates() {
        // Goes by index because Walk can append to the queue, which would invalidate iterators.
        // Templates queued on the way are reached by the same loop.
        for (std::size_t next = 0; next < _toWalk.size(); ++next) {
            Walk(_toWalk[next].Prototype());
        }
    }

    std::vector<Asset<Sprite>> Sprites() && { return std::move(_sprites); }

private:
    void Add(const std::type_info& kind, const void* value) {
        if (kind == typeid(Asset<Sprite>)) {
            Add(*static_cast<const Asset<Sprite>*>(value));
        } else if (kind == typeid(std::vector<Asset<Sprite>>)) {
            for (const Asset<Sprite>& sprite : *static_cast<const std::vector<Asset<Sprite>>*>(value)) {
                Add(sprite);
            }
        } else if (kind == typeid(Asset<Rig>)) {
            Add(*static_cast<const Asset<Rig>*>(value));
        } else if (kind == typeid(Template)) {
            Add(*static_cast<const Template*>(value));
        } else if (kind == typeid(std::vector<Template>)) {
            for (const Template& made : *static_cast<const std::vector<Template>*>(value)) {
                Add(made);
            }
        }
    }

    void Add(const Asset<Sprite>& sprite) {
        // The first sprite met for a texture stands for it, and a null sprite is passed over.
        if (sprite && _textures.insert(&sprite->GetTexture()).second) {
            _sprites.push_back(sprite);
        }
    }

    void Add(const Asset<Rig>& rig) {
        if (!rig) {
            return;
        }
        for (const RigSkin& skin : rig->skins) {
            for (const std::vector<Asset<Sprite>>& slot : skin.sprites) {
                for (const Asset<Sprite>& sprite : slot) {
                    Add(sprite);
                }
            }
        }
    }

    void Add(const Template& made) {
        // The name is noted before the template is walked, so templates that make each other do
        // not loop for ever.
        if (made && _templates.insert(made.Name()).second && made.Exists()) {
            _toWalk.push_back(made);
        }
    }

    std::set<const Texture*> _textures;
    std::set<std::string, std::less<>> _templates;
    std::vector<Template> _toWalk;
    std::vector<Asset<Sprite>> _sprites;
};

} // namespace

std::vector<Asset<Sprite>> SpritesOnEachTexture(std::span<const Ref<Object>> roots) {
    Survey survey;
    for (const Ref<Object>& root : roots) {
        survey.Walk(*root);
    }
    survey.WalkTemplates();
    return std::move(survey).Sprites();
}
