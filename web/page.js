// The page around the game: it checks that the browser can run it, downloads it with a progress bar, starts it, and
// keeps the browser's own gestures (scrolling, zooming, selecting, the long-press menu) off the game's screen.
"use strict";

(() => {
    const loading = document.getElementById("loading");
    const fill = document.getElementById("fill");
    const status = document.getElementById("status");
    const bar = document.getElementById("bar");
    const canvas = document.getElementById("canvas");

    function showProblem(text) {
        loading.hidden = true;
        document.getElementById("reason").textContent = text;
        document.getElementById("problem").hidden = false;
    }

    function progress(share, text) {
        const percent = Math.round(Math.max(0, Math.min(1, share)) * 100);
        fill.style.width = percent + "%";
        bar.setAttribute("aria-valuenow", String(percent));
        if (text !== undefined) status.textContent = text;
    }

    // What the game needs of the browser, asked before anything is downloaded.
    function missing() {
        if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function")
            return "This browser cannot run WebAssembly, which the game is made of. Try a recent Chrome, Firefox or Safari.";
        let gl = null;
        try {
            gl = document.createElement("canvas").getContext("webgl2");
        } catch (error) {
            gl = null;
        }
        if (!gl)
            return "This browser cannot draw with WebGL 2, which the game needs. Try a recent Chrome, Firefox or " +
                "Safari, and check that hardware acceleration is not switched off.";
        const lose = gl.getExtension("WEBGL_lose_context");
        if (lose) lose.loseContext();
        return null;
    }

    // No scrolling, pinching, double-tap zoom, text selection, long-press menu or pull-to-refresh. The game's own
    // touch handlers still see every touch: these only stop what the browser would do by default.
    const stop = (event) => event.preventDefault();
    const quiet = { passive: false };
    document.addEventListener("touchmove", stop, quiet);
    document.addEventListener("touchstart", (event) => { if (event.touches.length > 1) event.preventDefault(); }, quiet);
    document.addEventListener("gesturestart", stop, quiet);
    document.addEventListener("gesturechange", stop, quiet);
    document.addEventListener("dblclick", stop, quiet);
    document.addEventListener("contextmenu", stop, quiet);
    document.addEventListener("selectstart", stop, quiet);
    document.addEventListener("wheel", (event) => { if (event.ctrlKey) event.preventDefault(); }, quiet);
    window.addEventListener("scroll", () => window.scrollTo(0, 0));
    for (const event of ["touchstart", "touchend", "touchcancel"]) canvas.addEventListener(event, stop, quiet);

    // Keeps the game's files, so that it opens again with no network.
    let started = false;
    let leaving = false; // Downloads that a reload cuts short are no failure.
    if ("serviceWorker" in navigator && window.isSecureContext) {
        navigator.serviceWorker.register("sw.js").catch((error) => console.warn("No offline copy:", error.message));
        // A new build's worker has taken over. Files already fetched are the old build's, so start afresh, unless
        // the game is already running: then the new build comes the next time the page opens.
        const hadWorker = Boolean(navigator.serviceWorker.controller);
        navigator.serviceWorker.addEventListener("controllerchange", () => {
            if (hadWorker && !started && !leaving) {
                leaving = true;
                location.reload();
            }
        });
    }

    /// Downloads a file, calling `onBytes` with the bytes read so far.
    async function download(name, onBytes) {
        const response = await fetch(name);
        if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
        if (!response.body || !response.body.getReader) {
            const whole = await response.arrayBuffer();
            onBytes(whole.byteLength);
            return whole;
        }
        const reader = response.body.getReader();
        const chunks = [];
        let read = 0;
        for (;;) {
            const { done, value } = await reader.read();
            if (done) break;
            chunks.push(value);
            read += value.byteLength;
            onBytes(read);
        }
        const whole = new Uint8Array(read);
        let at = 0;
        for (const chunk of chunks) {
            whole.set(chunk, at);
            at += chunk.byteLength;
        }
        return whole.buffer;
    }

    // The game's frames, counted by the page, and the moment of the first.
    window.pantryFrames = 0;

    async function start() {
        const problem = missing();
        if (problem) {
            showProblem(problem);
            return;
        }
        progress(0, "Downloading…");
        const build = await (await fetch("build.json")).json();
        // The large files come first, with a progress bar; the game's script is small.
        const heavy = build.files.filter((file) => /\.(wasm|data)$/.test(file.name));
        const total = heavy.reduce((sum, file) => sum + file.size, 0) || 1;
        const read = new Map();
        const fetched = new Map();
        const mebibytes = (bytes) => (bytes / 1048576).toFixed(1);
        await Promise.all(heavy.map(async (file) => {
            fetched.set(file.name, await download(file.name, (bytes) => {
                read.set(file.name, bytes);
                const sum = [...read.values()].reduce((a, b) => a + b, 0);
                progress(0.85 * sum / total, `Downloading… ${mebibytes(sum)} of ${mebibytes(total)} MB`);
            }));
        }));
        progress(0.9, "Opening the save…");

        const wasm = heavy.find((file) => file.name.endsWith(".wasm"));
        const Module = (window.Module = window.Module || {});
        Module.canvas = canvas;
        if (wasm) Module.wasmBinary = fetched.get(wasm.name);
        Module.getPreloadedPackage = (name) => fetched.get(name.split("/").pop()) || null;
        Module.locateFile = (name) => name;
        Module.print = (text) => console.log(text);
        // The game writes its errors, and its warnings when it is verbose, to the error stream.
        Module.printErr = (text) => {
            if (/^warning: /.test(text)) console.warn(text);
            else if (/^(error: |pantry: |Aborted|exception)/i.test(text)) console.error(text);
            else console.log(text);
        };
        Module.setStatus = () => {};
        // Set before the game starts, as these are read once then. Each frame is counted, and timed while
        // `pantryTiming` holds lists to time it into: the game's own part, and the time from the frame before.
        let frameBegan = 0;
        Module.preMainLoop = () => {
            const now = performance.now();
            const timing = window.pantryTiming;
            if (timing && frameBegan) timing.gaps.push(now - frameBegan);
            frameBegan = now;
        };
        Module.postMainLoop = () => {
            window.pantryFrames++;
            const timing = window.pantryTiming;
            if (timing) {
                // As the desktop's bench does, it waits for the drawing to be done before it stops the clock.
                if (timing.finish) canvas.getContext("webgl2").finish();
                timing.spans.push(performance.now() - frameBegan);
            }
            // The cover goes once the game has drawn its first frame.
            if (gameStarted && !started) {
                started = true;
                window.pantryFirstFrameAt = performance.now();
                progress(1, "");
                loading.classList.add("fading");
                document.body.classList.add("playing");
                setTimeout(() => (loading.hidden = true), 300);
            }
        };
        // The game tells when it has opened its save and started, and why, if it has to stop.
        let gameStarted = false;
        Module.onGameStarted = () => {
            gameStarted = true;
            progress(1, "Starting…");
        };
        Module.onGameFailed = (why) => showProblem(`The game stopped: ${why}. Reload the page to play again.`);
        Module.onRuntimeInitialized = () => (window.pantryReady = true);
        Module.onAbort = (what) => showProblem(`The game stopped: ${what}. Reload the page to play again.`);
        canvas.addEventListener("webglcontextlost", (event) => {
            event.preventDefault();
            showProblem("The browser took the game's drawing away. Reload the page to go on.");
        });

        const script = document.createElement("script");
        script.src = build.script;
        script.onerror = () => showProblem("The game could not be loaded. Check the connection and reload the page.");
        document.body.appendChild(script);
    }

    start().catch((error) => {
        if (leaving) return;
        console.error(error);
        showProblem("The game could not be downloaded. Check the connection and reload the page.");
    });
})();
