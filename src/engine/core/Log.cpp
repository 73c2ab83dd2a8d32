#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace pantry {
namespace {

// Never destroyed, so that a sink which a static owns may still detach while the program ends.
[[clang::no_destroy]] std::mutex logMutex;
[[clang::no_destroy]] std::vector<LogSink*> sinks;

std::string_view prefixOf(LogLevel level) {
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

} // namespace

void writeLog(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(logMutex);
    for (LogSink* sink : sinks)
        sink->write(level, line);
}

void LogSink::attach() {
    const std::scoped_lock lock(logMutex);
    sinks.push_back(this);
}

void LogSink::detach() {
    const std::scoped_lock lock(logMutex);
    std::erase(sinks, this);
}

LogFile::LogFile(std::filesystem::path path, bool verbose, std::size_t maxBytes)
    : path(std::move(path)), verbose(verbose), maxBytes(maxBytes) {
    open();
    attach();
}

LogFile::~LogFile() {
    detach();
    if (file)
        std::fclose(file);
}

void LogFile::write(LogLevel level, std::string_view line) {
    const std::string text = fmt::format("{}{}\n", prefixOf(level), line);
    if (verbose || level == LogLevel::Error)
        std::fputs(text.c_str(), stderr);
    if (written + text.size() > maxBytes)
        startAfresh();
    written += text.size();
    if (!file)
        return;
    std::fputs(text.c_str(), file);
    if (level != LogLevel::Info)
        std::fflush(file);
}

// A log that cannot be written is no reason not to play, so every failure here is passed over.
// It is added to, because a second copy of the game opens it too before it finds the save in use.
void LogFile::open() {
    std::error_code ignored, missing;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    written = missing ? 0 : size;
    file = std::fopen(path.c_str(), "ae");
}

void LogFile::startAfresh() {
    if (file)
        std::fclose(file);
    std::error_code ignored;
    std::filesystem::rename(path, path.string() + ".old", ignored);
    open();
}

void LogRecorder::write(LogLevel level, std::string_view line) {
    if (level >= lowest)
        lines.emplace_back(line);
}

int LogRecorder::count(std::string_view text) const {
    const std::scoped_lock lock(logMutex);
    return int(std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

} // namespace pantry
