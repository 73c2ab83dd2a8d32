// The save folder is emscripten's IndexedDB file system. A copy out takes the changed files in one transaction, so
// the browser keeps either all that a frame wrote or none of it. A copy asked for while one is under way follows it.
addToLibrary({
    $pantrySave: {ready: false, busy: false, again: false, failure: ''},

    pantryMountSave__deps: ['$pantrySave', '$FS', '$IDBFS'],
    pantryMountSave: (folder) => {
        const path = UTF8ToString(folder);
        const done = (error) => {
            if (error)
                pantrySave.failure = `the browser would not give its storage (${error.message || error})`;
            pantrySave.ready = true;
        };
        try {
            FS.mkdirTree(path);
            FS.mount(IDBFS, {}, path);
            FS.syncfs(true, done);
        } catch (error) {
            done(error);
        }
    },

    pantryIsSaveReady__deps: ['$pantrySave'],
    pantryIsSaveReady: () => pantrySave.ready,

    pantryKeepSave__deps: ['$pantrySave', '$FS'],
    pantryKeepSave: () => {
        if (pantrySave.busy) {
            pantrySave.again = true;
            return;
        }
        pantrySave.busy = true;
        const run = () => FS.syncfs(false, (error) => {
            if (error)
                pantrySave.failure = `the browser would not keep the save (${error.message || error.name || error})`;
            if (pantrySave.again) {
                pantrySave.again = false;
                run();
            } else {
                pantrySave.busy = false;
            }
        });
        run();
    },

    pantryTakeSaveFailure__deps: ['$pantrySave', '$stringToNewUTF8'],
    pantryTakeSaveFailure: () => {
        if (!pantrySave.failure)
            return 0;
        const text = stringToNewUTF8(pantrySave.failure);
        pantrySave.failure = '';
        return text;
    },
});
