// TempFolder: a fresh empty folder for one test (a data folder, say),
// removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>

namespace test {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // The whole text of a file in the folder ("" when it is missing).
    std::string Read(const std::string& name) const;
    // Writes a file in the folder (name may hold subfolders, made as needed).
    void Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

}  // namespace test
