#pragma once

#include "engine/scene/Template.h"

#include <optional>

struct UICustomerRepoEntry {
    static void Describe(Schema<UICustomerRepoEntry>& schema);

    std::string name;
    Template prefab;
};

/// The customers who may appear in a menu.
class UICustomerRepo final : public Component {
public:
    static void Describe(Schema<UICustomerRepo>& schema);

    /// None when no repository is enabled, or it is empty.
    static std::optional<UICustomerRepoEntry> GetRandomCustomer();

    void OnEnable() override { _instance = this; }
    void OnDisable() override { _instance = nullptr; }

private:
    static inline Ref<UICustomerRepo> _instance;

    std::vector<UICustomerRepoEntry> _entries;
};
