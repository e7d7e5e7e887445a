/*
 * Reads the game's settings from a JSON file, checks them and holds those in use. Override does
 * the work for Read too: it loads the text, parses it, assigns each member by name, checks that
 * nothing is unset and then tidies the addresses. The table TextSettings drives both the
 * assignment and the check for completeness. Faults are thrown as ContentError, with a line number
 * where one can be told. Current reads the shipped file on first use, unless Use has set something
 * before.
 */
#include "providers/settings/Settings.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/FileSource.h"
#include "engine/assets/Files.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/platform/Folders.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/NativeClass.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <regex>

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

// Checked before the pattern is tried, since common implementations of std::regex recurse along
// the text and a very long one could exhaust the stack.
constexpr std::size_t LongestValue = 2000;

/// What the text of a setting must look like.
struct Form {
    const char* pattern;
    const char* description;
};

constexpr Form WebAddress{R"(https?://\S+)", "an http or https address"};
// The range from "!" to "~" is printable ASCII without the space; the range from " " to "~" used
// further down includes it.
constexpr Form Key{"[!-~]+", "a text of ASCII characters without blanks"};

struct TextSetting {
    std::string_view name;
    // The member pointer says where the value goes, so one loop or search can serve all the text
    // settings.
    std::string Settings::* field;
    Form form;
};

// A row here makes a setting both known and required. Patterns must match the whole text, so for
// appId "com.example" passes and "example" does not. None of them may accept an empty text,
// because CheckComplete takes empty for unset.
constexpr TextSetting TextSettings[] = {
    {"appId", &Settings::appId, {R"(\w+(\.\w+)+)", "a reverse domain name"}},
    {"eventProductIdPrefix", &Settings::eventProductIdPrefix, {R"((\w+\.){2,})", "a reverse domain name and a dot"}},
    {"contentEndpoint",
     &Settings::contentEndpoint,
     {R"((https?|file)://\S+|[^:]+)", "a folder, or an http, https or file address"}},
    {"storePageUrl", &Settings::storePageUrl, WebAddress},
    {"privacySiteUrl", &Settings::privacySiteUrl, WebAddress},
    {"supportMailAddress", &Settings::supportMailAddress, {R"([\w.+-]+@[\w.-]+)", "a mail address"}},
    {"configPassPhrase", &Settings::configPassPhrase, Key},
    {"configSalt", &Settings::configSalt, Key},
    {"configInitialVector", &Settings::configInitialVector, {"[ -~]{16}", "16 ASCII characters"}},
    {"backEndTitleId", &Settings::backEndTitleId, {"[A-Za-z0-9]{5}", "five letters or digits"}},
    {"socialSignInKey", &Settings::socialSignInKey, Key},
    {"attributionDeveloperKey", &Settings::attributionDeveloperKey, Key},
    {"engagementApiKey", &Settings::engagementApiKey, Key},
    {"adNetworkAppKeyAndroid", &Settings::adNetworkAppKeyAndroid, Key},
    {"adNetworkAppKeyIos", &Settings::adNetworkAppKeyIos, Key},
    {"adMediationSdkKey", &Settings::adMediationSdkKey, Key},
    {"offerWallAppId", &Settings::offerWallAppId, {R"(\d+)", "a text of digits"}},
    {"offerWallSecurityToken", &Settings::offerWallSecurityToken, Key},
    {"quitHelperClass", &Settings::quitHelperClass, {R"([A-Za-z_]\w*(\.[A-Za-z_$][\w$]*)+)", "a class path"}},
};

// Stands outside the table because it is a number; Assign and CheckComplete each treat it
// separately.
constexpr std::string_view EngagementAppId = "engagementAppId";

UntilQuit<std::optional<Settings>> current;

/// A settings file as read, and the name by which its faults call it.
struct Source {
    fs::path shownAs;
    std::string text;

    /// The line of the first mention of a setting, counted from 1; 1 when it is not found.
    long LineOf(std::string_view name) const {
        // Dumping the name adds the quotes and escapes it as JSON does, so a longer name that
        // contains it does not match. With two line breaks before the match the result is 1 + 2 =
        // 3.
        const auto at = text.find(Json(name).dump());
        return 1 + std::count(text.begin(), text.begin() + static_cast<long>(at == std::string::npos ? 0 : at), '\n');
    }
};

/// Many settings are keys, so no message quotes the file.
[[noreturn]] void Fail(const fs::path& file, std::string_view fault) {
    throw ContentError(fmt::format("{}: {}", file.string(), fault));
}

[[noreturn]] void Fail(const Source& source, std::string_view name, std::string_view fault) {
    throw ContentError(fmt::format("{}:{}: {}", source.shownAs.string(), source.LineOf(name), fault));
}

Source ReadSource(const fs::path& file, const fs::path& shownAs) {
    std::optional<std::string> text = FolderSource(file.parent_path()).Read(file.filename().string());
    if (!text) {
        Fail(shownAs, "no such file");
    }
    return {shownAs, std::move(*text)};
}

