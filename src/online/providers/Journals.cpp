/*
 * Writes analytics events to local files, one JSON object to a line. Both kinds of analytics turn
 * their events into records and hand them to a journal, which holds them in memory until the end
 * of a frame. They reach the disk only when statistics are allowed and collection has started.
 * Until then they wait in a backlog of limited length, and a refusal empties it.
 */
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "online/providers/Providers.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <utility>

namespace pantry {
namespace {

using Record = nlohmann::ordered_json;

constexpr std::uintmax_t largestFile = std::uintmax_t(256) * 1024;
// Once this many lines are waiting, newer events are dropped and the older ones kept.
constexpr std::size_t longestBacklog = 500;

/// A file of JSON lines. When it is full it takes the place of the one before, whose name ends in ".1".
/// A file that has no folder is never written.
class Journal final : public System {
public:
    Journal(const OnlineSettings& settings, std::filesystem::path file) : settings(settings), file(std::move(file)) {}
    // Writes out what was added since the last frame, so the settings must still exist here.
    ~Journal() override { endFrame(); }

    // Atomic, so collection may be started from another thread. The backlog has no lock, so adding
    // and writing must stay on one thread.
    std::atomic<bool> started = false;

    void add(Record record) {
        record["time"] = std::time(nullptr);
        // A name that the player typed need not be valid UTF-8.
        if (file.has_parent_path() && backlog.size() < longestBacklog)
            backlog.push_back(record.dump(-1, ' ', false, Record::error_handler_t::replace) + '\n');
    }

    void endFrame() override {
        if (backlog.empty())
            return;
        const std::optional allowed = statisticsAllowed(settings);
        // An empty optional is not equal to false, so while there is no answer neither branch runs
        // and the backlog is kept.
        if (allowed == false)
            backlog.clear();
        else if (allowed && started)
            for (const std::string& line : std::exchange(backlog, {}))
                append(line);
    }

private:
    void append(const std::string& line) {
        std::error_code missing, ignored;
        // The limit is 262144 bytes. At 262000 a line of 144 still fits, while one of 145 first
        // moves the file aside, replacing the older one. If the size cannot be read, the folder is
        // created in case it is missing.
        const std::uintmax_t size = file_size(file, missing);
        if (missing)
            create_directories(file.parent_path(), ignored);
        else if (size + line.size() > largestFile)
            rename(file, file.string() + ".1", ignored);

        // The flush brings a write error to light before the stream is tested. The warning is
        // given once per journal, though later lines are still tried.
        const bool written = bool(std::ofstream(file, std::ios::app) << line << std::flush);
        if (!written && !std::exchange(warned, true))
            logWarning("Cannot write to {}; its events are being dropped.", file.string());
    }

    const OnlineSettings& settings;
    std::filesystem::path file;
    std::vector<std::string> backlog;
    bool warned = false;
};

class EventJournal final : public EventAnalytics {
public:
    EventJournal(const OnlineSettings& settings, std::filesystem::path file) : journal(settings, std::move(file)) {}

    void enableCollection() override { journal.started = true; }

    void logEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
        Record record{{"event", name}};
        // Each value keeps its own JSON type. An event with no parameters gets no "parameters"
        // member at all.
        for (const EventParameter& parameter : parameters)
            std::visit([&](const auto& value) { record["parameters"][parameter.name] = value; }, parameter.value);
        journal.add(std::move(record));
    }

private:
    Journal journal;
};

class DesignJournal final : public DesignAnalytics {
public:
    DesignJournal(const OnlineSettings& settings, std::filesystem::path file) : journal(settings, std::move(file)) {}

    void initialise() override { journal.started = true; }

    void designEvent(const std::string& id) override { journal.add({{"event", id}, {"kind", "design"}}); }

    void progressionEvent(ProgressionStatus status, const std::string& name) override {
        // The number of the status is the index into this list, so the order must follow the enum;
        // `at` throws for a number beyond it.
        constexpr std::array statuses{"undefined", "start", "complete", "fail"};
        journal.add({{"event", name}, {"kind", "progression"}, {"status", statuses.at(std::size_t(status))}});
    }

private:
    Journal journal;
};

} // namespace

std::unique_ptr<EventAnalytics> makeEventJournal(const OnlineSettings& settings, std::filesystem::path file) {
    return std::make_unique<EventJournal>(settings, std::move(file));
}

std::unique_ptr<DesignAnalytics> makeDesignJournal(const OnlineSettings& settings, std::filesystem::path file) {
    return std::make_unique<DesignJournal>(settings, std::move(file));
}

} // namespace pantry
