#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The log may be written from any thread.
namespace pantry {

enum class LogLevel { Info, Warning, Error };

void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Receives the log for as long as it is attached.
class LogSink {
public:
    LogSink() = default;
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view line) = 0;

protected:
    void attach();
    void detach();
};

/// Keeps the latest lines in a file of bounded size, and the ones before in a second. Errors also go to the
/// terminal; with `verbose`, everything does.
class LogFile final : public LogSink {
public:
    LogFile(std::filesystem::path path, bool verbose, std::size_t maxBytes = 512 * 1024);
    ~LogFile() override;
    void write(LogLevel level, std::string_view line) override;

private:
    void open();
    void startAfresh();

    std::filesystem::path path;
    bool verbose;
    std::size_t maxBytes;
    std::size_t written = 0;
    std::FILE* file = nullptr;
};

/// Collects the lines of at least a given level.
class LogRecorder final : public LogSink {
public:
    explicit LogRecorder(LogLevel lowest = LogLevel::Info) : lowest(lowest) { attach(); }
    ~LogRecorder() override { detach(); }
    void write(LogLevel level, std::string_view line) override;

    /// How many of the lines hold the text.
    int count(std::string_view text) const;

    std::vector<std::string> lines;

private:
    LogLevel lowest;
};

} // namespace pantry
