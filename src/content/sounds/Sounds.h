#pragma once

#include "engine/audio/SoundClip.h"

namespace pantry {

class Object;

/// Every sound of the game. Each call returns the same clip, and none is synthesised before it is needed.
/// All are matched for a source at volume 1, except where a line says otherwise.
namespace sounds {

// Interface
SoundPtr button();
SoundPtr select();
SoundPtr back();
SoundPtr click();
SoundPtr levelUp();
/// One ring and its pause: loop it.
SoundPtr phoneRing();

// Shop
SoundPtr productScan();
SoundPtr productSale();
SoundPtr productPlace();
SoundPtr boxOpen();
SoundPtr boxDrop();
SoundPtr cardButton();
SoundPtr cash();
SoundPtr coin();
SoundPtr doorChime();
SoundPtr counterBell();
SoundPtr signFlip();

// People
enum class Voice { Male, Female };
std::vector<SoundPtr> happy(Voice voice);
std::vector<SoundPtr> angry(Voice voice);
SoundPtr extraHappy(Voice voice);
/// "Ahem."
SoundPtr waiting(Voice voice);
/// A loop: a run at pitch 1, a walk at 0.7.
SoundPtr footsteps();

// Street
/// These three are loops.
SoundPtr truckEngine();
SoundPtr pedalling();
SoundPtr freewheel();
/// Matched for volume 0.2.
SoundPtr tyreKnock();
SoundPtr frameKnock();

// Music: loops, matched for volumes from 0.05 to 0.15 in the shop and for 1 in the menu.
SoundPtr menuMusic();
SoundPtr shopMusic();

} // namespace sounds

/// Gives an object the sound handler, with its two sources and all its clips. `addServices` does this for a scene.
void buildSoundHandler(Object& object);

} // namespace pantry