Json ReadObject(const Source& source) {
    try {
        Json json = Json::parse(source.text);
        if (json.is_object()) {
            return json;
        }
    } catch (const Json::parse_error& error) {
        const auto line = 1 + std::ranges::count(source.text.substr(0, error.byte - 1), '\n');
        throw ContentError(fmt::format("{}:{}: not valid JSON", source.shownAs.string(), line));
    } catch (const Json::out_of_range&) {
        // A number too large for any type, of which the parser does not say where it is.
        Fail(source.shownAs, "not valid JSON: a number is out of range");
    }
    // Reached when the text is valid JSON of another kind, such as an array.
    Fail(source.shownAs, "expected a JSON object");
}

bool HasForm(const Json& value, const Form& form) {
    // The pointer is null for a value that is not a string, so a number given for a text setting
    // fails the check instead of throwing a JSON error.
    const auto* text = value.get_ptr<const std::string*>();
    return text && text->size() <= LongestValue && std::regex_match(*text, std::regex(form.pattern));
}

void Assign(Settings& settings, const std::string& name, const Json& value, const Source& source) {
    if (name == EngagementAppId) {
        // The type is tested first, which turns away texts, fractions and negative numbers before
        // the value is read. The limit keeps the conversion to int exact: 2147483647 passes and
        // 2147483648 does not.
        if (!value.is_number_unsigned() || value == 0 || value.get<std::uint64_t>() > INT_MAX) {
            Fail(source, name, fmt::format("\"{}\" must be a whole number above 0", name));
        }
        settings.engagementAppId = value.get<int>();
        return;
    }
    const TextSetting* setting = std::ranges::find(TextSettings, name, &TextSetting::name);
    if (setting == std::end(TextSettings)) {
        Fail(source, name, fmt::format("there is no setting {}", Json(name).dump()));
    }
    if (!HasForm(value, setting->form)) {
        Fail(source, name, fmt::format("\"{}\" must be {}", name, setting->form.description));
    }
    settings.*setting->field = value.get<std::string>();
    // The form alone cannot tell whether the class exists, so it is looked up while the line of
    // the fault can still be named.
    if (setting->field == &Settings::quitHelperClass && !NativeClass::Find(settings.quitHelperClass)) {
        Fail(source, name, fmt::format("\"{}\" names a class that this machine does not have", name));
    }
}

void CheckComplete(const Settings& settings, const fs::path& file) {
    // An empty text can only mean that no file gave the setting, as no pattern accepts one; 0
    // means the same for the number.
    const auto isUnset = [&](const TextSetting& setting) { return (settings.*setting.field).empty(); };
    const TextSetting* unset = std::ranges::find_if(TextSettings, isUnset);
    if (const bool textIsUnset = unset != std::end(TextSettings); textIsUnset || settings.engagementAppId == 0) {
        Fail(file, fmt::format("\"{}\" is missing", textIsUnset ? unset->name : EngagementAppId));
    }
}

/// Lets the game join paths to the addresses without looking at them.
void TidyAddresses(Settings& settings) {
    // Without a scheme the value is a folder: "data" becomes the file address of "data" below the
    // program's folder. The slash is added afterwards, so both kinds get it. A second run changes
    // nothing here, which matters because Override may be called on settings already tidied.
    if (!Strings::Contains(settings.contentEndpoint, "://")) {
        settings.contentEndpoint = HttpClient::FileUrl(Folders::Program() / settings.contentEndpoint);
    }
    if (!settings.contentEndpoint.ends_with('/')) {
        settings.contentEndpoint += '/';
    }
    if (settings.privacySiteUrl.ends_with('/')) {
        settings.privacySiteUrl.pop_back();
    }
}

} // namespace

const Settings& Settings::Current() {
    if (!*current) {
        // If the file is not located, the plain path is passed on, so that Read throws an error
        // that names it.
        Use(Read(Files::Locate(ShippedFile).value_or(ShippedFile)));
    }
    return **current;
}

void Settings::Use(Settings settings) {
    *current = std::move(settings);
}

Settings Settings::Read(const fs::path& file, const fs::path& shownAs) {
    // Starts with everything unset, so this one file must supply every setting; Override on a
    // filled object keeps what its file leaves out.
    Settings settings;
    settings.Override(file, shownAs);
    return settings;
}

void Settings::Override(const fs::path& file, const fs::path& shownAs) {
    const Source source = ReadSource(file, shownAs.empty() ? file : shownAs);
    const Json values = ReadObject(source);
    // Members come sorted by name, not in file order, so of several faults the first by name is
    // reported. Values assigned before a throw remain in the object.
    for (const auto& [name, value] : values.items()) {
        Assign(*this, name, value, source);
    }
    // Must come before the tidying, which would turn an unset contentEndpoint into the program's
    // folder and hide that it is missing.
    CheckComplete(*this, source.shownAs);
    TidyAddresses(*this);
}
