/*
 * Keeps a staged scene as functions of time: `seek` clamps the moment and hands it to every track,
 * which sets its object accordingly. `advance` goes through `seek` as well, and alone runs the
 * cues that it passes.
 */
#include "engine/animation/Timeline.h"

#include "engine/animation/Animation.h"
#include "engine/core/Object.h"

#include <algorithm>

namespace pantry {
namespace {

// Needs at least one key. `upper_bound` finds the first key later than `time`, so the two keys'
// times differ and the division cannot be by zero. With keys at 0 and 8, time 2 gives a share of
// 0.25 before easing.
Pose poseAtTime(const std::vector<Timeline::Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Timeline::Key::time);
    if (next == keys.begin())
        return next->pose;
    const auto last = next - 1;
    if (next == keys.end())
        return last->pose;
    const float share = eased(next->ease, (time - last->time) / (next->time - last->time));
    return {glm::mix(last->pose.position, next->pose.position, share),
            sphericalBlend(last->pose.rotation, next->pose.rotation, share)};
}

} // namespace

void Timeline::move(Object& target, std::vector<Key> keys) {
    addTrack([target = Ref(target), keys = std::move(keys)](float time) {
        if (target && !keys.empty())
            target->setLocalPose(poseAtTime(keys, time));
    });
}

void Timeline::showBetween(Object& target, float from, float to) {
    addTrack([target = Ref(target), from, to](float time) {
        if (target)
            target->setShown(time >= from && time < to);
    });
}

void Timeline::addTrack(std::function<void(float)> track) {
    tracks.push_back(std::move(track));
}

void Timeline::addCue(float time, Action action) {
    cues.push_back({time, std::move(action)});
}

void Timeline::play() {
    playing = true;
    seek(now >= duration ? 0 : now);
}

void Timeline::seek(float seconds) {
    now = glm::clamp(seconds, 0.0f, duration);
    applyTracks();
}

void Timeline::advance(float dt) {
    if (!playing || dt <= 0)
        return;
    const float before = now;
    const bool ends = before + dt >= duration;
    // Set before the tracks and cues run, so that a cue which calls `play` or `pause` has the last
    // word.
    playing = !ends;
    seek(before + dt);

    // The span includes its start but not its end, so a cue on the border of two frames runs once.
    // The last frame also takes cues at `duration` itself.
    for (const Cue& cue : cues)
        if (cue.time >= before && (cue.time < before + dt || ends))
            cue.action();
    // A track or cue may have disabled the timeline, which must then stay stopped.
    if (ends && loops && isRunning())
        play();
}

void Timeline::applyTracks() {
    // A track may hide the timeline's own object, which winds it back.
    const float time = now;
    for (const auto& track : tracks)
        track(time);
}

void Timeline::onEnable() {
    animation().timelines.emplace_back(this);
    if (playOnEnable)
        play();
}

void Timeline::onDisable() {
    if (Animation::exists())
        std::erase(animation().timelines, this);
    playing = false;
    // The tracks are not applied here, so their objects stay as they were last set.
    now = 0;
}

} // namespace pantry
