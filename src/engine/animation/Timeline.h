#pragma once

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace pantry {

/// Plays a staged scene in game time. Disabling it stops it and winds it back.
///
///     timeline.duration = 30;
///     timeline.move(truck, {{0, poseAt(depot, 90)}, {8, poseAt(kerb, 90), Ease::Out}});
///     timeline.showBetween(brakeLights, 6, 9);
class Timeline final : public Component {
public:
    struct Key {
        float time = 0;
        Pose pose;                ///< Relative to the object's parent.
        Ease ease = Ease::Linear; ///< Of the way from the key before to this one.
    };

    float duration = 0; ///< Seconds.
    bool playOnEnable = false;
    bool loops = false;

    /// Keys in rising time; before the first and after the last the object stands on them.
    void move(Object& target, std::vector<Key> keys);
    /// The object is shown from one moment up to another, and hidden otherwise.
    void showBetween(Object& target, float from, float to);
    /// Any other track: it sets something to what it is at a time.
    void addTrack(std::function<void(float time)> track);
    /// Runs when playing passes that moment; a seek jumps over it.
    void addCue(float time, Action action);

    /// Goes on from where it is, or starts again if it had ended.
    void play();
    void pause() { playing = false; }
    /// Jumps to a moment; it stays playing or paused.
    void seek(float seconds);
    bool isPlaying() const { return playing; }
    float time() const { return now; }

    /// The engine calls it once a frame.
    void advance(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    struct Cue {
        float time;
        Action action;
    };

    void applyTracks();

    std::vector<std::function<void(float)>> tracks;
    std::vector<Cue> cues;
    float now = 0;
    bool playing = false;
};

} // namespace pantry
