// Log: information and error lines, written to any number of sinks (the
// trace, the data folder's log file, tests that capture lines) and to the
// terminal: error lines always go to standard error, information lines only
// when verbose (a player's terminal stays quiet).
//   engine::Log::Info("play pressed");
//   auto sink = engine::Log::AddSink([](Log::Level l, std::string_view t) {...});
// A sink stays registered until its LogSinkHandle is destroyed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    enum class Level { Info, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    // Removes its sink when destroyed.
    class SinkHandle {
    public:
        SinkHandle() = default;
        explicit SinkHandle(int id) : id_(id) {}
        SinkHandle(SinkHandle&& other) noexcept : id_(other.id_) { other.id_ = 0; }
        SinkHandle& operator=(SinkHandle&& other) noexcept;
        SinkHandle(const SinkHandle&) = delete;
        SinkHandle& operator=(const SinkHandle&) = delete;
        ~SinkHandle();

    private:
        int id_ = 0;
    };

    static void Info(std::string_view text);
    static void Error(std::string_view text);
    static void Write(Level level, std::string_view text);

    [[nodiscard]] static SinkHandle AddSink(Sink sink);
    // Whether lines are echoed to the terminal at all (on by default).
    static void SetConsole(bool on);
    static bool console();
    // Whether information lines are echoed too, to standard error (off by
    // default: only error lines are).
    static void SetVerbose(bool on);

private:
    static void RemoveSink(int id);
};

}  // namespace engine
