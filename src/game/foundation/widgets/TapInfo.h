#pragma once

#include "engine/scene/Component.h"

/// Explains its object in the info pop-up when it is tapped, except during a narration.
class TapInfo final : public Component {
public:
    static void Describe(Schema<TapInfo>& schema);

    void TapHandler();

private:
    /// Keys of the table `_dictionary`.
    std::string _header;
    std::string _message;
    std::string _dictionary = "Localizations";
    /// A name in the `UI_Repo`.
    std::string _icon;
};
