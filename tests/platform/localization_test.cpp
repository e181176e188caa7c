/*
 * Writes small language files into temporary folders, loads them through Localization and checks
 * lookup, switching, change events, log lines and load errors. Most tests share a fixture holding
 * a French and an English file, already loaded; the rest build their own folder because they need
 * a broken, empty or missing one. Two rules run through the tests: languages are ordered by file
 * name, and the first in the list catches unknown codes. A bad file makes loading throw, whereas a
 * missing text or an unknown code is merely logged and answered with a substitute.
 */
#include "platform/localization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/test_services.h"

namespace convoy::platform {
namespace {

using ::testing::HasSubstr;
using testing::LogCapture;
using testing::TempDir;
using testing::WriteBytes;

// Pastes its arguments into the JSON without escaping, so they must not hold bare quotes or
// backslashes. The texts argument is the inside of the object, such as "key": "value" pairs; an
// empty string gives an object with no texts.
std::string LanguageFile(const std::string& code, const std::string& name, const std::string& texts) {
    return R"({"code": ")" + code + R"(", "name": ")" + name + R"(", "texts": {)" + texts + "}}";
}

// Loads two languages before each test but leaves the choice of language to the test. The English
// file has one text more than the French one, which gives the missing-key test its gap.
class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // File names, not codes, decide the order: "a_fr" comes first and is the fallback.
        WriteBytes(folder.path() / "a_fr.json",
                   LanguageFile("fr", "Français", R"("Text_label_shop": "Boutique")"));
        WriteBytes(folder.path() / "en.json",
                   LanguageFile("en", "English", R"("Text_label_shop": "Shop", "Text_label_buy": "Buy")"));
        WriteBytes(folder.path() / "notes.txt", "not a language");
        localization.loadLanguages();
    }

    // Counts lines rather than asking whether one exists, so a test can prove that a message was
    // not repeated.
    int countLines(std::string_view fragment) const {
        return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(), [&](const auto& line) {
            return line.text.find(fragment) != std::string::npos;
        }));
    }

    TempDir folder;
    // Must stay below folder: members are built in the order they are declared, and this one reads
    // the folder's path.
    Localization localization{folder.path()};
    LogCapture log;
};

TEST_F(LocalizationTest, ListsEveryLanguageFileInFileNameOrder) {
    // The folder holds three files; notes.txt is passed over without an error because it is not a
    // .json file.
    EXPECT_EQ(localization.languageCount(), 2);
    const auto languages = localization.supportedLanguages();
    ASSERT_EQ(languages.size(), 2u);
    EXPECT_EQ(languages[0].languageCode, "fr");
    EXPECT_EQ(languages[0].displayName, "Français");
    EXPECT_EQ(languages[1].languageCode, "en");
    EXPECT_EQ(languages[1].displayName, "English");
}

TEST_F(LocalizationTest, SwitchesTextsByCode) {
    localization.setLanguage("en");
    EXPECT_EQ(localization.currentLanguageCode(), "en");
    EXPECT_EQ(localization.getText("Text_label_shop"), "Shop");

    localization.setLanguage("fr");
    EXPECT_EQ(localization.currentLanguageCode(), "fr");
    EXPECT_EQ(localization.getText("Text_label_shop"), "Boutique");
}

