/*
 * Turns a path or a text into a JSON tree in stages. Read settles what the path is and how large
 * the file is, loads the bytes and hands them to Parse, which checks size and nesting before the
 * JSON library runs. A stage that fails writes its reason to error and returns false, so the later
 * stages do not run.
 */
#include "platform/objects/ContentFile.h"

#include <fstream>
#include <iterator>
#include <new>
#include <system_error>

namespace engine {

int ContentFile::NestingDepth(std::string_view text, int limit) {
    // Counts brackets without matching their kinds; a mismatch is left to the parser. For [{"a":
    // "]"}] the depth goes 1, 2, 1, 0 and the result is 2, since the bracket in quotes is skipped.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;  // the escaped character cannot end the string
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // With limit 256 this returns 257 at the first level too many, so callers compare with
            // >.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

bool ContentFile::Parse(std::string_view text, nlohmann::json& out, std::string& error) {
    if (text.size() > kMaxBytes) {
        error = "larger than " + std::to_string(kMaxBytes / 1024 / 1024) + " MiB";
        return false;
    }
    if (NestingDepth(text, kMaxDepth) > kMaxDepth) {
        error = "nested more than " + std::to_string(kMaxDepth) + " levels deep";
        return false;
    }
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // e.what() carries the line and column: "[json.exception.parse_error.101] parse error at line 3, ..."
        error = std::string("not valid JSON (") + e.what() + ")";
        return false;
    } catch (const std::bad_alloc&) {
        error = "too large to read";
        return false;
    }
    return true;
}

bool ContentFile::Read(const std::filesystem::path& path, nlohmann::json& out, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "cannot open " + path.string();
        return false;
    }
    if (std::filesystem::is_directory(status)) {
        error = path.string() + " is a folder, not a file";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = path.string() + " is not a plain file";
        return false;
    }
    // Asked before the file is opened, so an oversized one is turned down without being loaded.
    // Parse measures the bytes actually read again.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxBytes) {
        error = ec ? "cannot read " + path.string()
                   : "larger than " + std::to_string(kMaxBytes / 1024 / 1024) + " MiB";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return false;
    }
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        error = "cannot read " + path.string();
        return false;
    }
    if (in.bad()) {
        error = "cannot read " + path.string();
        return false;
    }
    return Parse(text, out, error);
}

}  // namespace engine
