#pragma once

#include "engine/core/System.h"

#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace pantry {

/// Runs the providers' work at the start of a frame. It counts the frames' real time and never the wall clock, so a
/// run on a fixed clock always goes the same way.
class Dispatcher final : public System {
public:
    using Task = std::function<void()>;

    ~Dispatcher() override { joinWorkers(); }

    /// In a later frame, once the delay has passed. Main thread only.
    void after(float realSeconds, Task task);
    /// At the start of the next frame. Any thread may call it.
    void post(Task task);
    /// Runs a brief task on a thread of its own. The next frame waits for it, so what it posts always arrives then.
    void onWorker(Task task);
    void joinWorkers();

    void beginFrame() override;

private:
    std::multimap<double, Task> timed;
    std::vector<std::thread> workers;
    std::mutex postedLock;
    std::vector<Task> posted;
};

} // namespace pantry
