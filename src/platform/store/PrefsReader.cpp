/*
 * Turns the text of a prefs file, one JSON object, into whole numbers by key, and sets aside the
 * entries that cannot be used. One cursor runs through the text: Read walks the top-level entries,
 * ReadEntry judges each value, and SkipValue steps over nested ones. Broken syntax gives an error
 * and no entries at all. A well-formed value of the wrong kind, or a key that is not valid text,
 * is noted for that entry alone and reading goes on. So ReadEntry, ReadNumber and ReadString
 * return false only for broken syntax.
 */
#include "platform/store/PrefsReader.h"

#include "platform/drawing/ShownText.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// A number as it stood in the file, cut for an error line.
std::string ShownNumber(std::string_view text) {
    // A number of 50 digits is shown as its first 37 and three dots, 40 characters in all.
    if (text.size() > 40) return std::string(text.substr(0, 37)) + "...";
    return std::string(text);
}

// Splits a code point into six-bit groups behind a lead byte: U+20AC becomes E2 82 AC. It does not
// check for surrogates or values past U+10FFFF; ReadEscape rules both out before calling.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A string of the file: its text, as far as it could be read, and whether
// all of it is valid text.
struct Text {
    std::string text;
    bool valid = true;
};

// The reader proper: a cursor over the file's text.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    PrefsReading Read() {
        PrefsReading out;
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;  // a byte-order mark, as JSON readers allow
        SkipSpace();
        if (Peek() != '{') {
            // The whole text is stepped over only to choose the message: "[1, 2]" is JSON but no
            // object, while "[1, 2" or an empty text is not JSON.
            const bool json = SkipValue() && AtEnd();
            out.error = json ? "it is not a JSON object" : "it is not JSON";
            return out;
        }
        ++at_;
        SkipSpace();
        // The empty object is handled before the loop, because inside it a key must follow. That
        // is also what rejects a comma before the closing brace.
        if (Peek() == '}') {
            ++at_;
            if (!AtEnd()) out.error = "it is not JSON";
            return out;
        }
        for (;;) {
            SkipSpace();
            Text key;
            if (Peek() != '"' || !ReadString(key)) return NotJson();
            SkipSpace();
            if (Peek() != ':') return NotJson();
            ++at_;
            SkipSpace();
            if (!ReadEntry(key, out)) return NotJson();
            SkipSpace();
            if (Peek() == ',') {
                ++at_;
                continue;
            }
            if (Peek() != '}') return NotJson();
            ++at_;
            break;
        }
        if (!AtEnd()) return NotJson();
        return out;
    }

