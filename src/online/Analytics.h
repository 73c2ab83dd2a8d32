#pragma once

#include <string>
#include <variant>
#include <vector>

namespace pantry {

struct EventParameter {
    std::string name;
    std::variant<std::string, double> value;

    bool operator==(const EventParameter&) const = default;
};

/// The first analytics service: named events with parameters.
class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;

    /// Any thread may call it.
    virtual void enableCollection() = 0;
    virtual void logEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

/// The second analytics service: what players do, and how far they get.
class DesignAnalytics {
public:
    virtual ~DesignAnalytics() = default;

    virtual void initialise() = 0;
    virtual void designEvent(const std::string& id) = 0;
    virtual void progressionEvent(ProgressionStatus status, const std::string& name) = 0;
};

} // namespace pantry
