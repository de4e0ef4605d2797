/*
 * Reads a whole script from a stream into a list of commands, or stops at the first line it cannot
 * accept. Each line passes through ReadLine, Tokenize and ParseCommand in turn, and ParseScript
 * adds the line number to any message they cause. LineParser is the cursor that ParseCommand moves
 * over the words, so the order of its calls is the grammar of a command. References are only
 * stored as text here, not looked up.
 */
#include "app/script/Script.h"

#include "platform/base/CharConv.h"
#include "platform/drawing/ShownText.h"

#include <cmath>

namespace app {

namespace {

// Splits a line into words; a "quoted string" is one word (kept with its quotes).
bool Tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // The test is made only where a word would start, so "#" inside a word such as "a#b" is
        // kept as part of it.
        if (line[i] == '#') break;
        if (line[i] == '"') {
            // The opening quote stays in the word so that ParseArg can tell the string "12" from
            // the integer 12.
            std::string word = "\"";
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // A backslash takes the next character as it stands, so \" gives a quote and \n
                // gives the letter n. One at the very end of the line is kept as a plain
                // character, and the string is then reported as not closed.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    word += line[i + 1];
                    i += 2;
                    continue;
                }
                if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                word += line[i++];
            }
            if (!closed) {
                error = "a quoted string is not closed";
                return false;
            }
            out.push_back(word + "\"");
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        out.push_back(line.substr(i, end - i));
        i = end;
    }
    return true;
}

// Within +-kMaxScriptNumber: read as double, so nothing overflows a float.
bool ToFloat(const std::string& s, float& out) {
    double d = 0.0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, d);
    // from_chars also reads "inf" and "nan", and a NaN would pass the size comparison, so isfinite
    // is needed beside the cap.
    if (ec != std::errc() || ptr != end || !std::isfinite(d) || std::abs(d) > kMaxScriptNumber) return false;
    out = static_cast<float>(d);
    return true;
}

// Has no range of its own beyond being finite; Seconds applies the limits. OUT may be changed even
// when this returns false.
bool ToDouble(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The whole word must be used: "3.5" stops at the dot and fails, which lets ParseArg go on to try
// it as a float.
bool ToInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Walks the words of one line from left to right. Each successful read moves the cursor past what
// it took, and whatever is left at the end shows up through done().
class LineParser {
public:
    explicit LineParser(std::vector<std::string> words) : words_(std::move(words)) {}
    bool done() const { return at_ >= words_.size(); }
    bool Word(std::string& out) {
        if (done()) return false;
        out = words_[at_++];
        return true;
    }
    bool Point(app::Point& p) {
        if (done()) return false;
        // A reference takes one word and coordinates take two, so "drag @Tool 3 4 1.5" reads as
        // @Tool, the point 3, 4 and then 1.5 seconds. A lone "@" names nothing and fails below as
        // a number.
        if (words_[at_].size() > 1 && words_[at_][0] == '@') {
            p.ref = words_[at_++].substr(1);
            return true;
        }
        if (at_ + 1 >= words_.size()) return false;
        if (!ToFloat(words_[at_], p.x) || !ToFloat(words_[at_ + 1], p.y)) return false;
        at_ += 2;
        return true;
    }
    // 0 to kMaxScriptSeconds.
    bool Seconds(double& s) {
        std::string w;
        return Word(w) && ToDouble(w, s) && s >= 0.0 && s <= kMaxScriptSeconds;
    }

private:
    std::vector<std::string> words_;
    std::size_t at_ = 0;
};

// The order of the tests decides the type. Integers come before floats, so "2" is an Int, while
// "2.0" and "1e3" are Floats. An integer above the float cap, such as 2000000, is still accepted
// as an Int.
bool ParseArg(const std::string& w, PressArg& arg) {
    using K = PressArg::Kind;
    if (w == "true" || w == "false") {
        arg.kind = K::Bool;
        arg.b = w == "true";
    } else if (w.size() >= 2 && w.front() == '"') {
        arg.kind = K::String;
        // Tokenize passes on only closed strings, so the last character is the closing quote; ""
        // gives an empty text.
        arg.text = w.substr(1, w.size() - 2);
    } else if (w.size() > 1 && w[0] == '@') {
        arg.kind = K::Object;
        arg.text = w.substr(1);
    } else if (ToInt(w, arg.i)) {
        arg.kind = K::Int;
    } else if (ToFloat(w, arg.f)) {
        arg.kind = K::Float;
    } else {
        return false;
    }
    return true;
}

// One command from its words; an error message when the line is not one.
std::string ParseCommand(const std::vector<std::string>& words, Command& c) {
    using K = Command::Kind;
    // ParseScript skips lines without words, so there is a verb to read here.
    LineParser p(words);
    std::string verb;
    p.Word(verb);
    const std::string usage = "usage: ";
    const std::string seconds = "SECONDS (0 to 86400)";
    const std::string point = " (X and Y from -1000000 to 1000000)";
    if (verb == "wait") {
        c.kind = K::Wait;
        if (!p.Seconds(c.seconds)) return usage + "wait " + seconds;
    } else if (verb == "frames") {
        c.kind = K::Frames;
        std::string w;
        // ToInt accepts a minus sign, so "-1" gets as far as the range check and is refused there.
        if (!p.Word(w) || !ToInt(w, c.frames) || c.frames < 0 || c.frames > kMaxScriptFrames) {
            return usage + "frames N (0 to 100000000)";
        }
    } else if (verb == "down" || verb == "move") {
        c.kind = verb == "down" ? K::Down : K::Move;
        if (!p.Point(c.from)) return usage + verb + " X Y | " + verb + " @REF" + point;
    } else if (verb == "up") {
        c.kind = K::Up;
    } else if (verb == "tap") {
        c.kind = K::Tap;
        if (!p.Point(c.from)) return usage + "tap X Y | tap @REF" + point;
    } else if (verb == "drag") {
        c.kind = K::Drag;
        // The calls must stay in this order, as each starts at the word where the one before it
        // stopped.
        if (!p.Point(c.from) || !p.Point(c.to) || !p.Seconds(c.seconds)) return usage + "drag P1 P2 " + seconds + point;
    } else if (verb == "hold") {
        c.kind = K::Hold;
        if (!p.Seconds(c.seconds)) return usage + "hold " + seconds;
    } else if (verb == "back") {
        c.kind = K::Back;
    } else if (verb == "click") {
        c.kind = K::Click;
        if (!p.Word(c.name)) return usage + "click NAME";
    } else if (verb == "press") {
        c.kind = K::Press;
        // Both sides of the dot must have text: "Door." and ".Open" are refused, "Door.Open"
        // passes.
        if (!p.Word(c.name) || c.name.find('.') == std::string::npos || c.name.front() == '.' ||
            c.name.back() == '.') {
            return usage + "press Class.operation [ARG]";
        }
        std::string w;
        // With no word left the argument stays at Kind::None, which means a press without one.
        if (p.Word(w) && !ParseArg(w, c.arg)) {
            return "press: the argument " + engine::ShownText(w) +
                   " is not an integer, a float (-1000000 to 1000000), true/false, a \"string\" or @REF";
        }
    } else if (verb == "set") {
        c.kind = K::Set;
        std::string what, value;
        // The results need no check: a missing word leaves its string empty, and the test below
        // refuses that wherever a word is required.
        p.Word(what);
        p.Word(value);
        const bool network = what == "online" || what == "offline";
        const bool ads = what == "ads" && (value == "fill" || value == "nofill");
        if (!(network && value.empty()) && !ads) return usage + "set online | set offline | set ads fill | set ads nofill";
        c.name = what;
        if (network) {
            c.value = what;
            return p.done() ? "" : usage + "set online | set offline";
        }
        c.value = value;
    } else if (verb == "dump") {
        c.kind = K::Dump;
        if (!p.Word(c.name)) return usage + "dump REF";
    } else if (verb == "screenshot") {
        c.kind = K::Screenshot;
        if (!p.Word(c.name)) return usage + "screenshot FILE";
    } else if (verb == "until") {
        c.kind = K::Until;
        // The default goes in first and is replaced only if another word follows: "until Car"
        // waits up to 60 seconds, "until Car 5" up to 5.
        c.seconds = kUntilSeconds;
        if (!p.Word(c.name) || (!p.done() && !p.Seconds(c.seconds))) return usage + "until REF [" + seconds + "]";
    } else if (verb == "quit") {
        c.kind = K::Quit;
    } else {
        return "unknown command " + engine::ShownText(verb);
    }
    // Catches leftovers for the verbs that reach this point, so "up now" is an error and the extra
    // word is not silently dropped.
    if (!p.done()) return "too many words for " + verb;
    return "";
}

}  // namespace

