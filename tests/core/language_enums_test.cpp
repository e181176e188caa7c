#include "core/language_enums.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(LanguageEnums::GetLanguageKey(static_cast<LanguageId>(5)), "en");
    EXPECT_TRUE(log.contains("no language code for id 5"));
}

TEST(LanguageEnums, EveryDeviceAndTheDefaultSpeakEnglish) {
    EXPECT_EQ(LanguageEnums::GetLanguageDevice(), "en");
    EXPECT_EQ(LanguageEnums::GetLanguageSupportDefault(), "en");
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
