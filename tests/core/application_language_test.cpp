/*
 * Runs the language component against two small JSON packages in a temporary folder. Starting up
 * or switching fills static text tables from the chosen package, and a switch also saves the code
 * of the language shown to the player's preferences. Some tests place the component in a scene,
 * where adding it starts it and a refresh event tells labels to read the tables again; the others
 * construct it directly and call StartUp themselves. Layout sizes must be set before StartUp,
 * which uses them to size the text families.
 */
#include "core/application_language.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/action_event_dispatcher.h"
#include "core/action_manager_extension.h"
#include "economy/player_data.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using testing::TempDir;
using testing::WriteBytes;

// Two small languages: English has three tips, French lacks the second vehicle name.
constexpr const char* kEnglish = R"({"code": "en", "name": "English", "texts": {
    "Text_label_shop": "Shop",
    "Text_label_item_name_1": "Scooter", "Text_label_item_name_2": "Moped", "Text_label_item_name_30": "Road Train",
    "Text_tips_game_1": "Merge", "Text_tips_game_2": "Defend", "Text_tips_game_3": "Upgrade",
    "Text_title_notification_1": "Come back", "Text_description_notification_1": "Coins are waiting"}})";
constexpr const char* kFrench = R"({"code": "fr", "name": "Français", "texts": {
    "Text_label_shop": "Boutique", "Text_label_item_name_1": "Trottinette"}})";

class ApplicationLanguageTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the folder exists for the two packages and
    // the player data loads from this test's own preferences.
    ApplicationLanguageTest() {
        WriteBytes(folder.path() / "en.json", kEnglish);
        WriteBytes(folder.path() / "fr.json", kFrench);
        PlayerData::Load();
    }

    testing::TestEngine world;
    testing::TestServices services;
    testing::LogCapture log;
    TempDir folder;
};

// A screen label that re-renders the shop title whenever the language is refreshed.
class ShopLabel : public platform::ComponentOf<ShopLabel> {
  public:
    std::vector<std::string> rendered;
    // The static text is read at the moment of the event, so the recorded value shows whether the
    // table was refilled before the event went out.
    void OnRefreshLanguage() { rendered.push_back(ApplicationLanguage::Text_label_shop); }

  protected:
    void awake() override {
        ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::RefreshLanguage,
                                                    EventCallback::Bind<&ShopLabel::OnRefreshLanguage>(this));
    }
};

TEST_F(ApplicationLanguageTest, InTheSceneEverySwitchRefreshesTheLabelsWithTheNewTexts) {
    world.engine.createObject("events").addComponent<ActionEventDispatcher>();
    auto& label = world.engine.createObject("label").addComponent<ShopLabel>();
    // The language comes last on purpose: adding it posts the first refresh at once, and the label
    // must already be registered with the dispatcher to record "Shop".
    auto& language = world.engine.createObject("language").addComponent<ApplicationLanguage>(folder.path());
    EXPECT_EQ(ApplicationLanguage::Instance(), &language);
    EXPECT_EQ(label.rendered, (std::vector<std::string>{"Shop"}));

    language.ChangeLanguage("fr");
    // Switching to the language already in use still posts a refresh, hence the second "Boutique".
    language.ChangeLanguage("fr");
    EXPECT_EQ(label.rendered, (std::vector<std::string>{"Shop", "Boutique", "Boutique"}));
}

TEST_F(ApplicationLanguageTest, ASecondLanguageObjectNeitherStartsNorRefreshes) {
    world.engine.createObject("events").addComponent<ActionEventDispatcher>();
    auto& label = world.engine.createObject("label").addComponent<ShopLabel>();
    auto& first = world.engine.createObject("language").addComponent<ApplicationLanguage>(folder.path());
    // The first object keeps the instance slot. The second loads no packages, so it reports 0
    // languages, and posts nothing, so the label still holds the single refresh caused by the
    // first.
    auto& second = world.engine.createObject("again").addComponent<ApplicationLanguage>(folder.path());

    EXPECT_EQ(ApplicationLanguage::Instance(), &first);
    EXPECT_EQ(second.GetSizeLanguage(), 0);
    EXPECT_EQ(label.rendered.size(), 1u);
}

