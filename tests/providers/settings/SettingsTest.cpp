/*
 * Checks how a JSON file changes the settings and how its faults are worded. A test writes its
 * text to a file in the temporary data folder and lays it over a copy of the current settings, so
 * whatever the file leaves out can be compared with the current value. Faults arrive as a content
 * error, whose message is compared too.
 */
#include "providers/settings/Settings.h"

#include "engine/assets/ContentError.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/HttpClient.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using testing::StrEq;
using testing::ThrowsMessage;

class SettingsTest : public EngineTest {
protected:
    // Changes a copy, so the current settings stay as they were for the next case. A fault in the
    // text leaves here as an exception.
    Settings OverriddenBy(std::string_view text) const {
        AtomicFile::Write(file, text);
        Settings settings = Settings::Current();
        settings.Override(file);
        return settings;
    }

    const std::filesystem::path file = dataFolder.Path() / "settings.json";
};

TEST_F(SettingsTest, AFileOverridesOnlyWhatItNames) {
    EXPECT_EQ(Settings::Current().contentEndpoint, HttpClient::FileUrl(Engine::InstallFolder() / "endpoint") + "/");

    const Settings settings = OverriddenBy(
        R"({"contentEndpoint": "https://a.example/x", "privacySiteUrl": "https://a.example/", "engagementAppId": 7})");
    // One address gains a closing slash and the other loses it, whichever way the file wrote them.
    EXPECT_EQ(settings.contentEndpoint, "https://a.example/x/");
    EXPECT_EQ(settings.privacySiteUrl, "https://a.example");
    EXPECT_EQ(settings.engagementAppId, 7);
    EXPECT_EQ(settings.appId, Settings::Current().appId);
}

TEST_F(SettingsTest, AFaultIsOneLineThatQuotesNoValue) {
    // Each pair is a text and what must follow the file's path in the message. The number between
    // colons is the line of the fault: the short vector stands on the third line, hence ":3:".
    for (const auto& [text, fault] : std::initializer_list<std::pair<const char*, const char*>>{
             {"{\n\"configSalt\": \"secret\n}", ":2: not valid JSON"},
             {"[]", ": expected a JSON object"},
             {"{\n\"engagementAppId\": 1E400}", ": not valid JSON: a number is out of range"},
             {R"({"appID": "a.b"})", R"(:1: there is no setting "appID")"},
             {"{\n\"appId\": \"a.b\",\n\"configInitialVector\": \"secret\"}",
              R"(:3: "configInitialVector" must be 16 ASCII characters)"},
             {R"({"storePageUrl": 5})", R"(:1: "storePageUrl" must be an http or https address)"},
             {R"({"engagementAppId": -1})", R"(:1: "engagementAppId" must be a whole number above 0)"},
             {R"({"quitHelperClass": "com.example.Gone"})",
              R"(:1: "quitHelperClass" names a class that this machine does not have)"},
         }) {
        // The whole message is compared, so a quoted value such as "secret" would fail the case.
        EXPECT_THAT([&] { OverriddenBy(text); }, ThrowsMessage<ContentError>(StrEq(file.string() + fault)));
    }
    // An override may leave out "appId", but a file that is read by itself has nothing to fall
    // back on.
    AtomicFile::Write(file, "{}");
    EXPECT_THAT([&] { Settings::Read(file); }, ThrowsMessage<ContentError>(testing::EndsWith("\"appId\" is missing")));
}
