/*
 * Reads a whole script into a list of commands before any of them is handed back. Each line is
 * split into words, and a cursor over those words feeds the parser for the command that the first
 * word names. An error travels up as text, empty meaning none, and the outermost function adds the
 * line number and stops there. Words keep their opening quote on the way, because the argument
 * parser tells a string from a number by it.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

// Splits a line into words; a "quoted string" is one word (kept with its quotes).
bool Tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    // The caller uses one vector for every line, so the previous line's words have to go first. A
    // blank or comment line leaves it empty.
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // A comment starts only where a word could start; a # inside a word, as in "@a#b", stays
        // part of it.
        if (line[i] == '#') break;
        if (line[i] == '"') {
            std::string word = "\"";
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // A backslash keeps the next character as it is, so \" does not end the string.
                // There are no special codes: \n gives the letter n.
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
        // A quote in the middle of a word has no special meaning here, so only a quote at the
        // start of a word can hold blanks together.
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        out.push_back(line.substr(i, end - i));
        i = end;
    }
    return true;
}

bool ToFloat(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool ToDouble(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The whole word must be used up: "12.5" stops at the dot and is no integer, which lets ParseArg
// go on to try it as a float.
bool ToInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A cursor over one line's words. The readers return false when the words run out or do not fit,
// and since each takes up where the last one stopped, the order of calls is the grammar of the
// command.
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
        // A point is either one word, "@REF" stored without its @, or two numbers. A lone "@" is
        // not a reference and fails as a number.
        if (words_[at_].size() > 1 && words_[at_][0] == '@') {
            p.ref = words_[at_++].substr(1);
            return true;
        }
        if (at_ + 1 >= words_.size()) return false;
        if (!ToFloat(words_[at_], p.x) || !ToFloat(words_[at_ + 1], p.y)) return false;
        // Moves on only when both numbers were good, so a failed point uses up no words.
        at_ += 2;
        return true;
    }
    bool Seconds(double& s) {
        std::string w;
        return Word(w) && ToDouble(w, s) && s >= 0.0;
    }

private:
    std::vector<std::string> words_;
    std::size_t at_ = 0;
};

// The order of the tests decides the kind. Integer comes before float, so "3" is an Int and "3.0"
// a Float; "3000000000" does not fit a 32-bit int and becomes a Float too. A failed integer try
// may leave a number in arg.i, so only the field that belongs to kind counts.
bool ParseArg(const std::string& w, PressArg& arg) {
    using K = PressArg::Kind;
    if (w == "true" || w == "false") {
        arg.kind = K::Bool;
        arg.b = w == "true";
    } else if (w.size() >= 2 && w.front() == '"') {
        arg.kind = K::String;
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
    // WORDS must not be empty, or the verb would be reported as an unknown empty command;
    // ParseScript skips such lines.
    LineParser p(words);
    std::string verb;
    p.Word(verb);
    const std::string usage = "usage: ";
    if (verb == "wait") {
        c.kind = K::Wait;
        if (!p.Seconds(c.seconds)) return usage + "wait SECONDS";
    } else if (verb == "frames") {
        c.kind = K::Frames;
        std::string w;
        if (!p.Word(w) || !ToInt(w, c.frames) || c.frames < 0) return usage + "frames N";
    } else if (verb == "down" || verb == "move") {
        c.kind = verb == "down" ? K::Down : K::Move;
        if (!p.Point(c.from)) return usage + verb + " X Y | " + verb + " @REF";
    } else if (verb == "up") {
        c.kind = K::Up;
    } else if (verb == "tap") {
        c.kind = K::Tap;
        if (!p.Point(c.from)) return usage + "tap X Y | tap @REF";
    } else if (verb == "drag") {
        c.kind = K::Drag;
        // Reads from left to right and stops at the first failure: "drag @Door 100 200 0.5" gives
        // the reference Door, then the point 100, 200, then half a second.
        if (!p.Point(c.from) || !p.Point(c.to) || !p.Seconds(c.seconds)) return usage + "drag P1 P2 SECONDS";
    } else if (verb == "hold") {
        c.kind = K::Hold;
        if (!p.Seconds(c.seconds)) return usage + "hold SECONDS";
    } else if (verb == "back") {
        c.kind = K::Back;
    } else if (verb == "click") {
        c.kind = K::Click;
        if (!p.Word(c.name)) return usage + "click NAME";
    } else if (verb == "press") {
        c.kind = K::Press;
        // The dot needs text on both sides. The search comes first, so front() and back() are
        // never called on an empty name.
        if (!p.Word(c.name) || c.name.find('.') == std::string::npos || c.name.front() == '.' ||
            c.name.back() == '.') {
            return usage + "press Class.operation [ARG]";
        }
        std::string w;
        // The argument is optional: without one, c.arg keeps its defaults, and only a word that is
        // there but fits no kind is an error.
        if (p.Word(w) && !ParseArg(w, c.arg)) {
            return "press: the argument " + w + " is not an integer, a float, true/false, a \"string\" or @REF";
        }
    } else if (verb == "set") {
        c.kind = K::Set;
        std::string what, value;
        // The results are not checked here, since a missing word leaves its string empty and the
        // tests below tell the cases apart: "set online" needs an empty value, while "set ads"
        // with none is refused.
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
    } else if (verb == "quit") {
        c.kind = K::Quit;
    } else {
        return "unknown command \"" + verb + "\"";
    }
    // Catches words left over after a complete command, such as the 30 in "tap 10 20 30".
    if (!p.done()) return "too many words for " + verb;
    return "";
}

}  // namespace

// Reads up to the end of the stream, so standard input has to be closed before the commands are
// returned. After an error the commands of the earlier lines are still in the result, so the
// caller has to look at the error first.
ParsedScript ParseScript(std::istream& in) {
    ParsedScript out;
    std::string line;
    std::vector<std::string> words;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string error;
        if (!Tokenize(line, words, error)) {
            out.error = "script line " + std::to_string(number) + ": " + error;
            return out;
        }
        if (words.empty()) continue;
        Command c;
        // Counts blank and comment lines as well, so the number matches what an editor shows.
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
