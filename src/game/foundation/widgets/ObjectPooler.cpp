/*
 * Creates all copies at the start and finds free ones by their inactive state. Nothing is
 * reserved: two calls without an activation in between return the same copy.
 */
#include "game/foundation/widgets/ObjectPooler.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(ObjectPooler);

void ObjectPooler::Describe(Schema<ObjectPooler>& schema) {
    schema.Required("objectToPool", &ObjectPooler::_objectToPool);
    schema.Required("poolSize", &ObjectPooler::_poolSize);
}

Ref<Object> ObjectPooler::GetObject() const {
    const auto free =
        std::ranges::find_if(_pooledObjects, [](const Ref<Object>& copy) { return copy && !copy->IsActive(); });
    return free == _pooledObjects.end() ? nullptr : *free;
}

void ObjectPooler::OnStart() {
    for (int i = 0; i < _poolSize; ++i) {
        // The qualified call gives the parent object; the plain name would search the pool
        // instead.
        _pooledObjects.emplace_back(_objectToPool.Instantiate(Component::GetObject()))->SetActive(false);
    }
}
