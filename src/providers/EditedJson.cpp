/*
 * Unescapes a JSON string but keeps any other JSON as its source text, and writes both back as
 * strings.
 */
#include "providers/EditedJson.h"

void EditedJson::Read(Json::Input in, Text& value) {
    Json::Raw raw;
    Json::Read(in, raw);
    if (raw.text.starts_with('"')) {
        Json::Read(in, value.text);
    } else {
        value.text = std::move(raw.text);
    }
}

void EditedJson::Write(Json::Output out, const Text& value) {
    Json::Write(out, value.text);
}
