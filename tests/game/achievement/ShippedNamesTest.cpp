// The shipped achievement definitions name every achievement by a text of its own: each name
// and condition is an English key (the dictionary tests hold the other 38 languages to English),
// no achievement borrows its set's title, and no two share a name. A key missing from the
// dictionaries would show as the bare key on the screen and the toast.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/TestSupport.h"

namespace {

nlohmann::json ReadBuilt(const std::string& path) {
    std::ifstream file(vw::test::AssetBuildDir() / path);
    return nlohmann::json::parse(file, nullptr, false);
}

TEST(ShippedAchievements, EachHasANameAndConditionOfItsOwnInTheDictionary) {
    const nlohmann::json sets = ReadBuilt("ScriptableObject/AchieveSetListData.json");
    const nlohmann::json english = ReadBuilt("Languages/English.json");
    ASSERT_TRUE(sets.is_object() && english.is_object()) << "build vw_assets first";
    std::set<std::string> names;
    int count = 0;
    for (const auto& set : sets.at("achieveSetList")) {
        const std::string title = set.at("setTitle");
        EXPECT_TRUE(english.contains(title)) << title;
        for (const auto& a : set.at("achieveDataList")) {
            ++count;
            const std::string name = a.at("achieveName");
            const std::string request = a.at("achieveRequest").at("requestDescription");
            EXPECT_NE(name, title) << "an achievement of " << title << " shows its set's title";
            EXPECT_TRUE(english.contains(name)) << name;
            EXPECT_TRUE(english.contains(request)) << request;
            EXPECT_TRUE(names.insert(name).second) << name << " names two achievements";
        }
    }
    EXPECT_EQ(count, 36);
}

} // namespace