TEST_F(ApplicationLanguageTest, StartsInEnglishWithoutAStoredLanguage) {
    ApplicationLanguage language{folder.path()};
    language.StartUp();

    EXPECT_EQ(language.share_instance.currentLanguageCode(), "en");
    EXPECT_EQ(ApplicationLanguage::Text_label_shop, "Shop");
}

TEST_F(ApplicationLanguageTest, StartsInTheStoredLanguage) {
    services.prefs.setString("PlayerLanguage", "fr");
    // The fixture already loaded the player data while no language was stored, so it has to be
    // loaded again for the stored "fr" to be seen by StartUp.
    PlayerData::Load();
    ApplicationLanguage language{folder.path()};
    language.StartUp();

    EXPECT_EQ(ApplicationLanguage::Text_label_shop, "Boutique");
}

TEST_F(ApplicationLanguageTest, ChangingTheLanguageRefillsTheTableAndSavesTheCode) {
    ApplicationLanguage language{folder.path()};
    language.StartUp();

    // One call must update three places that have to agree: the static texts, the language held in
    // the player data, and the stored preference that the next start reads.
    language.ChangeLanguage("fr");

    EXPECT_EQ(ApplicationLanguage::Text_label_shop, "Boutique");
    EXPECT_EQ(ApplicationLanguage::GetItemName(1), "Trottinette");
    EXPECT_EQ(PlayerData::DefaultLanguage, "fr");
    EXPECT_EQ(services.prefs.getString("PlayerLanguage", ""), "fr");

    // The overload taking a language id has the same effects as the one taking a code, including
    // the save.
    language.ChangeLanguage(LanguageId::English);
    EXPECT_EQ(ApplicationLanguage::Text_label_shop, "Shop");
    EXPECT_EQ(services.prefs.getString("PlayerLanguage", ""), "en");
}

TEST_F(ApplicationLanguageTest, AnUnknownCodeSavesTheLanguageActuallyShown) {
    ApplicationLanguage language{folder.path()};
    language.StartUp();

    // Saving "xx" would leave a code with no package behind it for the next start; the code of the
    // texts on screen is stored instead.
    language.ChangeLanguage("xx");

    EXPECT_EQ(ApplicationLanguage::Text_label_shop, "Shop");
    EXPECT_EQ(services.prefs.getString("PlayerLanguage", ""), "en");
}

TEST_F(ApplicationLanguageTest, KeepsWhatThePackageAnswersForAMissingText) {
    ApplicationLanguage language{folder.path()};
    language.StartUp();
    language.ChangeLanguage("fr");

    // A missing text answers with its own key. It does not borrow from English, where this vehicle
    // is "Moped", so gaps in a translation stay visible on screen.
    EXPECT_EQ(ApplicationLanguage::GetItemName(2), "Text_label_item_name_2");
    EXPECT_EQ(ApplicationLanguage::Text_label_buy, "Text_label_buy");
}

TEST_F(ApplicationLanguageTest, ReportsTheSupportedLanguages) {
    ApplicationLanguage language{folder.path()};
    language.StartUp();

    // One language for each package the fixture wrote; the check on the codes below also fixes
    // their order.
    EXPECT_EQ(language.GetSizeLanguage(), 2);
    std::vector<std::string> codes;
    for (const auto& supported : language.GetSupportLanguage()) codes.push_back(supported.languageCode);
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "fr"}));
}

struct ItemNameCase {
    int level;
    const char* want;
    bool logged;
};

