// The page shell may listen for the game's start, and for a failure that stopped it.
addToLibrary({
    pantryTellPageStarted: () => {
        if (Module.onGameStarted)
            Module.onGameStarted();
    },
    pantryTellPageFailed: (reason) => {
        if (Module.onGameFailed)
            Module.onGameFailed(UTF8ToString(reason));
    },
});
