#pragma once

#include "engine/scene/Template.h"

/// Keeps a fixed number of copies of a template under its object, from its start on. Activating a copy takes it from
/// the pool, and deactivating it gives it back.
class ObjectPooler final : public Component {
public:
    static void Describe(Schema<ObjectPooler>& schema);

    int PoolSize() const { return _poolSize; }
    /// The first copy that is not active; empty when all are in use. It hides `Component::GetObject`, the pool's own.
    Ref<Object> GetObject() const;

    void OnStart() override;

private:
    Template _objectToPool;
    int _poolSize = 0;
    std::vector<Ref<Object>> _pooledObjects;
};
