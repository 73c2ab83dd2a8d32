/*
 * Plays five other runs and judges the sound they made. One `Ear` is attached to each run's player
 * in turn and gathers the clips that started, the buttons clicked and the level of the mix. Its
 * sets and sums are never reset between runs, so a sound need be heard in only one of them.
 * Judgement comes after the last run, on the host player.
 */
#include "content/sounds/Sounds.h"
#include "playtest/Run.h"

#include <fmt/ranges.h>

namespace pantry {
namespace {

/// Listens to what a player would hear.
class Ear : public Tracked {
public:
    void follow(Player& player) {
        // Checked in each frame because a run may bring up its audio later or anew; the count
        // keeps the ear from listening twice.
        player.beforeFrame = [this] {
            if (audio().started.count() == 0)
                audio().started.listen(*this, [this](const SoundClip& clip) { justStarted.push_back(&clip); });
        };
        // The click is judged while `justStarted` still holds this frame's clips. Clearing it
        // earlier would make every button seem mute.
        player.afterFrame = [this, &player] {
            if (!player.buttonClicked().empty())
                judgeClick(player.buttonClicked());
            heard.insert(justStarted.begin(), justStarted.end());
            justStarted.clear();
            measureMix();
        };
    }

    bool hasHeard(const SoundPtr& clip) const { return heard.contains(clip.get()); }
    // Full scale is 0 dB, so a peak of 0.5 gives about -6.
    double peakDecibels() const { return 20 * std::log10(peak); }
    // `energy` sums squares, hence 10 and not 20: a steady 0.1 has a mean square of 0.01, which is
    // -20 dB.
    double averageDecibels() const { return 10 * std::log10(energy / samples); }

    // Clips are told apart by address, so `hasHeard` relies on being given the same clip object
    // that was started.
    std::set<const SoundClip*> heard;
    std::set<std::string> buttons, mute, doubled;

private:
    /// A button may answer with the sound of what it does, in place of a click.
    void judgeClick(const std::string& button) {
        using namespace sounds;
        // Counts the four click sounds together, so `select` and `back` in one frame make a
        // doubled click, while one click along with `cash` does not.
        long clicks = 0;
        for (const SoundPtr& click : {sounds::button(), select(), back(), cardButton()})
            clicks += std::ranges::count(justStarted, click.get());
        buttons.insert(button);
        if (justStarted.empty())
            mute.insert(button);
        if (clicks > 1)
            doubled.insert(button);
    }

    void measureMix() {
        for (const float sample : audio().takeMix()) {
            peak = std::max(peak, std::abs(sample));
            energy += double(sample) * sample;
            ++samples;
        }
    }

    std::vector<const SoundClip*> justStarted;
    float peak = 0;
    double energy = 0, samples = 0;
};

void expectEverySound(const Player& player, const Ear& ear) {
    using namespace sounds;
    for (const SoundPtr& clip :
         {button(),       select(),   back(),      levelUp(),     phoneRing(), productScan(), productSale(),
          productPlace(), boxOpen(),  boxDrop(),   cardButton(),  cash(),      coin(),        doorChime(),
          counterBell(),  signFlip(), footsteps(), truckEngine(), pedalling(), freewheel(),   shopMusic()})
        player.expect(ear.hasHeard(clip), clip->name + " is heard");

    const auto heardOneOf = [&](const std::vector<SoundPtr>& clips) {
        return std::ranges::any_of(clips, [&](const SoundPtr& clip) { return ear.hasHeard(clip); });
    };
    // Either voice will do, since which customers speak is left to the runs.
    const auto spoken = [&](auto line) { return heardOneOf({line(Voice::Male)}) || heardOneOf({line(Voice::Female)}); };
    player.expect(spoken(happy) && spoken(angry) && spoken(extraHappy) && spoken(waiting),
                  fmt::format("each mood is heard, but happy {}, angry {}, extra happy {}, waiting {}", spoken(happy),
                              spoken(angry), spoken(extraHappy), spoken(waiting)));
    player.expect(heardOneOf({tyreKnock(), frameKnock()}), "the crash is heard");
}

void playSound(Player& host) {
    Ear ear;
    // Only this run asks for the loopback output.
    Run::playAfresh(host, "day", [&](Player& player) {
        player.launchOptions.sound = AudioOutput::Loopback;
        ear.follow(player);
    });
    for (const char* run : {"crowded", "growth", "tutorial", "menus"})
        Run::playAfresh(host, run, [&](Player& player) { ear.follow(player); });

    host.step("judge what was heard");
    host.expect(ear.mute.empty() && ear.doubled.empty(),
                fmt::format("each button sounds once, but {} are mute and {} click twice", ear.mute, ear.doubled));
    expectEverySound(host, ear);
    // -1 dB is a peak of about 0.89, which leaves a little room below full scale.
    host.expect(ear.peakDecibels() < -1, "the mix does not clip");
    host.expect(ear.averageDecibels() > -45, "the mix is loud enough");
    host.note("buttons", double(ear.buttons.size()));
    host.note("clips", double(ear.heard.size()));
    host.note("peak_db", ear.peakDecibels());
    host.note("average_db", ear.averageDecibels());
}

const Run sound{"sound", "Every sound is heard, every button sounds once, and a day's mix never clips", playSound};

} // namespace
} // namespace pantry
