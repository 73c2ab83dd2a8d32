/*
 * Gathers posted and timed tasks and runs them together on the main thread as a frame begins.
 */
#include "online/providers/Dispatcher.h"

#include "engine/core/GameClock.h"
#include "engine/core/Platform.h"

namespace pantry {

void Dispatcher::after(float realSeconds, Task task) {
    timed.emplace(gameClock().realNow + realSeconds, std::move(task));
}

void Dispatcher::post(Task task) {
    const std::scoped_lock lock(postedLock);
    posted.push_back(std::move(task));
}

// Without thread support the task runs at once, in the caller.
void Dispatcher::onWorker(Task task) {
    if (!platform::threads)
        return task();
    workers.emplace_back(std::move(task));
}

void Dispatcher::joinWorkers() {
    for (std::thread& worker : workers)
        worker.join();
    workers.clear();
}

void Dispatcher::beginFrame() {
    // Joining comes first, so that what the workers posted is in the queue before it is taken.
    joinWorkers();
    std::vector<Task> due;
    {
        const std::scoped_lock lock(postedLock);
        due.swap(posted);
    }
    // Due tasks are collected before any runs and run without the lock, so a task may queue more;
    // those wait for a later frame.
    while (!timed.empty() && timed.begin()->first <= gameClock().realNow)
        due.push_back(std::move(timed.extract(timed.begin()).mapped()));
    for (const Task& task : due)
        task();
}

} // namespace pantry
