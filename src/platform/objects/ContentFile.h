// ContentFile: reads one JSON file of the game's content (a scene, a
// template, an animation, the build list) without trusting it. Every way a
// file can be wrong ends in a short reason, never an exception: a folder or
// a device where a file should be, a file larger than kMaxBytes, text that
// is not JSON, brackets nested deeper than kMaxDepth (counted before the
// parser builds anything, so nothing recursive ever sees a deeper tree).
//   nlohmann::json doc;
//   std::string why;
//   if (!ContentFile::Read(path, doc, why)) Log::Error(file + ": " + why);
// Numbers inside content are checked where they are read (FieldCodec's
// ContentNumber): finite and within kMaxContentNumber.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class ContentFile {
public:
    // The largest content file read (bytes); the game's largest is under 40 KiB.
    static constexpr std::uintmax_t kMaxBytes = 4u * 1024u * 1024u;
    // The deepest nesting of JSON brackets ([ and {) accepted in a file.
    static constexpr int kMaxDepth = 256;
    // A field at the top of a generated file naming what writes it; every
    // loader ignores it.
    static constexpr const char* kGeneratedBy = "_generatedBy";

    // Reads and parses a file; false with the reason in `error` (no file name).
    static bool Read(const std::filesystem::path& path, nlohmann::json& out, std::string& error);
    // Parses text already in memory (same checks, same reasons).
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error);
    // The deepest bracket nesting of JSON text, strings skipped; stops
    // counting (and returns) as soon as `limit` is passed.
    static int NestingDepth(std::string_view text, int limit);
};

}  // namespace engine
