// AtomicFile: replaces a whole file so that a reader (or the next launch
// after a crash) sees either the old contents or the new, never a mix.
// The text goes to a temporary file in the same folder, is flushed to the
// disk, then renamed over the target. The writer holds a lock (flock) on its
// temporary file for as long as it writes: that, not the process id in the
// name, tells a write in progress from a leftover of a killed one.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class AtomicFile {
public:
    // The temporary file a write to TARGET goes through (unique per process,
    // so two launches sharing a folder never write into each other's).
    static std::filesystem::path TempPathFor(const std::filesystem::path& target);
    // Replaces TARGET with TEXT. False, with the reason in ERROR, when it
    // could not; TARGET is then untouched.
    static bool Write(const std::filesystem::path& target, const std::string& text, std::string& error);
    // Removes the temporary files of TARGET that a write killed halfway left
    // behind: every one whose lock nobody holds. A write in progress in a
    // launch running beside this one keeps its file. Returns how many went.
    static int RemoveLeftovers(const std::filesystem::path& target);
};

}  // namespace engine
