#pragma once

#include "engine/assets/Assets.h"

#include <map>
#include <string>
#include <vector>

/// One table of texts in one language, read from all the files of text/TABLE/ in order of name.
class LocalizationDictionary {
public:
    struct Entry {
        /// Empty where the language has none.
        std::string text;
        /// Who speaks a line of narration, and in what mood.
        std::string character;
        std::string expression;
    };

    /// Throws `ContentError` for a file that is no table, or a key that is there twice.
    static Asset<LocalizationDictionary> Of(std::string_view table, std::string_view language);
    /// `name` is "TABLE/LANGUAGE".
    static Asset<LocalizationDictionary> Load(std::string_view name);

    /// In the order in which they were written.
    const std::vector<std::string>& Keys() const { return _keys; }
    /// Null for an unknown key.
    const Entry* Find(std::string_view key) const;

private:
    void AddFile(const std::string& path, const std::string& language);

    std::vector<std::string> _keys;
    std::map<std::string, Entry, std::less<>> _data;
};
