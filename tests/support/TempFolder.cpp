/*
 * Gives each TempFolder object its own folder, named by process id plus a counter so that test
 * programs running side by side do not share one.
 */
#include "support/TempFolder.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace test {

TempFolder::TempFolder() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("carmakeover-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // An earlier process with the same id may have left a folder of this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // A test may have made the folder read-only, which would block the removal.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void TempFolder::Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes as this statement ends, so the text can be read back on return.
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace test
