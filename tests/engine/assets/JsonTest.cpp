/*
 * Reads and writes one record through the same Describe method, so its calls fix both the field
 * names and the order of the output. Input may come in another order or letter case and may hold
 * unknown fields. Blank text and a bare null give no value, while text of the wrong shape raises
 * JsonError.
 */
#include "engine/assets/Json.h"

#include <gtest/gtest.h>

namespace {

enum class Mood { Calm, Cross };

struct Visit {
    void Describe(Json::Fields& fields) {
        fields("When", when);
        fields("Mood", mood);
        fields("Share", share);
        fields("Note", note);
        fields("Counts", counts);
        fields("Extra", extra);
    }

    DateTime when;
    Mood mood = Mood::Calm;
    float share = 0.1f;
    std::optional<std::string> note;
    std::map<std::string, std::vector<int>> counts;
    Json::Raw extra;
};

TEST(JsonTest, WritesWhatItReadsInTheOrderOfTheRecord) {
    // Share and Note are absent here, so they keep their defaults and come out as 0.1 and null.
    const Visit visit = *Json::Parse<Visit>(
        R"({"extra": {"b": [true]}, "counts": {"a": [1, "2", 3.0]}, "Other": 1, "MOOD": 1, "When": "2024-03-09T17:05:30.1234567Z"})");
    EXPECT_EQ(
        Json::ToText(visit),
        R"({"When":"2024-03-09T17:05:30.1234567Z","Mood":1,"Share":0.1,"Note":null,"Counts":{"a":[1,2,3]},"Extra":{"b":[true]}})");
    EXPECT_EQ(Json::ToText(std::vector{visit.when}, Json::DateForm::Milliseconds), R"(["2024-03-09T17:05:30.123Z"])");
    EXPECT_FALSE(Json::Parse<Visit>(" "));
    EXPECT_FALSE(Json::Parse<Visit>("null"));
}

TEST(JsonTest, RefusesWhatDoesNotFit) {
    // 3000000000 is above 2147483647, the largest int, which is what underlies Mood.
    for (const char* text : {"{", "[]", R"({"Mood": 1.5})", R"({"Mood": null})", R"({"Mood": 3000000000})",
                             R"({"When": "soon"})", R"({"Counts": {"a": 1}})", R"({"Note": {}})"}) {
        EXPECT_THROW(Json::Parse<Visit>(text), JsonError) << text;
    }
    // The brackets match, so the depth alone is the reason to refuse.
    EXPECT_THROW(Json::Parse<Json::Raw>(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
}

} // namespace
