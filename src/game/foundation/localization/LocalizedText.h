#pragma once

#include "engine/scene/Component.h"

/// Keeps a label showing one text in the current language. The label is the one on this object, or else the first
/// below it, as on a button.
class LocalizedText final : public Component {
public:
    static void Describe(Schema<LocalizedText>& schema);

    void SetLocaltext();

    void OnCreate() override { SetLocaltext(); }
    void Validate() const override;

private:
    std::string _key;
    std::string _dictionary = "Localizations";
};
