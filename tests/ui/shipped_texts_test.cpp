// The language files that ship with the game against the text table the code declares.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/application_language.h"
#include "core/language_enums.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

// Every key the table reads, with the layout lengths the game ships with.
std::set<std::string> DeclaredKeys() {
    std::set<std::string> keys;
    for (const auto& text : ApplicationLanguage::SingleTexts()) keys.emplace(text.key);
    // The single texts are static, but the families are asked of an instance, so a fresh one is
    // made just to read their sizes.
    const ApplicationLanguage language;
    for (const auto& family : language.TextFamilies()) {
        // Numbers start at 1 and include the size: a family of 3 gives the keys for 1, 2 and 3.
        for (int number = 1; number <= family.size; ++number) {
            keys.insert(ApplicationLanguage::FamilyKey(family.keyPrefix, number));
        }
    }
    return keys;
}

struct LanguageFile {
    std::string name;  // "en.json"
    std::string code;
    std::map<std::string, std::string> texts;
};

// Throws, and so fails the calling test, when the folder is missing, a file is not valid JSON,
// "code" or "texts" is absent, or a text is not a string. The order is whatever the directory
// gives, so callers must not rely on it.
std::vector<LanguageFile> ShippedLanguages() {
    std::vector<LanguageFile> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(ApplicationLanguage::DefaultLanguageFolder())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const auto root = nlohmann::json::parse(in);
        files.push_back({entry.path().filename().string(), root.at("code").get<std::string>(),
                         root.at("texts").get<std::map<std::string, std::string>>()});
    }
    return files;
}

TEST(ShippedTexts, LoadAsTheirLanguagesWithEnglishAmongThem) {
    platform::Localization localization{ApplicationLanguage::DefaultLanguageFolder()};
    localization.loadLanguages();
    for (const auto& file : ShippedLanguages()) {
        SCOPED_TRACE(file.name);
        localization.setLanguage(file.code);
        // Reading the code back shows whether the switch took place, since setLanguage's own
        // outcome is not looked at.
        EXPECT_EQ(localization.currentLanguageCode(), file.code);
    }
    // The loop covers just the files it finds, so English is asked for by name.
    localization.setLanguage("en");
    EXPECT_EQ(localization.currentLanguageCode(), "en");
}

TEST(ShippedTexts, EveryLanguageIsKnownByIdSoThePickerShowsItsFlag) {
    for (const auto& file : ShippedLanguages()) {
        SCOPED_TRACE(file.name);
        // A round trip from code to id and back: a code that shares another language's id, or has
        // none of its own, comes back as something else.
        EXPECT_EQ(LanguageEnums::GetLanguageKey(LanguageEnums::GetLanguageId(file.code)), file.code);
    }
}

TEST(ShippedTexts, HoldExactlyTheKeysOfTheTable) {
    const auto declared = DeclaredKeys();
    for (const auto& file : ShippedLanguages()) {
        SCOPED_TRACE(file.name);
        // The two sets are compared key by key in both directions, so a failure names the key.
        // ADD_FAILURE does not stop the test, and one run lists all the gaps of all the files.
        for (const auto& key : declared) {
            const auto found = file.texts.find(key);
            if (found == file.texts.end()) {
                ADD_FAILURE() << "lacks " << key;
            } else {
                EXPECT_FALSE(found->second.empty()) << key << " is empty";
            }
        }
        for (const auto& [key, text] : file.texts)
            EXPECT_TRUE(declared.contains(key)) << "unread key " << key;
    }
}

TEST(ShippedTexts, FillEveryFieldOfTheTable) {
    testing::TestEngine world;
    testing::TestServices services;
    ApplicationLanguage language;
    language.StartUp();

    for (const auto& text : ApplicationLanguage::SingleTexts()) {
        // A field that still holds its own key after StartUp counts as a text that was not found.
        EXPECT_NE(*text.field, text.key) << text.key << " was not found";
    }
    // The numbered families are not among the single texts, so one item name and one tip stand for
    // them here.
    EXPECT_NE(ApplicationLanguage::GetItemName(30), "");
    EXPECT_NE(ApplicationLanguage::GetRandomTipsGame(), "");
}