private:
    static constexpr int kEnd = -1;

    // The cast keeps a byte of 0xFF at 255; as a signed char it could be -1 and pass for kEnd.
    int Peek() const { return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : kEnd; }
    void SkipSpace() {
        while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r') ++at_;
    }
    bool AtEnd() {
        SkipSpace();
        return at_ == text_.size();
    }
    // Builds a fresh result, so entries read before the fault are dropped: a file cut off after
    // its third entry gives none of them.
    static PrefsReading NotJson() {
        PrefsReading none;
        none.error = "it is not JSON";
        return none;
    }

    // One top-level entry's value, kept in OUT as good or bad.
    bool ReadEntry(const Text& key, PrefsReading& out) {
        std::string why;  // empty: a good value
        int value = 0;
        const int c = Peek();
        if (c == '"') {
            Text text;
            if (!ReadString(text)) return false;
            // Digits in quotes are refused as well: "5" is a string, not a number.
            why = "is not a whole number (" + ShownText(text.text) + ")";
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            if (!ReadNumber(value, why)) return false;
        } else {
            const std::size_t from = at_;
            if (!SkipValue()) return false;
            const char first = text_[from];
            why = std::string("is not a whole number (") +
                  (first == '{' ? "an object" : first == '[' ? "a list" : std::string(text_.substr(from, at_ - from))) +
                  ")";
        }
        // Tested only after the value has been read, so the cursor is past the entry and the next
        // one can follow.
        if (!key.valid) {
            // No good entry can ever stand for this key.
            out.badKeys.push_back("the key " + ShownText(key.text) + " is not valid text");
            return true;
        }
        // The last of several equal keys wins, good or bad. Erasing from the other map keeps a key
        // out of both: "a" given as 1 and then as true ends up only in badByKey.
        if (why.empty()) {
            out.badByKey.erase(key.text);
            out.values[key.text] = value;
        } else {
            out.values.erase(key.text);
            out.badByKey[key.text] = "the value of " + ShownText(key.text) + " " + why;
        }
        return true;
    }

    // A JSON number: VALUE when it is an int, else WHY says what it is.
    bool ReadNumber(int& value, std::string& why) {
        const std::size_t from = at_;
        if (Peek() == '-') ++at_;
        // A leading zero stands alone. For 007 the cursor stops at the second 0, where the caller
        // finds neither a comma nor a closing bracket and rejects the text.
        if (Peek() == '0') {
            ++at_;
        } else if (Peek() >= '1' && Peek() <= '9') {
            while (Peek() >= '0' && Peek() <= '9') ++at_;
        } else {
            return false;
        }
        // The way a number is written decides, not its worth: 1.0 and 1e3 are both refused as
        // whole numbers.
        bool whole = true;
        if (Peek() == '.') {
            whole = false;
            ++at_;
            if (!SkipDigits()) return false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            whole = false;
            ++at_;
            if (Peek() == '+' || Peek() == '-') ++at_;
            if (!SkipDigits()) return false;
        }
        const std::string_view raw = text_.substr(from, at_ - from);
        if (!whole) {
            why = "is not a whole number (" + ShownNumber(raw) + ")";
            return true;
        }
        // The syntax is already checked, so what fails here is a number outside the range of int,
        // such as 99999999999. It is a bad value, not broken JSON, hence still true.
        const auto [end, error] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
        if (error != std::errc{} || end != raw.data() + raw.size()) {
            why = "is not a whole number from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
                  std::to_string(std::numeric_limits<int>::max()) + " (" + ShownNumber(raw) + ")";
        }
        return true;
    }

    // At least one digit is required, so "1." and "1e+" are broken syntax.
    bool SkipDigits() {
        const std::size_t from = at_;
        while (Peek() >= '0' && Peek() <= '9') ++at_;
        return at_ > from;
    }

    // Four hex digits after "\u"; false when they are not.
    bool ReadHex4(std::uint32_t& cp) {
        // The cursor moves only on success. After a bad escape ReadString goes on with those
        // characters as ordinary text, and a closing quote among them still ends the string.
        if (at_ + 4 > text_.size()) return false;
        cp = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text_[at_ + static_cast<std::size_t>(i)];
            const int d = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
            if (d < 0) return false;
            cp = cp * 16 + static_cast<std::uint32_t>(d);
        }
        at_ += 4;
        return true;
    }

    // One escape after the backslash; what cannot be text stays as written
    // and marks the string.
    void ReadEscape(Text& out) {
        // Steps back to the backslash, so that a bad escape can be copied as it was written.
        const std::size_t from = at_ - 1;
        const int c = Peek();
        ++at_;
        const char* simple = nullptr;
        switch (c) {
            case '"': simple = "\""; break;
            case '\\': simple = "\\"; break;
            case '/': simple = "/"; break;
            case 'b': simple = "\b"; break;
            case 'f': simple = "\f"; break;
            case 'n': simple = "\n"; break;
            case 'r': simple = "\r"; break;
            case 't': simple = "\t"; break;
            default: break;
        }
        if (simple != nullptr) {
            out.text += simple;
            return;
        }
        std::uint32_t cp = 0;
        bool good = c == 'u' && ReadHex4(cp);
        if (good && cp >= 0xD800 && cp <= 0xDBFF) {
            // A high surrogate stands only before a low one.
            std::uint32_t low = 0;
            const std::size_t before = at_;
            good = text_.substr(at_, 2) == "\\u" && (at_ += 2, ReadHex4(low)) && low >= 0xDC00 && low <= 0xDFFF;
            // Each half carries ten bits: for D83D and DE00 that is 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            if (good) cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            else at_ = before;
        } else if (good && cp >= 0xDC00 && cp <= 0xDFFF) {
            // A low surrogate with no high one before it is no character.
            good = false;
        }
        if (good) {
            AppendUtf8(out.text, cp);
            return;
        }
        out.valid = false;
        out.text += text_.substr(from, at_ - from);
    }

    // The length of the UTF-8 sequence at the cursor, or 0 when it is none.
    std::size_t Utf8Length() const {
        const auto byte = [&](std::size_t i) {
            // Past the end this gives 0, which is no continuation byte, so a sequence cut off by
            // the end of the text is refused.
            return at_ + i < text_.size() ? static_cast<unsigned char>(text_[at_ + i]) : 0u;
        };
        const unsigned b0 = byte(0);
        const auto cont = [&](std::size_t i) { return (byte(i) & 0xC0u) == 0x80u; };
        // C3 A9 gives 2. Lead bytes C0 and C1 could only start overlong forms; they and stray
        // continuation bytes fall through to 0.
        if (b0 >= 0xC2 && b0 <= 0xDF) return cont(1) ? 2 : 0;
        if (b0 >= 0xE0 && b0 <= 0xEF) {
            const unsigned b1 = byte(1);
            if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 >= 0xA0)) return 0;  // overlong, surrogate
            return cont(1) && cont(2) ? 3 : 0;
        }
        if (b0 >= 0xF0 && b0 <= 0xF4) {
            const unsigned b1 = byte(1);
            if ((b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 >= 0x90)) return 0;  // overlong, past U+10FFFF
            return cont(1) && cont(2) && cont(3) ? 4 : 0;
        }
        return 0;
    }

    // A string, at its opening quote; false when it never closes.
    bool ReadString(Text& out) {
        ++at_;
        for (;;) {
            const int c = Peek();
            // Only a missing closing quote fails. Bad bytes and escapes just clear the valid mark,
            // so they cost one entry and not the whole file.
            if (c == kEnd) return false;
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c == '\\') {
                ++at_;
                if (Peek() == kEnd) return false;
                ReadEscape(out);
            } else if (c < 0x20) {
                out.valid = false;  // a control character must be escaped
                out.text += static_cast<char>(c);
                ++at_;
            } else if (c < 0x80) {
                out.text += static_cast<char>(c);
                ++at_;
            } else if (const std::size_t n = Utf8Length(); n > 0) {
                out.text += text_.substr(at_, n);
                at_ += n;
            } else {
                // Takes a single byte, so that a good character right after it is still
                // recognised.
                out.valid = false;
                out.text += static_cast<char>(c);
                ++at_;
            }
        }
    }

    // Matches only the start of a word; in "trueish" the caller then trips over the "i".
    bool SkipLiteral() {
        for (const std::string_view word : {"true", "false", "null"}) {
            if (text_.substr(at_, word.size()) == word) {
                at_ += word.size();
                return true;
            }
        }
        return false;
    }

    // Reuses the readers for their syntax checks and drops what they find, so a number too large
    // for int passes here.
    bool SkipScalar() {
        const int c = Peek();
        if (c == '"') {
            Text ignored;
            return ReadString(ignored);
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            int value = 0;
            std::string why;
            return ReadNumber(value, why);
        }
        return SkipLiteral();
    }

    // A key and its colon inside a skipped object.
    bool SkipKey() {
        SkipSpace();
        Text ignored;
        if (Peek() != '"' || !ReadString(ignored)) return false;
        SkipSpace();
        if (Peek() != ':') return false;
        ++at_;
        return true;
    }

    // Any JSON value, stepped over by a stack of its open brackets, never by recursion.
    bool SkipValue() {
        // Holds the closing bracket each open container waits for, innermost last. Deep nesting
        // therefore grows this vector and not the call stack.
        std::vector<char> closers;
        for (;;) {
            SkipSpace();
            const int c = Peek();
            if (c == '{' || c == '[') {
                ++at_;
                closers.push_back(c == '{' ? '}' : ']');
                SkipSpace();
                // A container that is not empty goes round again for its first value; an object
                // must first give a key. An empty one counts as a finished value at once.
                if (Peek() != closers.back()) {
                    if (closers.back() == '}' && !SkipKey()) return false;
                    continue;  // its first value
                }
                ++at_;
                closers.pop_back();
            } else if (!SkipScalar()) {
                return false;
            }
            // After a value: its container goes on, or closes.
            for (;;) {
                // Returns before skipping any space, so the text ReadEntry cuts out for its
                // message has no trailing blanks.
                if (closers.empty()) return true;
                SkipSpace();
                if (Peek() == ',') {
                    ++at_;
                    // After a comma in a list the outer loop demands a value, so "[1,]" fails
                    // there.
                    if (closers.back() == '}' && !SkipKey()) return false;
                    break;
                }
                if (Peek() != closers.back()) return false;
                ++at_;
                closers.pop_back();
            }
        }
    }

    std::string_view text_;
    // Never goes past the text's size; the substr calls rely on this, as they throw beyond it.
    std::size_t at_ = 0;
};

}  // namespace

PrefsReading ReadPrefsText(std::string_view text) { return Reader(text).Read(); }

}  // namespace engine