TEST_F(LocalizationTest, RaisesTheChangeEventOnEverySwitchEvenToTheSameLanguage) {
    std::vector<std::string> seen;
    // The handler reads the current code instead of just counting, which also proves that the new
    // language is already in place when the event is raised.
    const int token =
        localization.subscribeLanguageChanged([&] { seen.emplace_back(localization.currentLanguageCode()); });

    localization.setLanguage("en");
    localization.setLanguage("en");
    localization.setLanguage("fr");
    EXPECT_EQ(seen, (std::vector<std::string>{"en", "en", "fr"}));

    localization.unsubscribeLanguageChanged(token);
    localization.setLanguage("en");
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(LocalizationTest, AHandlerSubscribingDuringASwitchIsCalledFromTheNextOne) {
    int lateCalls = 0;
    // Every switch adds one more counting handler. The first switch adds one that is not called
    // yet; the second calls that one and adds another, which waits in turn, so the count is 1 and
    // not 2.
    localization.subscribeLanguageChanged(
        [&] { localization.subscribeLanguageChanged([&] { ++lateCalls; }); });

    localization.setLanguage("en");
    EXPECT_EQ(lateCalls, 0);
    localization.setLanguage("en");
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(LocalizationTest, UnknownCodeFallsBackToTheFirstLanguageWithALogLine) {
    // Starts from English so that ending on French shows a real change to the fallback, not a
    // language left as it was.
    localization.setLanguage("en");
    int switches = 0;
    localization.subscribeLanguageChanged([&] { ++switches; });

    localization.setLanguage("xx");

    EXPECT_EQ(localization.currentLanguageCode(), "fr");
    // Falling back counts as one ordinary switch, so listeners refresh once, not once for the
    // failed code and again for the substitute.
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(log.contains("unknown language \"xx\""));
}

TEST_F(LocalizationTest, ANamedFallbackComesFirstAndCatchesUnknownCodes) {
    // Reads the same folder, where a_fr.json would come first by file name; the named code
    // overrides that order.
    Localization named{folder.path(), "en"};
    named.loadLanguages();

    EXPECT_EQ(named.supportedLanguages().front().languageCode, "en");
    // Moves away from English first, otherwise the last check would pass even if the unknown code
    // were ignored.
    named.setLanguage("fr");
    named.setLanguage("xx");
    EXPECT_EQ(named.currentLanguageCode(), "en");
}

// "EN" is an unknown code here, so it lands on the French fallback rather than on English.
TEST_F(LocalizationTest, CodesCompareExactly) {
    localization.setLanguage("EN");
    EXPECT_EQ(localization.currentLanguageCode(), "fr");
}

TEST_F(LocalizationTest, MissingKeyAnswersTheKeyAndLogsOncePerKeyAndLanguage) {
    localization.setLanguage("fr");
    EXPECT_FALSE(localization.hasText("Text_label_buy"));
    // A missing text is looked up again whenever it is drawn, so repeated misses must not flood
    // the log. Three lookups leave one line, and a different key still gets its own.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(localization.getText("Text_label_buy"), "Text_label_buy");
    EXPECT_EQ(localization.getText("Text_label_back"), "Text_label_back");

    EXPECT_EQ(countLines("\"Text_label_buy\""), 1);
    EXPECT_EQ(countLines("\"Text_label_back\""), 1);

    localization.setLanguage("en");
    EXPECT_EQ(localization.getText("Text_label_buy"), "Buy");
    // The English lookup succeeded, so the one line counted here is still the French miss.
    EXPECT_EQ(countLines("\"Text_label_buy\""), 1);
}

// With nothing loaded there is no fallback to switch to: the call logs, raises no event and leaves
// the code empty, while lookups still answer with the key.
TEST(LocalizationBeforeLoad, AnswersKeysAndRefusesToSwitch) {
    LogCapture log;
    Localization localization{"/nonexistent"};
    int switches = 0;
    localization.subscribeLanguageChanged([&] { ++switches; });

    localization.setLanguage("en");

    EXPECT_EQ(switches, 0);
    EXPECT_EQ(localization.currentLanguageCode(), "");
    EXPECT_EQ(localization.getText("Text_label_shop"), "Text_label_shop");
    EXPECT_TRUE(log.contains("no languages loaded"));
}

struct BadFileCase {
    const char* why;
    std::string content;
    std::vector<std::string> fragments;  // each must appear in the message, besides the file name
};

// Each row breaks one rule and lists what the message must say about it. In the misspelt row
// "texts" is absent as well, yet the message has to name the field that was actually written. The
// last row is valid by itself and fails because en.json already holds that code, so both files
// must be named.
const BadFileCase kBadFiles[] = {
    {"not JSON", R"({"code": "de", )", {"not valid JSON"}},
    {"not an object", R"(["de"])", {"one JSON object"}},
    {"code missing", R"({"name": "Deutsch", "texts": {}})", {"\"code\"", "missing"}},
    {"code not text", R"({"code": 7, "name": "Deutsch", "texts": {}})", {"\"code\"", "7"}},
    {"code empty", R"({"code": "", "name": "Deutsch", "texts": {}})", {"\"code\""}},
    {"name missing", R"({"code": "de", "texts": {}})", {"\"name\"", "missing"}},
    {"texts missing", R"({"code": "de", "name": "Deutsch"})", {"\"texts\"", "missing"}},
    {"texts not an object",
     R"({"code": "de", "name": "Deutsch", "texts": ["Laden"]})",
     {"\"texts\"", "array"}},
    {"number as text",
     R"({"code": "de", "name": "Deutsch", "texts": {"Text_label_shop": "Laden", "Text_label_buy": 3}})",
     {"\"texts.Text_label_buy\"", "number"}},
    {"null as text",
     R"({"code": "de", "name": "Deutsch", "texts": {"Text_label_shop": null}})",
     {"\"texts.Text_label_shop\"", "null"}},
    {"misspelt field", R"({"code": "de", "name": "Deutsch", "txts": {}})", {"\"txts\""}},
    {"code of another file", LanguageFile("en", "English again", ""), {"\"code\"", "\"en\"", "en.json"}},
};

TEST(LocalizationBadFiles, ThrowNamingTheFileAndTheField) {
    for (const auto& c : kBadFiles) {
        SCOPED_TRACE(c.why);
        TempDir folder;
        WriteBytes(folder.path() / "en.json", LanguageFile("en", "English", R"("Text_label_shop": "Shop")"));
        // The zz prefix sorts this file after en.json, so the good file is read first and a
        // duplicate code is blamed on this one.
        WriteBytes(folder.path() / "zz_broken.json", c.content);
        Localization localization{folder.path()};
        try {
            localization.loadLanguages();
            // Reached only if loading did not throw. It records the failure and lets the remaining
            // rows run.
            ADD_FAILURE() << "loaded a broken file";
        } catch (const LanguageFileError& error) {
            EXPECT_THAT(error.what(), HasSubstr("zz_broken.json: "));
            for (const auto& fragment : c.fragments) EXPECT_THAT(error.what(), HasSubstr(fragment));
        }
    }
}

TEST(LocalizationBadFiles, AFolderWithoutLanguagesThrowsNamingTheFolder) {
    TempDir empty;
    // An existing folder with nothing in it and a path that does not exist must fail in the same
    // way.
    for (const auto& folder : {empty.path(), empty.path() / "missing"}) {
        SCOPED_TRACE(folder.string());
        Localization localization{folder};
        try {
            localization.loadLanguages();
            ADD_FAILURE() << "loaded no languages";
        } catch (const LanguageFileError& error) {
            EXPECT_THAT(error.what(), HasSubstr(folder.string()));
        }
    }
}

TEST(LocalizationBadFiles, AFailedReloadKeepsTheLanguagesLoadedBefore) {
    TempDir folder;
    WriteBytes(folder.path() / "en.json", LanguageFile("en", "English", R"("Text_label_shop": "Shop")"));
    Localization localization{folder.path()};
    localization.loadLanguages();
    localization.setLanguage("en");

    // Overwrites the good file with cut-off JSON. The reload must finish reading before it
    // replaces anything, or the lookups below would find an emptied list.
    WriteBytes(folder.path() / "en.json", "{");
    EXPECT_THROW(localization.loadLanguages(), LanguageFileError);

    EXPECT_EQ(localization.languageCount(), 1);
    EXPECT_EQ(localization.getText("Text_label_shop"), "Shop");
}

}  // namespace
}  // namespace convoy::platform