// Levels 1 and 30 are the ends of the valid range, and 0 and 31 the first values outside it. A
// level outside gives an empty name and a log line naming the level.
const ItemNameCase kItemNames[] = {
    {1, "Scooter", false}, {2, "Moped", false}, {30, "Road Train", false},
    {0, "", true},         {31, "", true},      {-1, "", true},
};

TEST_F(ApplicationLanguageTest, ItemNamesExistForLevelsOneToThirtyOnly) {
    ApplicationLanguage language{folder.path()};
    language.StartUp();
    // The family has its full 30 places although the English package names just three vehicles, so
    // its length does not depend on how many texts exist.
    ASSERT_EQ(ApplicationLanguage::Text_label_item_name.size(), 30u);

    for (const auto& c : kItemNames) {
        SCOPED_TRACE(c.level);
        // Lines from an earlier case would otherwise satisfy or spoil this one, since the log is
        // searched for a piece of text and not for a new entry.
        log.lines.clear();
        EXPECT_EQ(ApplicationLanguage::GetItemName(c.level), c.want);
        EXPECT_EQ(log.contains("no item name for level " + std::to_string(c.level)), c.logged);
    }
}

TEST_F(ApplicationLanguageTest, FamiliesHoldTheirLayoutLengthNumberedFromOne) {
    ApplicationLanguage language{folder.path()};
    // English has three tips, so a length of 2 cuts off "Upgrade". A length of 0 and a negative
    // one both give an empty family, although a first title and description exist.
    language.size_tips_game = 2;
    language.size_title_notification = 0;
    language.size_description_notification = -3;
    language.StartUp();

    EXPECT_EQ(ApplicationLanguage::Text_tips_game, (std::vector<std::string>{"Merge", "Defend"}));
    EXPECT_TRUE(ApplicationLanguage::Text_title_notification.empty());
    EXPECT_TRUE(ApplicationLanguage::Text_description_notification.empty());
}

TEST_F(ApplicationLanguageTest, RandomGettersAnswerEmptyForAnEmptyFamily) {
    ApplicationLanguage language{folder.path()};
    language.size_tips_game = 0;
    language.size_title_notification = 0;
    language.size_description_notification = 0;
    language.StartUp();

    // An empty family has no element to pick, so the getters must answer an empty text before
    // using a random index.
    platform::Random reminders{3};
    EXPECT_EQ(ApplicationLanguage::GetRandomTipsGame(), "");
    EXPECT_EQ(ApplicationLanguage::GetRandomTitleNotification(reminders), "");
    EXPECT_EQ(ApplicationLanguage::GetRandomDescriptionNotification(reminders), "");
}

TEST_F(ApplicationLanguageTest, RandomGettersReachEveryElementOfTheFamily) {
    ApplicationLanguage language{folder.path()};
    language.size_tips_game = 3;
    language.size_title_notification = 1;
    language.size_description_notification = 1;
    language.StartUp();

    std::set<std::string> tips;
    // If the three tips are equally likely, the chance that 200 draws miss a given one is
    // (2/3)^200, far too small to make the test flicker.
    for (int draw = 0; draw < 200; ++draw) tips.insert(ApplicationLanguage::GetRandomTipsGame());
    EXPECT_EQ(tips, (std::set<std::string>{"Merge", "Defend", "Upgrade"}));

    // The reminders draw from their own stream only: the game's next draw is the one it would have been.
    platform::Random reminders{3};
    // The copy has the same state as the game's generator. If either reminder getter drew from the
    // game's stream, the two next values would come from different positions and the last check
    // could tell. With one text in each family the picks themselves are certain.
    platform::Random gameCopy = services.random;
    EXPECT_EQ(ApplicationLanguage::GetRandomTitleNotification(reminders), "Come back");
    EXPECT_EQ(ApplicationLanguage::GetRandomDescriptionNotification(reminders), "Coins are waiting");
    EXPECT_EQ(services.random.next(), gameCopy.next());
}

}  // namespace
}  // namespace convoy
