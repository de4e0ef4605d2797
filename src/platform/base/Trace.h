// Trace: every observable event of a run as one JSON object per line, for
// tests, quality checks and bug reports. Each line carries the frame, game
// time "t", real time "rt" and a "kind"; the caller adds the rest.
// Callers check Enabled() first so an untraced run builds no JSON.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace engine {

class Trace {
public:
    using Listener = std::function<void(const nlohmann::json&)>;

    static bool Enabled() { return enabled_; }
    // Writes to FILE ("-" for stdout); false when it cannot be opened.
    static bool OpenFile(const std::string& path);
    // Every event also goes to the listener (tests); empty to remove.
    static void SetListener(Listener listener);
    static void Close();

    static void Emit(const char* kind, nlohmann::json fields);
    // A float as the double that prints as the float's shortest form (0.1f -> 0.1).
    static double Number(float value);

private:
    static void UpdateEnabled();
    static inline bool enabled_ = false;
};

}  // namespace engine
