/*
 * Plays the first tutorial lesson through the headless driver and reads the result from the JSON
 * it prints. Dumps runs a script on an empty in-memory store and keeps the printed game states.
 * One test checks the coin top-up at the lesson's start; the other plays the lesson to its end
 * under a German locale and checks the language. ScopedLocale changes the environment of the whole
 * process, so it must outlive the runs that depend on it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/data_table.h"
#include "driver/headless_driver.h"

namespace convoy::driver {
namespace {

// The locale of the process for one test, put back afterwards.
class ScopedLocale {
  public:
    explicit ScopedLocale(const char* locale) {
        // Copied into a string before setenv runs, since that call may invalidate the pointer from
        // getenv.
        if (const char* before = std::getenv("LC_ALL")) before_ = before;
        setenv("LC_ALL", locale, 1);
    }
    ~ScopedLocale() {
        if (before_) {
            setenv("LC_ALL", before_->c_str(), 1);
        } else {
            // A variable that was not set is removed again; setting it to an empty text would
            // leave a different environment.
            unsetenv("LC_ALL");
        }
    }
    // A copy would restore the variable a second time, at the end of its own life.
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

  private:
    std::optional<std::string> before_;
};

// The dumps a script prints on a fresh profile.
std::vector<nlohmann::json> Dumps(const std::string& script) {
    std::ostringstream out;
    std::ostringstream errors;
    HeadlessDriver driver([] { return std::make_unique<platform::MemoryPreferenceStore>(); }, 1,
                          platform::UtcTime{}, out, errors);
    std::istringstream lines(script);
    EXPECT_EQ(driver.run(lines), 0) << errors.str();
    std::istringstream printed(out.str());
    std::vector<nlohmann::json> dumps;
    for (std::string line; std::getline(printed, line);) {
        auto json = nlohmann::json::parse(line);
        // The answers to "prefs get" are JSON lines too, but have no "tutorial" key, so they do
        // not count as dumps.
        if (json.contains("tutorial")) dumps.push_back(std::move(json));
    }
    return dumps;
}

// The language of the last dump after the whole first lesson, played as its scenario plays it.
std::string LanguageAfterFirstLesson(const std::string& before) {
    std::ifstream file(DataDirectory() / ".." / "tests" / "scenarios" / "tutorial_first_session.script");
    std::stringstream script;
    // The caller's preferences go ahead of the scenario, so they are stored before its first
    // command runs.
    script << before << file.rdbuf();
    const auto dumps = Dumps(script.str());
    // Calling back() on an empty list is undefined; the empty language returned instead fails the
    // caller's comparison.
    if (dumps.empty()) return {};
    EXPECT_EQ(dumps.back()["tutorial"]["lesson"], "none");
    return dumps.back()["language"].get<std::string>();
}

TEST(TutorialTopUp, TheFirstLessonTopsTheCoinsUpToAThousandOnce) {
    struct Case {
        std::string prefs;
        double coins;
        const char* why;
    };
    const Case cases[] = {
        {"prefs set PlayerCoins text 250\n", 1000.0, "a new player with little gets exactly 1000"},
        {"prefs set PlayerCoins text 5000\n", 5000.0, "a player with more keeps it"},
        {"prefs set PlayerCoins text 2\nprefs set PlayerCoinsUnit int 1\n", 2.0,
         "2000 is more, in a higher unit"},
        {"prefs set PlayerCoins text 250\nprefs set TutorialTopUps int 1\n", 250.0,
         "a lesson run again after a kill does not pay again"},
    };
    for (const Case& test : cases) {
        const auto dumps = Dumps(test.prefs + "start\nadvance 1\ndump\nprefs get TutorialTopUps\n");
        ASSERT_EQ(dumps.size(), 1U) << test.why;
        // Coins are dumped as value and unit, and just the value is compared: 2000 coins stored as
        // 2 in unit 1 read as 2.0.
        EXPECT_DOUBLE_EQ(dumps[0]["player"]["coins"][0].get<double>(), test.coins) << test.why;
        EXPECT_EQ(dumps[0]["tutorial"]["lesson"], "how_to_play_game") << test.why;
    }
}

TEST(TutorialLanguage, TheEndOfTheFirstLessonFollowsTheDesktopUnlessThePlayerChose) {
    const ScopedLocale german("de_DE.UTF-8");
    EXPECT_EQ(LanguageAfterFirstLesson(""), "de");
    // The locale is still German here, so "en" can come only from the player's stored choice.
    EXPECT_EQ(LanguageAfterFirstLesson("prefs set PlayerLanguage text en\n"), "en");
}

}  // namespace
}  // namespace convoy::driver
