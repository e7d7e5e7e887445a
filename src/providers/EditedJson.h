#pragma once

#include "engine/assets/ContentError.h"
#include "engine/assets/Files.h"
#include "engine/assets/Json.h"

/// Reading the files that the operators of a local service edit.
namespace EditedJson {

/// A value that a service hands out as a text. The file may give JSON of any shape in its place, which spares the
/// editor the escaping.
struct Text {
    std::string text;
};

void Read(Json::Input in, Text& value);
void Write(Json::Output out, const Text& value);

/// Throws `ContentError`, naming the file.
template <class T>
T Load(std::string_view path) {
    try {
        return Json::Parse<T>(Files::Read(path)).value_or(T());
    } catch (const JsonError& error) {
        throw ContentError(std::string(path) + ": " + error.what());
    }
}

} // namespace EditedJson
