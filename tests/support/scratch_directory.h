// Test helper: a directory of one test's own, so that tests that run at the
// same time from one working directory (ctest -j starts every test of a
// binary in the binary's folder) never share a file.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// A fresh directory "<prefix>-XXXXXX" (a unique name) in the working
// directory, removed with everything in it at the end of its scope unless
// Keep() was called (to leave the files of a failed test for a look). path()
// is empty when the directory could not be made.
class ScratchDirectory {
  public:
    explicit ScratchDirectory(const std::string& prefix) {
        std::string pattern = prefix + "-XXXXXX";
        if (mkdtemp(&pattern[0]) != nullptr) {
            path_ = pattern;
        }
    }
    ~ScratchDirectory() {
        if (!path_.empty() && !keep_) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // The directory's path relative to the working directory.
    const std::string& path() const {
        return path_;
    }
    void Keep() {
        keep_ = true;
    }

  private:
    std::string path_;
    bool keep_ = false;
};
