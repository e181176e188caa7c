#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/application_language_texts.h"
#include "core/language_enums.h"
#include "core/singleton.h"
#include "platform/localization.h"
#include "platform/random.h"

namespace convoy {

// The game's text table: every screen reads its labels from these fields instead of asking for keys.
// The table is filled from the current language on every change of language, after which
// ActionID::RefreshLanguage tells the screens to re-render. The scene's one ApplicationLanguage starts up
// when it wakes.
class ApplicationLanguage : public Singleton<ApplicationLanguage> {
  public:
#define CONVOY_DECLARE_TEXT(name) static inline std::string name;
    CONVOY_SINGLE_TEXTS(CONVOY_DECLARE_TEXT)
#undef CONVOY_DECLARE_TEXT

    // Numbered families: element k holds the key numbered k + 1 ("Text_tips_game_1" is element 0).
    static inline std::vector<std::string> Text_label_item_name;  // one name per vehicle level 1 to 30
    static inline std::vector<std::string> Text_title_notification;
    static inline std::vector<std::string> Text_description_notification;
    static inline std::vector<std::string> Text_tips_game;

    struct SingleText {
        std::string_view key;
        std::string* field;
    };
    // Every single text with the field that holds it, in declaration order.
    static std::span<const SingleText> SingleTexts();

    struct TextFamily {
        std::string_view keyPrefix;  // "Text_tips_game_"; the number follows
        std::vector<std::string>* field;
        int size;
    };
    // The four families with the lengths they are filled to.
    std::vector<TextFamily> TextFamilies() const;
    static std::string FamilyKey(std::string_view keyPrefix, int number);

    static constexpr int kItemNameCount = 30;

    platform::Localization share_instance;
    int size_text_talk_slogan = 0;  // kept for the layout; no slogans are shown
    int size_title_notification = 5;
    int size_tips_game = 8;
    int size_description_notification = 5;

    explicit ApplicationLanguage(std::filesystem::path languageFolder = DefaultLanguageFolder());
    ApplicationLanguage(const ApplicationLanguage&) = delete;
    ApplicationLanguage& operator=(const ApplicationLanguage&) = delete;

    // lang/ under the game's data folder.
    static std::filesystem::path DefaultLanguageFolder();

    // Loads the languages, follows the package's switches and switches to the player's language.
    // Waking runs it; a test may call it on an instance outside any scene.
    void StartUp();

    // Switches the package, then saves the language it switched to as the player's language.
    void ChangeLanguage(std::string_view language_Code);
    void ChangeLanguage(LanguageId id);

    int GetSizeLanguage() const;
    std::vector<platform::SupportedLanguage> GetSupportLanguage() const;

    // The vehicle name of a level 1 to 30; empty, with a log line, for any other level.
    static std::string GetItemName(int level);
    // A uniformly drawn element of the family, or empty when the family is. The tips draw from the game's
    // random source; the reminders from the stream they are given, so leaving the game changes no later draw.
    static std::string GetRandomTipsGame();
    static std::string GetRandomTitleNotification(platform::Random& dice);
    static std::string GetRandomDescriptionNotification(platform::Random& dice);

    // Refills every field from the current language, then posts ActionID::RefreshLanguage.
    void LoadLanguage();

  protected:
    void awake() override;

  private:
    void OnChangeLanguage();

    int changeToken_ = 0;
};

}  // namespace convoy
