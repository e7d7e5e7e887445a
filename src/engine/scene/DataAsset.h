#pragma once

#include "engine/assets/ContentError.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

template <class T>
class Schema;

/// An object of content that belongs to no scene, such as a game state: assets/NAME.xml, whose root element names the
/// class. Everyone who loads a name shares one instance, which lasts until the game is reset.
class DataAsset : public Owner {
public:
    static void Describe(Schema<DataAsset>&) {}

    /// Throws `ContentError` when the file is missing or wrong, or holds another class.
    template <class T = DataAsset>
    static Ref<T> Load(std::string_view name) {
        DataAsset& asset = FindOrRead(name);
        if (!dynamic_cast<T*>(&asset)) {
            throw ContentError("the data asset \"" + asset._name + "\" is no " + std::string(TypeName<T>()));
        }
        return static_cast<T&>(asset);
    }

    static std::vector<std::string> AllNames();

    const std::string& AssetName() const { return _name; }

    /// Content has set the fields. Throw if they do not fit together: the error gets the file and the line.
    virtual void Validate() const {}

private:
    static DataAsset& FindOrRead(std::string_view name);

    std::string _name;
};
