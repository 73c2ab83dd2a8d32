// Emscripten's OpenAL gives each context a Web Audio context. A browser lets one start only in answer to the player's
// gesture, and on a phone that gesture is the end of a touch, so each such event tries again until it is running.
addToLibrary({
    $pantrySound: {paused: false},

    pantryResumeSoundOnGestures__deps: ['$pantrySound', '$pantryResumeSound'],
    pantryResumeSoundOnGestures: () => {
        for (const event of ['pointerup', 'touchend', 'mousedown', 'keydown'])
            document.addEventListener(event, pantryResumeSound, {capture: true, passive: true});
    },

    $pantryResumeSound__deps: ['$pantrySound', '$AL'],
    $pantryResumeSound: () => {
        if (pantrySound.paused)
            return;
        for (const context of Object.values(AL.contexts))
            if (context && context.audioCtx.state === 'suspended')
                context.audioCtx.resume();
    },

    pantryPauseSound__deps: ['$pantrySound', '$pantryResumeSound', '$AL'],
    pantryPauseSound: (paused) => {
        pantrySound.paused = paused;
        if (!paused)
            return pantryResumeSound();
        for (const context of Object.values(AL.contexts))
            if (context)
                context.audioCtx.suspend();
    },
});