// The texts that screens fill in, with the placeholders they fill. Every other text must have none.
const std::map<std::string, std::set<std::string>> kFormatTexts = {
    {"Text_description_require_level", {"{0}"}},
    {"Text_description_earning_each_sec", {"{0}"}},
    {"Text_description_damage_each_hit", {"{0}"}},
    {"Text_description_new_wave", {"{0}"}},
    {"Text_description_wave_failed", {"{0}"}},
    {"Text_description_wave_lost", {"{0}", "{1}"}},
    {"Text_description_revenue_from_ads", {"{0}"}},
    {"Text_description_revenue_from_diamonds", {"{0}"}},
    {"Text_description_get_revenue_for_times", {"{0}"}},
    {"Text_description_add_seconds", {"{0}"}},
    {"Text_description_speed_in", {"{0}"}},
    {"Text_description_lv", {"{0}"}},
    {"Text_label_get", {"{0}"}},
    {"Text_label_get_x_profit", {"{0}"}},
    {"Text_description_more_cash_fill", {"{0}"}},
    {"Text_description_mission_merge", {"{0}"}},
    {"Text_description_mission_get_bonus", {"{0}"}},
    {"Text_description_mission_upgrade_item", {"{0}"}},
    {"Text_description_mission_buy_item", {"{0}"}},
    {"Text_description_mission_tap_item", {"{0}"}},
    {"Text_description_mission_tap_box", {"{0}"}},
    {"Text_description_equip_earning", {"{0}"}},
    {"Text_description_equip_discount_buy", {"{0}"}},
    {"Text_description_equip_discount_upgrade", {"{0}"}},
    {"Text_description_equip_crit_amount", {"{0}"}},
    {"Text_description_equip_crit_rate", {"{0}"}},
    {"Text_description_equip_increase_damage", {"{0}"}},
};

struct Placeholders {
    std::set<std::string> found;  // "{0}", "{1}"
    bool strayBrace = false;      // a brace outside a placeholder breaks the screen that formats the text
};

// Collects the distinct "{digits}" slots of a text and notes braces that belong to none. "Wave
// {0}" gives {0} and no stray brace; "{}" and "{a}" give no slot and a stray one. "{{0}}" gives
// both: the outer opening brace fails the digit check, the inner slot is found, and the last brace
// is left over.
Placeholders ScanPlaceholders(const std::string& text) {
    Placeholders result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '}') result.strayBrace = true;
        if (text[at] != '{') continue;
        const std::size_t close = text.find('}', at);
        // The test for close > at + 1 is needed because all_of is true for an empty range and
        // would let "{}" pass as a slot.
        const bool digits = close != std::string::npos && close > at + 1 &&
                            std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at + 1),
                                        text.begin() + static_cast<std::ptrdiff_t>(close),
                                        [](char c) { return c >= '0' && c <= '9'; });
        if (!digits) {
            result.strayBrace = true;
            continue;
        }
        result.found.insert(text.substr(at, close - at + 1));
        // Jumps to the closing brace, and the loop's increment steps past it; otherwise it would
        // be taken for a stray one on the next turn.
        at = close;
    }
    return result;
}

TEST(ShippedTexts, CarryThePlaceholdersTheirScreensFill) {
    for (const auto& file : ShippedLanguages()) {
        for (const auto& [key, text] : file.texts) {
            SCOPED_TRACE(file.name + ": " + key + ": " + text);
            const auto scanned = ScanPlaceholders(text);
            const auto expected = kFormatTexts.find(key);
            // Equal sets mean that a missing slot fails as well as an extra one, while
            // translations may reorder or repeat slots. A key outside kFormatTexts is held to the
            // empty set.
            EXPECT_EQ(scanned.found,
                      expected == kFormatTexts.end() ? std::set<std::string>{} : expected->second);
            EXPECT_FALSE(scanned.strayBrace);
        }
    }
}

}  // namespace
}  // namespace convoy
