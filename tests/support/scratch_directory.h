// Test helper: a directory of one test's own, so that tests that run at the
// same time from one working directory (ctest -j starts every test of a
// binary in the binary's folder) never share a file.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
    // Writes content byte for byte into a file of this directory; returns
    // the file's path.
    std::string Write(const std::string& name, const std::string& content) const {
        const std::string file = path_ + "/" + name;
        std::ofstream out(file, std::ios::binary);
        out << content;
        return file;
    }
    void Keep() {
        keep_ = true;
    }

  private:
    std::string path_;
    bool keep_ = false;
};

// A fresh ScratchDirectory made the working directory for the life of this
// object: the working directory is set back, and then the directory removed,
// at the end of its scope. Throws when the directory could not be made or
// entered, so that no test runs in the shared working directory instead.
class ScratchWorkingDirectory {
  public:
    explicit ScratchWorkingDirectory(const std::string& prefix) : dir_(prefix) {
        std::filesystem::current_path(dir_.path());
    }
    ~ScratchWorkingDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(before_, ignored);
    }
    ScratchWorkingDirectory(const ScratchWorkingDirectory&) = delete;
    ScratchWorkingDirectory& operator=(const ScratchWorkingDirectory&) = delete;

  private:
    std::filesystem::path before_ = std::filesystem::current_path();
    ScratchDirectory dir_;
};
