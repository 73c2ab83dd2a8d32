#include "content/sounds/Sounds.h"
#include "playtest/Run.h"

namespace pantry {
namespace {

/// Listens to the mix that a player would hear.
class Ear : public Tracked {
public:
    void listen() {
        if (audio().started.count() == 0)
            audio().started.listen(*this, [this](const SoundClip& clip) { heard.insert(&clip); });
        for (const float sample : audio().takeMix()) {
            peak = std::max(peak, std::abs(sample));
            energy += double(sample) * sample;
            ++samples;
        }
    }

    double peakDecibels() const { return 20 * std::log10(peak); }
    double averageDecibels() const { return 10 * std::log10(energy / samples); }

    std::set<const SoundClip*> heard;

private:
    float peak = 0;
    double energy = 0, samples = 0;
};

const Run sound{"sound", "Listens to a day's trading: every sound of it is heard, and the mix never clips",
                [](Player& player) {
                    const auto ear = std::make_shared<Ear>();
                    player.launchOptions.sound = AudioOutput::Loopback;
                    // A reflex that never fires looks at every frame, and leaves `afterFrame` to the run.
                    player.whenever([ear] { return ear->listen(), false; }, {});
                    Run::all().at("day")->play(player);

                    player.step("judge the mix");
                    using namespace sounds;
                    for (const SoundPtr& clip :
                         {button(), footsteps(), truckEngine(), boxOpen(), boxDrop(), productPlace(), signFlip(),
                          doorChime(), productScan(), cardButton(), cash(), coin(), productSale(), levelUp()})
                        player.expect(ear->heard.contains(clip.get()), clip->name + " is heard");
                    player.expect(ear->peakDecibels() < -1, "the mix does not clip");
                    player.expect(ear->averageDecibels() > -45, "the mix is loud enough");
                    player.note("clips", double(ear->heard.size()));
                    player.note("peak_db", ear->peakDecibels());
                    player.note("average_db", ear->averageDecibels());
                }};

} // namespace
} // namespace pantry
