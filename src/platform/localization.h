#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace convoy::platform {

// A language file that cannot be used: the message names the file and the field.
class LanguageFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct SupportedLanguage {
    std::string languageCode;  // "en"
    std::string displayName;   // "English", as the picker shows it
};

// The texts of every language the game ships, one file per language in one folder. A language file is
// one JSON object:
//
//   {
//     "code": "en",                              the language code, unique across the folder
//     "name": "English",                         the display name
//     "texts": { "Text_label_shop": "Shop" }     key -> text; every value is text
//   }
//
// The fallback language comes first, then the others in file-name order. The fallback is the language
// whose code the owner names, or the first file when no file declares that code.
class Localization {
  public:
    using ChangeHandler = std::function<void()>;

    explicit Localization(std::filesystem::path folder, std::string fallbackCode = {});

    // Reads every *.json file of the folder, replacing what was loaded before. Throws LanguageFileError
    // for a folder without language files or a file that breaks the format above.
    void loadLanguages();

    // Switches to the language of the code, or to the first language (with a log line) for a code no file
    // declares, then raises the change event; also when the language stays the same.
    void setLanguage(std::string_view languageCode);

    // The text of the key in the current language; the key itself, logged once, when the language lacks it.
    std::string getText(std::string_view key) const;
    bool hasText(std::string_view key) const;

    int languageCount() const { return static_cast<int>(languages_.size()); }
    std::vector<SupportedLanguage> supportedLanguages() const;
    // Empty until languages are loaded.
    std::string_view currentLanguageCode() const;

    // The handler runs after every switch. The token removes it again.
    int subscribeLanguageChanged(ChangeHandler handler);
    void unsubscribeLanguageChanged(int token);

  private:
    struct Language {
        SupportedLanguage info;
        std::map<std::string, std::string, std::less<>> texts;
    };

    static Language readLanguageFile(const std::filesystem::path& file);

    std::filesystem::path folder_;
    std::string fallbackCode_;
    std::vector<Language> languages_;
    std::size_t current_ = 0;
    std::vector<std::pair<int, ChangeHandler>> handlers_;
    int nextToken_ = 1;
    // Keys already reported missing, per language code, so a screen re-rendering every frame logs once.
    mutable std::set<std::pair<std::string, std::string>> reportedMissing_;
};

}  // namespace convoy::platform
