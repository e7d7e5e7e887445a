#pragma once

#include "engine/scene/Component.h"

#include <vector>

class HomeUpgradeController;

/// Finds the renovation controller of a house among the house objects of the scene, each named after its house.
class HomeManager final : public Component {
public:
    static void Describe(Schema<HomeManager>& schema);

    static Ref<HomeManager> Instance() { return _instance; }

    /// The controller of the round's house; none, with a warning, when the scene has no such house.
    Ref<HomeUpgradeController> GetCurrentHome() const;
    /// None when the index is out of range.
    Ref<HomeUpgradeController> GetHome(int index) const;

    void OnEnable() override { _instance = this; }
    void OnStart() override;
    void OnDisable() override;

private:
    static inline Ref<HomeManager> _instance;

    std::vector<Ref<Object>> _homes;
    std::vector<Ref<HomeUpgradeController>> _homeControllers;
};
