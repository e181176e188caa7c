/*
 * Checks the mapping between language ids and their codes, the reading of the system's locale, and
 * the choice of a language's picture. Ids and codes are checked in both directions, with English
 * as the answer to an unknown one. The locale cases pass in a lookup over a map, so they do not
 * depend on the machine's environment. The device test sets nothing up and therefore accepts
 * either known code.
 */
#include "core/language_enums.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/system_language.h"
#include "support/test_services.h"
#include "ui/language_icon.h"

namespace convoy {
namespace {

TEST(LanguageEnums, CodesAndIdsMapBothWays) {
    struct Case {
        LanguageId id;
        int index;
        const char* code;
    };
    const Case cases[] = {{LanguageId::English, 0, "en"}, {LanguageId::German, 1, "de"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(static_cast<int>(c.id), c.index);
        EXPECT_EQ(LanguageEnums::GetLanguageKey(c.id), c.code);
        EXPECT_EQ(LanguageEnums::GetLanguageId(c.code), c.id);
    }
}

TEST(LanguageEnums, UnknownCodesAndIdsFallBackToEnglish) {
    testing::LogCapture log;
    EXPECT_EQ(LanguageEnums::GetLanguageId("fr"), LanguageId::English);
    EXPECT_EQ(LanguageEnums::GetLanguageId(""), LanguageId::English);
    EXPECT_EQ(LanguageEnums::GetLanguageId("DE"), LanguageId::English);  // codes compare exactly
    // The cast forces an id outside the two known ones; besides falling back to "en", this must
    // leave a message in the log.
    EXPECT_EQ(LanguageEnums::GetLanguageKey(static_cast<LanguageId>(5)), "en");
    EXPECT_TRUE(log.contains("no language code for id 5"));
}

TEST(LanguageEnums, TheDeviceSpeaksAKnownLanguageAndTheDefaultIsEnglish) {
    const std::string_view device = LanguageEnums::GetLanguageDevice();
    EXPECT_TRUE(device == "en" || device == "de") << device;
    EXPECT_EQ(LanguageEnums::GetLanguageSupportDefault(), "en");
}

TEST(SystemLanguage, ReadsTheFirstSetLocaleDownToItsLanguage) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string language;
    };
    // LC_ALL and LC_MESSAGES each come before LANG, and an empty value counts as not set. The
    // first one set decides even when it names no language: POSIX in LC_ALL gives an empty answer
    // although LANG says de_DE. Region, encoding and modifier are cut off and the case is lowered,
    // so "DE@euro" becomes "de".
    const std::vector<Case> cases = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "DE@euro"}, {"LANG", "en_US"}}, "de"},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, ""},
        {{}, ""},
    };
    for (const Case& test : cases) {
        const auto lookup = [&test](std::string_view name) -> std::optional<std::string> {
            const auto found = test.environment.find(std::string(name));
            // A missing variable is nullopt, while one set to nothing comes back as an empty
            // string; the cases cover both.
            if (found == test.environment.end()) return std::nullopt;
            return found->second;
        };
        EXPECT_EQ(platform::SystemLanguage(lookup), test.language);
    }
}

TEST(LanguageIcon, GivesThePictureOfTheFirstRecordOfTheId) {
    LanguageIcon icons;
    EXPECT_EQ(icons.GetIcon(LanguageId::English), nullptr);

    icons._LanguageProperties = {{LanguageId::English, "flag_uk"}, {LanguageId::English, "flag_us"}};
    const std::string* icon = icons.GetIcon(LanguageId::English);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(*icon, "flag_uk");
    EXPECT_EQ(icons.GetIcon(LanguageId::German), nullptr);
}

}  // namespace
}  // namespace convoy