namespace {

// One line without its end; false at the end of the input. A line longer
// than the cap stops there (`tooLong`), so a huge line is never held whole.
// BYTES counts what was read, line ends included.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong, std::size_t& bytes) {
    line.clear();
    tooLong = false;
    std::streambuf* buffer = in.rdbuf();
    bool any = false;
    // CH stays an int until the end test, so a byte of value 255 is not mistaken for the end of
    // the input.
    for (int ch = buffer->sbumpc(); ch != std::char_traits<char>::eof(); ch = buffer->sbumpc()) {
        any = true;
        ++bytes;
        if (ch == '\n') return true;
        // Exactly 4096 characters followed by a line end still pass. On one more, the rest of the
        // line is left unread, so the caller must stop and not ask for the next line.
        if (line.size() >= kMaxScriptLineLength) {
            tooLong = true;
            return true;
        }
        line.push_back(static_cast<char>(ch));
    }
    in.setstate(std::ios::eofbit);
    // A last line without a line end is still handed over, and the next call returns false.
    return any;
}

}  // namespace

ParsedScript ParseScript(std::istream& in) {
    ParsedScript out;
    std::string line;
    std::vector<std::string> words;
    bool tooLong = false;
    std::size_t bytes = 0;
    // BYTES adds up over all the lines, and NUMBER counts blank and comment lines too, so messages
    // match the line seen in an editor. A stream without a buffer gives an empty script and no
    // error.
    for (int number = 1; in.rdbuf() != nullptr && ReadLine(in, line, tooLong, bytes); ++number) {
        // The whole script is held before it runs: past these it is a file that is no script.
        if (number > kMaxScriptLines || bytes > kMaxScriptBytes) {
            out.commands.clear();
            out.error = "the script is longer than " + std::to_string(kMaxScriptLines) + " lines or 1 MiB (" +
                        std::to_string(kMaxScriptBytes) + " bytes); it is not run";
            return out;
        }
        if (tooLong) {
            out.error = "script line " + std::to_string(number) + ": longer than " +
                        std::to_string(kMaxScriptLineLength) + " characters";
            return out;
        }
        std::string error;
        if (!Tokenize(line, words, error)) {
            // Commands from earlier lines stay in the result here, unlike at the size caps, so a
            // caller must look at error before running any.
            out.error = "script line " + std::to_string(number) + ": " + error;
            return out;
        }
        if (words.empty()) continue;
        // A new Command for each line keeps one line's points, name or argument from leaking into
        // the next.
        Command c;
        c.line = number;
        error = ParseCommand(words, c);
        if (!error.empty()) {
            out.error = "script line " + std::to_string(number) + ": " + error;
            return out;
        }
        out.commands.push_back(std::move(c));
    }
    return out;
}

}  // namespace app
