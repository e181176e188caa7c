#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace convoy::testing {

// A fresh directory for one test, removed with everything in it afterwards.
class TempDir {
  public:
    TempDir() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "convoy-";
        name += test != nullptr ? std::string(test->test_suite_name()) + "-" + test->name() : "test";
        name += "-" + std::to_string(::getpid());  // builds may run their tests side by side
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path write(std::string_view file_name, std::string_view content) const {
        const auto file = path_ / file_name;
        std::ofstream(file) << content;
        return file;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace convoy::testing
