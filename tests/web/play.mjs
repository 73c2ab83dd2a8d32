#!/usr/bin/env node
// The browser playtest: the web build in the system's headless Chromium, played by touch as a person plays it on a
// phone, from empty storage through the first lessons. It sees only what the page shows: the screen, and the list of
// widgets that the game reports as showing (names, words, places), and acts only by touches that the browser
// dispatches as a touch screen would. It fails on any console error, on a page that scrolled or zoomed, and on a
// frame loop that stopped.
//
//   node play.mjs PAGE-FOLDER [--shots DIR] [--desktop FILE] [--chromium PATH]
//
// PAGE-FOLDER is the web build's site. --desktop names a file holding the desktop bench's JSON, measured in the same
// run, to print beside the browser's and to hold the browser's frames to. Chromium is the one on the PATH, or the
// one that --chromium or PANTRY_CHROMIUM names; nothing is downloaded.
import { accessSync, constants, copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, mkdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, join } from "node:path";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import { serve } from "../../tools/web-serve.mjs";

const args = process.argv.slice(2);
const option = (name) => {
    const at = args.indexOf(name);
    return at >= 0 ? args[at + 1] : undefined;
};
const site = args.find((arg, i) => !arg.startsWith("--") && !(args[i - 1] ?? "").startsWith("--"));
if (!site) {
    console.error("usage: play.mjs PAGE-FOLDER [--shots DIR] [--desktop FILE] [--chromium PATH]");
    process.exit(2);
}
const shots = option("--shots");
const desktopFile = option("--desktop");

/// Budgets of the web build.
const budget = { downloadMiB: 8, firstFrameMs: 4000, frameTimesDesktop: 2 };
/// The phones that the screenshots are taken at: 2340 by 1080 and 1600 by 720 pixels, three to a CSS pixel.
const phones = [
    { name: "2340x1080", width: 780, height: 360 },
    { name: "1600x720", width: 533, height: 240 },
];
const scale = 3;

function findChromium() {
    const named = option("--chromium") ?? process.env.PANTRY_CHROMIUM;
    if (named) return named;
    for (const folder of (process.env.PATH ?? "").split(delimiter))
        for (const name of ["chromium", "chromium-browser"]) {
            try {
                accessSync(join(folder, name), constants.X_OK);
                return join(folder, name);
            } catch {
                // Not in this folder.
            }
        }
    throw new Error("no chromium on the PATH: install Debian's chromium package, or name one with --chromium");
}

// The story of the run, and its failures.

let step = "start";
const started = Date.now();
const problems = [];
/// The game's frames so far, over every load of the page.
let framesSoFar = 0;
/// A line of the story, after the seconds since the run began and the frames the game has drawn.
function say(text) {
    console.log(`${((Date.now() - started) / 1000).toFixed(1).padStart(7)} ${String(framesSoFar).padStart(6)}  ${text}`);
}
function begin(name) {
    step = name;
    say(name);
}
class Stuck extends Error {}
function fail(why) {
    throw new Stuck(`${step}: ${why}`);
}
function expect(holds, what) {
    if (!holds) fail(`expected ${what}`);
}
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

/// The frames a second that the page keeps on a quiet machine, at the phone's size it is played at.
const quietFrameRate = 20;
/// However slowly the frames come, no wait lasts longer than this many times its seconds.
const slowestShare = 10;

// The page.

class Game {
    constructor(context, page, cdp) {
        this.context = context;
        this.page = page;
        this.cdp = cdp;
        this.fingers = new Map();
        this.nextFinger = 1;
        this.shotCount = 0;
        /// The frames that the page has counted, over every load of it, and when the last of them was seen.
        this.framesPlayed = 0;
        this.pageFrames = 0;
        this.frameSeenAt = Date.now();
    }

    static async open(context) {
        const page = context.pages()[0] ?? (await context.newPage());
        const game = new Game(context, page, await context.newCDPSession(page));
        page.on("console", (message) => {
            if (message.type() === "error") problems.push(`${step}: console error: ${message.text()}`);
        });
        page.on("pageerror", (error) => problems.push(`${step}: uncaught: ${error.message}`));
        page.on("crash", () => problems.push(`${step}: the page crashed`));
        return game;
    }

    checkProblems() {
        if (problems.length) throw new Stuck(problems.join("\n"));
    }

    /// What the game reports as showing, or null before it can tell.
    async screen() {
        // Nothing while a page is being left for another.
        const { report, frames } = await this.page.evaluate(() => {
            const game = window.Module;
            const frames = window.pantryFrames ?? 0;
            if (!window.pantryReady || typeof game?._pantry_screen !== "function") return { report: null, frames };
            const report = JSON.parse(game.UTF8ToString(game._pantry_screen()));
            return { report: report.widgets ? report : null, frames };
        }).catch((error) => {
            if (/context was destroyed|navigat/i.test(error.message)) return { report: null, frames: 0 };
            throw error;
        });
        this.countFrames(frames);
        return report;
    }

    /// Adds the frames drawn since the page's count was last read. A reload starts the count again from nothing.
    countFrames(pageFrames) {
        const drawn = pageFrames >= this.pageFrames ? pageFrames - this.pageFrames : pageFrames;
        this.pageFrames = pageFrames;
        if (drawn > 0) {
            this.framesPlayed += drawn;
            this.frameSeenAt = Date.now();
            framesSoFar = this.framesPlayed;
        }
    }

    /// A wait of so many seconds of play. On a busy machine, as on a slow phone, the game draws fewer frames in a
    /// second, and the touches go no faster than the frames, as the browser hands each to the game before its next
    /// frame: a lesson then takes as many frames as on a quiet machine, but more seconds. So the wait is over once it
    /// has lasted both its seconds and the frames that those bring on a quiet machine; or once the frames have
    /// stopped for that long, or it has lasted `slowestShare` times its seconds. It says how long it lasted.
    patience(seconds) {
        const began = Date.now();
        const firstFrame = this.framesPlayed;
        const frames = Math.round(seconds * quietFrameRate);
        return {
            over: () => {
                const now = Date.now();
                const waited = now - began >= seconds * 1000;
                const stopped = now - this.frameSeenAt >= seconds * 1000;
                return (waited && (this.framesPlayed - firstFrame >= frames || stopped)) || now - began >= seconds * slowestShare * 1000;
            },
            told: () => `${Math.round((Date.now() - began) / 1000)} s and ${this.framesPlayed - firstFrame} frames`,
        };
    }

    async view() {
        const view = await this.page.evaluate(() => ({
            width: innerWidth,
            height: innerHeight,
            scrollX,
            scrollY,
            scale: visualViewport ? visualViewport.scale : 1,
            frames: window.pantryFrames ?? 0,
            firstFrameAt: window.pantryFirstFrameAt ?? null,
            problem: document.getElementById("problem")?.hidden === false ? document.getElementById("reason").textContent : "",
        }));
        this.countFrames(view.frames);
        return view;
    }

    /// The page neither scrolled nor zoomed, and its frames go on.
    async checkPage() {
        this.checkProblems();
        const before = await this.view();
        expect(!before.problem, `a page with no message of failure, not "${before.problem}"`);
        expect(before.scrollX === 0 && before.scrollY === 0, `a page that has not scrolled, not ${before.scrollX},${before.scrollY}`);
        expect(Math.abs(before.scale - 1) < 1e-3, `a page that is not zoomed, not at ${before.scale}`);
        // A loop that is lost never draws again; a busy machine may only take a while over the next frame.
        let after = before;
        for (const end = Date.now() + 5000; after.frames <= before.frames && Date.now() < end; ) {
            await sleep(100);
            after = await this.view();
        }
        expect(after.frames > before.frames, `frames that go on (${before.frames}, then ${after.frames} in 5 s)`);
    }

    /// Pauses to see what an action did, until the view has come to rest: until `place` (what the eyes follow, read
    /// from the screen) stays where it was over three frames in a row. The view and the character ease to a stop
    /// over a number of the game's frames, however many seconds those take on a busy machine. No more than `most`
    /// frames, as a view that goes on moving by itself is at rest as far as a touch goes.
    async settle(place, { least = 2, most = 40 } = {}) {
        await this.view();
        const from = this.framesPlayed;
        let seen = null;
        let frame = -1;
        let still = 0;
        while (this.framesPlayed - from < most) {
            const shown = await this.screen();
            if (this.framesPlayed !== frame) {
                const now = shown ? place(shown) : null;
                const same = frame >= 0 && (now === seen || (now && seen && Math.hypot(now[0] - seen[0], now[1] - seen[1]) < 0.003));
                still = same ? still + 1 : 0;
                frame = this.framesPlayed;
                seen = now;
                if (still >= 2 && this.framesPlayed - from >= least) return;
            }
            // Frames that stop for good are the loop's failure, which the page's check tells.
            if (Date.now() - this.frameSeenAt > 5000) return;
            await sleep(20);
        }
    }

    // Eyes

    async waitFor(what, holds, seconds = 20) {
        const patience = this.patience(seconds);
        for (;;) {
            this.checkProblems();
            const shown = await this.screen();
            if (shown && (await holds(shown))) return shown;
            if (patience.over()) fail(`waited ${patience.told()} for ${what}`);
            await sleep(100);
        }
    }

    // Hands. Places are shares of the screen, as the report gives them.

    async touches(type) {
        const { width, height } = this.size;
        const touchPoints = [...this.fingers].map(([id, [x, y]]) => ({ id, x: x * width, y: y * height, radiusX: 6, radiusY: 6, force: 1 }));
        await this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
    }
    async down([x, y]) {
        this.size = await this.page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
        const finger = this.nextFinger++;
        this.fingers.set(finger, [x, y]);
        await this.touches("touchStart");
        return finger;
    }
    async move(finger, [x, y]) {
        this.fingers.set(finger, [x, y]);
        await this.touches("touchMove");
    }
    async up(finger) {
        this.fingers.delete(finger);
        // A lifted finger is one that the next event leaves out; the last is lifted by an end with none.
        await this.touches(this.fingers.size ? "touchMove" : "touchEnd");
    }
    async tapAt(point) {
        const finger = await this.down(point);
        await sleep(60);
        await this.up(finger);
    }
    /// Drags a finger from one place to another over some time, lifting it at the end unless told to hold.
    async drag(from, to, ms = 300, { hold = false } = {}) {
        const finger = await this.down(from);
        const steps = Math.max(2, Math.round(ms / 16));
        for (let i = 1; i <= steps; ++i) {
            await sleep(ms / steps);
            await this.move(finger, [from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps]);
        }
        if (!hold) await this.up(finger);
        return finger;
    }

    async shot(name, { folder = shots } = {}) {
        if (!folder) return;
        mkdirSync(folder, { recursive: true });
        const file = join(folder, `${String(++this.shotCount).padStart(2, "0")}-${name.replace(/\W+/g, "")}.png`);
        await this.page.screenshot({ path: file });
    }
}

// Reading the report.

const centre = (widget) => [widget.rect[0] + widget.rect[2] / 2, widget.rect[1] + widget.rect[3] / 2];
const named = (shown, name) => shown.widgets.filter((widget) => widget.name === name);
const sees = (shown, name) => named(shown, name).length > 0;

/// The lesson's words in the banner at the foot of the screen, or "" while there are none.
function lessonWords(shown) {
    const words = shown.widgets.filter((widget) => /(^|\/)Information\//.test(widget.path) && widget.text);
    return words.map((widget) => widget.text).join(" ");
}

/// The button with a golden rim round it, if a finger can press it.
function pointedButton(shown) {
    for (const rim of named(shown, "Rim")) {
        // The rim lies in the button, or in a hint that lies in it.
        const parts = rim.path.split("/");
        for (let length = parts.length - 1; length > 0; --length) {
            const path = parts.slice(0, length).join("/");
            const button = shown.widgets.find((widget) => widget.path === path && widget.tap);
            if (button) return button;
        }
    }
    return null;
}

function tappable(shown, name) {
    return shown.widgets.find((widget) => (widget.name === name || widget.path.endsWith("/" + name)) && widget.tap) ?? null;
}

/// The marker that a lesson puts over the place to go to, or the arrow at the edge that says which way to turn.
function indicator(shown) {
    const marker = named(shown, "Marker")[0];
    if (marker) return { marker: centre(marker) };
    const edge = named(shown, "EdgeArrow")[0];
    if (edge) return { edge: centre(edge) };
    return null;
}

// Playing.

/// Where the thumbs go: the stick's middle, and a place in the open view for the other thumb.
function stickOf(shown) {
    const base = shown.widgets.find((widget) => widget.path.endsWith("MovementRegion/Base"));
    return base ? centre(base) : null;
}
const viewSpot = [0.62, 0.42];

/// Lays the other thumb on the view and drags it by this much, as shares of the screen, keeping any stick held.
async function turnView(game, by, ms = 250) {
    const from = viewSpot;
    await game.drag(from, [from[0] + by[0], from[1] + by[1]], ms);
}

/// How far the marker moves across the screen for a drag of the view, as shares of the screen, learnt by watching it:
/// a person learns the feel of the view the same way.
const feel = { x: 1, y: 1 };

/// The marker's middle and the ring's height, or the arrow at the edge, or null.
function lead(shown) {
    const found = indicator(shown);
    if (!found) return null;
    const ring = shown.widgets.find((widget) => /\/Marker\/Ring$/.test(widget.path));
    return { ...found, size: ring ? ring.rect[3] : 0 };
}

/// Where the marker or the edge's arrow is, for seeing the view come to rest.
function leadPlace(shown) {
    const found = indicator(shown);
    return found ? (found.marker ?? found.edge) : null;
}

/// Turns the view so that the marker comes nearer the crosshair in the middle, or toward the side the edge's arrow is
/// on. Returns the lead as it is after the turn.
async function turnTowards(game, before) {
    if (before.edge) {
        // The arrow points the way to turn from round the middle, a little below it: down as well as to the side.
        const way = [(before.edge[0] - 0.5) / 0.2, (before.edge[1] - 0.54) / 0.17];
        const length = Math.hypot(...way) || 1;
        const drag = [(way[0] / length) * 0.2 / Math.abs(feel.x), (way[1] / length) * 0.15 / Math.abs(feel.y)];
        await turnView(game, drag.map((value) => Math.max(-0.3, Math.min(0.3, value))), 200);
        await game.settle(leadPlace);
        return lead((await game.screen()) ?? { widgets: [] });
    }
    const [x, y] = before.marker;
    // Aim a little below the ring's middle: the ring hangs over the thing, and the crosshair must rest on it.
    const want = [0.5 - x, 0.5 - y + before.size * 0.3];
    const drag = [want[0] / feel.x, want[1] / feel.y].map((value) => Math.max(-0.3, Math.min(0.3, value * 0.7)));
    await turnView(game, drag, 200);
    await game.settle(leadPlace);
    const after = lead((await game.screen()) ?? { widgets: [] });
    if (after?.marker) {
        const moved = [after.marker[0] - x, after.marker[1] - y];
        for (const [axis, index] of [["x", 0], ["y", 1]]) {
            if (Math.abs(drag[index]) <= 0.02)
                continue;
            if (Math.abs(moved[index]) > 0.005) {
                const seen = moved[index] / drag[index];
                // An average of two signs would come near nothing, and ask for ever larger drags: a view seen to go
                // the other way is learnt afresh.
                if (Math.abs(seen) > 0.1 && Math.abs(seen) < 10)
                    feel[axis] = Math.sign(seen) === Math.sign(feel[axis]) ? feel[axis] * 0.5 + seen * 0.5 : seen;
            } else if (Math.abs(want[index]) > 0.05) {
                // The view did not move that way at all: it is as far round as it goes, so the marker lies the other
                // way, and the feel had the wrong sign. A person who pushes against the end tries the other way.
                feel[axis] = -feel[axis];
            }
        }
    }
    return after;
}

/// Goes to the marker: turns until it is ahead, then walks by the stick in short stretches, turning again between
/// them, until a button is offered or the marker goes. Sidesteps when a stretch brings it no nearer.
async function walkTowards(game, shown, seconds) {
    const end = Date.now() + seconds * 1000;
    let now = lead(shown);
    let stuck = 0;
    while (now && Date.now() < end) {
        const screen = await game.screen();
        if (!screen || pointedButton(screen) || holdsBox(screen)) return true;
        now = lead(screen);
        if (!now) return true;
        if (now.edge || Math.abs(now.marker[0] - 0.5) > 0.08 || Math.abs(now.marker[1] - 0.5 - now.size * 0.3) > 0.15) {
            now = await turnTowards(game, now);
            continue;
        }
        const stick = stickOf(screen);
        if (!stick) return false;
        // Every other stretch while it gets no nearer is a sidestep, one way and then the other, with a try ahead
        // between them: sidesteps alone never bring it nearer.
        const sideways = stuck >= 2 && stuck % 2 === 0 ? (stuck % 4 ? 0.1 : -0.1) : 0;
        // One thumb on the stick, and the other holds the sprint button while it is there.
        const sprint = tappable(screen, "Sprint");
        const thumb = await game.down(stick);
        await game.move(thumb, [stick[0] + sideways / 2, stick[1] - 0.05]);
        await game.move(thumb, [stick[0] + sideways, stick[1] - (sideways ? 0 : 0.12)]);
        const other = sprint ? await game.down(centre(sprint)) : null;
        await sleep(500);
        if (other) await game.up(other);
        await game.up(thumb);
        await game.settle(leadPlace);
        const after = lead((await game.screen()) ?? { widgets: [] });
        stuck = after && after.size <= now.size * 1.02 && !after.edge ? stuck + 1 : 0;
        now = after;
    }
    return true;
}

/// From the page's first frame to the shop's, with its lesson showing, through whatever comes first. Only a first
/// visit asks about statistics: the answer is saved.
async function reachShop(game, { firstVisit = false } = {}) {
    await game.waitFor("the shop and its lesson", async (shown) => {
        if (shown.scene === "GamePlayFinal" && lessonWords(shown)) return true;
        if (!firstVisit && sees(shown, "ConsentForm")) fail("expected the answer about statistics to have been kept");
        if (await answerInterruption(game, shown)) return false;
        const play = tappable(shown, "Play");
        if (play && shown.scene !== "GamePlayFinal") {
            say("  tap Play");
            await game.tapAt(centre(play));
            await sleep(500);
        }
        return false;
    }, 60);
}

/// Allows statistics when asked, and sits through a full-screen ad until it can be closed. False if neither shows.
async function answerInterruption(game, shown) {
    const consent = tappable(shown, "GiveConsent");
    if (sees(shown, "ConsentForm") && consent) {
        say("  allow statistics");
        await game.tapAt(centre(consent));
        await sleep(300);
        return true;
    }
    if (sees(shown, "FullScreenAd")) {
        const ad = await game.waitFor("the ad's countdown to end", (now) => !sees(now, "FullScreenAd") || tappable(now, "CloseAd"), 15);
        const close = tappable(ad, "CloseAd");
        if (close) {
            say("  close the ad");
            await game.tapAt(centre(close));
            await sleep(300);
        }
        return true;
    }
    return false;
}

/// Does what the screen asks once: presses the rimmed button, makes the gesture the arrows show, or walks to the
/// marker. False if there was nothing to do but wait.
async function act(game, shown, seen) {
    if (await answerInterruption(game, shown)) return true;
    const button = pointedButton(shown);
    if (button) {
        await sleep(250);
        const again = await game.screen();
        const still = again && pointedButton(again);
        if (still && still.path === button.path) {
            if (!seen.has(`${lessonWords(shown)}|${button.name}`)) {
                seen.add(`${lessonWords(shown)}|${button.name}`);
                await game.shot(button.name);
            }
            say(`  tap ${button.name}`);
            await game.tapAt(centre(still));
            await sleep(300);
        }
        return true;
    }
    if (sees(shown, "LookArrow_Obj")) {
        say("  drag the view");
        await game.shot("look");
        await turnView(game, [0.25, 0], 500);
        await sleep(300);
        return true;
    }
    if (sees(shown, "MoveArrow_Obj")) {
        // One thumb holds the stick over while the other drags the view: both at once.
        say("  push the stick, and look about with the other thumb");
        await game.shot("move");
        const stick = stickOf(shown);
        if (!stick) return false;
        const thumb = await game.down(stick);
        await game.move(thumb, [stick[0] + 0.06, stick[1]]);
        await game.move(thumb, [stick[0] + 0.1, stick[1]]);
        const view = await game.down(viewSpot);
        for (let i = 1; i <= 20; ++i) {
            await sleep(30);
            await game.move(view, [viewSpot[0] + 0.004 * i, viewSpot[1]]);
        }
        await game.up(view);
        await game.up(thumb);
        await sleep(300);
        return true;
    }
    if (indicator(shown)) {
        if (!seen.has(`${lessonWords(shown)}|walk`)) {
            seen.add(`${lessonWords(shown)}|walk`);
            say("  walk to the marker");
            await game.shot("walk");
        }
        return walkTowards(game, shown, 8);
    }
    return false;
}

/// Every lesson's words, in the order that they first came up.
const lessons = [];

/// Follows what the screen asks until `done` holds, failing if no lesson moves on in `seconds` of play.
async function followLessons(game, what, done, seconds = 90) {
    const seen = new Set();
    let words = null;
    let patience = game.patience(seconds);
    for (;;) {
        game.checkProblems();
        const shown = await game.screen();
        if (shown && done(shown)) return shown;
        if (shown && lessonWords(shown) !== words) {
            words = lessonWords(shown);
            patience = game.patience(seconds);
            if (words && !lessons.includes(words)) {
                lessons.push(words);
                begin(`lesson: ${words}`);
            }
        }
        if (patience.over()) {
            await game.shot("stuck");
            const names = shown ? shown.widgets.filter((widget) => widget.tap || widget.name === "Rim").map((widget) => widget.path) : [];
            fail(`no lesson led on to ${what} in ${patience.told()}; a finger could press ${names.join(", ") || "nothing"}`);
        }
        if (!shown || !(await act(game, shown, seen))) await sleep(150);
    }
}

/// What should come back after a reload: the lesson's words, the money, the level, and what the hands show.
function standing(shown) {
    // The bar along the top: the level, the energy and the money.
    const top = shown.widgets.filter((widget) => widget.text && widget.rect[1] + widget.rect[3] < 0.2);
    return {
        lesson: lessonWords(shown),
        hud: top.map((widget) => widget.text).sort().join(" | "),
        hands: holdsBox(shown) ? "a box" : "nothing",
    };
}

/// A carried box brings its own buttons, to open or close it.
function holdsBox(shown) {
    return shown.widgets.some((widget) => (widget.name === "Open box" || widget.name === "Close box") && widget.tap);
}

// The run.

async function main() {
    const executablePath = findChromium();
    const profile = mkdtempSync(join(tmpdir(), "pantry-browser-"));
    const scratch = mkdtempSync(join(tmpdir(), "pantry-next-build-"));
    let server = await serve(site, { port: 0 });
    const port = server.address().port;
    const address = `http://127.0.0.1:${port}/`;
    const figures = {};
    let context;
    let theGame = null;
    try {
        context = await chromium.launchPersistentContext(profile, {
            executablePath,
            headless: true,
            chromiumSandbox: process.getuid?.() !== 0,
            args: [
                "--headless=new",
                "--use-angle=swiftshader",
                "--enable-unsafe-swiftshader",
                "--disable-background-networking",
                "--disable-component-update",
                "--disable-sync",
                "--no-first-run",
                "--autoplay-policy=no-user-gesture-required",
            ],
            viewport: { width: phones[0].width, height: phones[0].height },
            deviceScaleFactor: scale,
            isMobile: true,
            hasTouch: true,
        });
        const game = await Game.open(context);
        theGame = game;

        begin("open the page on empty storage");
        const opened = Date.now();
        await game.page.goto(address);
        // Timed by the page itself, at the first frame in which the game takes a touch: the shop, or whatever comes
        // up before it on a first visit.
        const first = await game.page.waitForFunction(() => {
            const module = window.Module;
            if (!window.pantryReady || typeof module?._pantry_screen !== "function") return false;
            const report = JSON.parse(module.UTF8ToString(module._pantry_screen()));
            const takesTouch = report.scene === "GamePlayFinal" || (report.widgets ?? []).some((widget) => widget.tap);
            return takesTouch ? { at: performance.now(), scene: report.scene } : false;
        }, null, { polling: "raf", timeout: 60000 }).then((handle) => handle.jsonValue());
        figures.first_frame_of_play_ms = first.at;
        say(`  the first frame that takes a touch, in ${first.scene}, ${Math.round(first.at)} ms after the page began to load`);
        await game.shot("first");
        await reachShop(game, { firstVisit: true });
        figures.shop_ms = await game.page.evaluate(() => performance.now());
        say(`  the shop after ${Math.round(figures.shop_ms)} ms, with the taps on the way (${Date.now() - opened} ms by the clock outside)`);
        await game.checkPage();
        await game.shot("shop");

        // The first lessons, up to the box in the hands.
        await followLessons(game, "a box in the hands", holdsBox);
        begin("a box in the hands");
        await sleep(800);
        const holding = standing(await game.screen());
        const pickedIn = lessons.length - 1; // The lesson that asked for the box.
        say(`  ${JSON.stringify(holding)}`);
        await game.shot("holding");
        await game.checkPage();

        // The game keeps its lessons by save points, and a box that was carried when it stopped is back where it
        // can be picked up: so after the reload, the lesson leads to the box again, and the box can be taken.
        begin("reload with the box in the hands");
        await game.page.reload();
        await reachShop(game);
        await sleep(1500);
        const back = standing(await game.screen());
        say(`  ${JSON.stringify(back)}`);
        expect(back.hud === holding.hud, `the same money and level, ${holding.hud}, not ${back.hud}`);
        expect(lessons.includes(back.lesson), `a lesson already seen, not "${back.lesson}"`);
        await game.shot("reloaded-holding");
        await game.checkPage();
        await followLessons(game, "the box in the hands again", holdsBox);

        // On past the next save point, which comes once the box's goods are on the shelf: the lessons to open the
        // box and to shelve its goods come after the one that asked for it, and then one more.
        await followLessons(game, "the lesson after the shelf's", () => lessons.length >= pickedIn + 4);
        begin("reload in the middle of a lesson");
        await sleep(1000);
        const middle = standing(await game.screen());
        say(`  ${JSON.stringify(middle)}`);
        await game.shot("before-reload");
        await game.page.reload();
        await reachShop(game);
        await sleep(1500);
        const again = standing(await game.screen());
        say(`  ${JSON.stringify(again)}`);
        expect(again.lesson && !lessons.slice(0, pickedIn + 3).includes(again.lesson),
               `a lesson after the shelf's, as before the reload, not "${again.lesson}" again`);
        expect(again.hud === middle.hud, `the same money and level, ${middle.hud}, not ${again.hud}`);
        await game.shot("reloaded-middle");
        await game.checkPage();

        begin("measure the frames while playing");
        figures.frames = await measureFrames(game);
        figures.memory_mib = await memoryOf(game, profile);

        begin("cut the network and open the page again");
        await new Promise((done) => {
            server.close(done);
            server.closeAllConnections(); // Those kept alive, which would hold it open.
        });
        server = null;
        await context.setOffline(true);
        await game.page.reload();
        await reachShop(game);
        await sleep(1500);
        const offline = standing(await game.screen());
        expect(offline.lesson === again.lesson, `the same lesson with no network, "${again.lesson}", not "${offline.lesson}"`);
        await game.checkPage();
        // And plays on: the lesson moves on by touch alone.
        await followLessons(game, "a lesson played with no network", (shown) => lessonWords(shown) !== offline.lesson && lessonWords(shown) !== "");
        await game.checkPage();

        // A new build, served where the old one was: its worker keeps its own files in place of the old ones, and the
        // save is still there.
        begin("a new build replaces the kept files");
        const next = newBuild(site, scratch);
        server = await serve(next.folder, { port });
        await context.setOffline(false);
        await game.page.reload();
        await reachShop(game);
        const keptBy = async () => game.page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith("pedal-pantry-")));
        for (const end = Date.now() + 30000; ;) {
            const kept = await keptBy();
            if (kept.length === 1 && kept[0] === `pedal-pantry-${next.version}`) break;
            if (Date.now() > end) fail(`expected only the new build's files kept, not ${kept.join(", ")}`);
            await sleep(250);
        }
        await game.page.reload();
        await reachShop(game);
        await sleep(1000);
        const updated = standing(await game.screen());
        expect(updated.lesson && !lessons.slice(0, pickedIn + 3).includes(updated.lesson), `the lessons where they were, not "${updated.lesson}"`);
        expect(await game.page.evaluate(async () => (await (await fetch("build.json")).json()).version) === next.version, "the new build's files");
        await game.checkPage();

        begin("screenshots at a phone's sizes");
        for (const phone of phones) {
            await game.page.setViewportSize({ width: phone.width, height: phone.height });
            await sleep(1500);
            await game.checkPage();
            // The game draws at the screen's own pixels, all of them.
            const canvas = await game.page.evaluate(() => {
                const element = document.getElementById("canvas");
                return { width: element.width, height: element.height, wanted: [innerWidth * devicePixelRatio, innerHeight * devicePixelRatio] };
            });
            expect(Math.abs(canvas.width - canvas.wanted[0]) <= 1 && Math.abs(canvas.height - canvas.wanted[1]) <= 1,
                   `a picture of ${canvas.wanted.join("x")} pixels, not ${canvas.width}x${canvas.height}`);
            await game.shot(`phone-${phone.name}`, { folder: shots });
        }
        game.checkProblems();
    } catch (error) {
        if (theGame) await theGame.shot("failed").catch(() => {});
        if (theGame) {
            const shown = await theGame.screen().catch(() => null);
            if (shown) console.error(`on the screen: ${shown.widgets.filter((widget) => widget.text || widget.tap).map((widget) => widget.path + (widget.text ? ` "${widget.text}"` : "")).join(", ")}`);
        }
        throw error;
    } finally {
        if (context) await context.close().catch(() => {});
        if (server) server.close();
        rmSync(profile, { recursive: true, force: true });
        rmSync(scratch, { recursive: true, force: true });
    }

    figures.download_mib = downloadMebibytes(site);
    report(figures);
}

/// The same build with another version, as the next build would be: a copy in which the page's script differs.
function newBuild(folder, beside) {
    const copy = join(beside, "next-build");
    mkdirSync(copy);
    for (const name of readdirSync(folder)) copyFileSync(join(folder, name), join(copy, name));
    const build = JSON.parse(readFileSync(join(copy, "build.json"), "utf8"));
    const version = `${build.version}-next`;
    writeFileSync(join(copy, "page.js"), readFileSync(join(copy, "page.js"), "utf8") + "\n// The next build.\n");
    writeFileSync(join(copy, "build.json"), JSON.stringify({ ...build, version }));
    writeFileSync(join(copy, "sw.js"), readFileSync(join(copy, "sw.js"), "utf8").replaceAll(build.version, version));
    return { folder: copy, version };
}

/// Frames over a while of walking about and looking round, at the desktop bench's size of 1280 by 720 pixels: the
/// time each takes, the drawing finished as the desktop's bench finishes it, and the time from one to the next.
async function measureFrames(game) {
    await game.cdp.send("Emulation.setDeviceMetricsOverride", { width: 1280, height: 720, deviceScaleFactor: 1, mobile: true });
    await sleep(1000);
    await game.page.evaluate(() => (window.pantryTiming = { spans: [], gaps: [], finish: true }));
    const shown = await game.screen();
    const stick = stickOf(shown);
    if (stick) {
        const thumb = await game.down(stick);
        await game.move(thumb, [stick[0] + 0.05, stick[1] - 0.08]);
        await turnView(game, [0.2, 0], 3000);
        await game.up(thumb);
        await turnView(game, [-0.2, 0.05], 2000);
    }
    await sleep(2000);
    const { spans, gaps } = await game.page.evaluate(() => {
        const timing = window.pantryTiming;
        window.pantryTiming = null;
        return timing;
    });
    await game.page.setViewportSize({ width: phones[0].width, height: phones[0].height });
    const drawn = spans.filter((span) => span > 0.25); // Less is a frame that came early and was passed over.
    const percentile = (values, share) => {
        const sorted = [...values].sort((a, b) => a - b);
        return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))] : NaN;
    };
    return {
        count: drawn.length,
        frame_ms_p50: percentile(drawn, 0.5),
        frame_ms_p99: percentile(drawn, 0.99),
        interval_ms_p50: percentile(gaps, 0.5),
        interval_ms_p99: percentile(gaps, 0.99),
    };
}

/// The page's memory: the game's own (its WebAssembly memory) and the page's script heap; and, for a sense of the
/// whole, what every process of the browser holds in memory (shared pages counted in each, so it is too high).
async function memoryOf(game, profile) {
    const metrics = await game.cdp.send("Performance.enable").then(() => game.cdp.send("Performance.getMetrics"));
    const heap = metrics.metrics.find((metric) => metric.name === "JSHeapUsedSize")?.value ?? 0;
    const wasm = await game.page.evaluate(() => (window.Module?.HEAPU8 ? window.Module.HEAPU8.length : 0));
    return { wasm: wasm / 1048576, script_heap: heap / 1048576, total: (wasm + heap) / 1048576, browser: browserResident(profile) };
}

/// Mebibytes resident in the browser that uses this profile and in all its children, from /proc.
function browserResident(profile) {
    const processes = new Map();
    for (const name of readdirSync("/proc")) {
        if (!/^\d+$/.test(name)) continue;
        try {
            const status = readFileSync(`/proc/${name}/status`, "utf8");
            const parent = Number(/^PPid:\s+(\d+)/m.exec(status)?.[1]);
            const resident = Number(/^VmRSS:\s+(\d+)/m.exec(status)?.[1] ?? 0);
            const command = readFileSync(`/proc/${name}/cmdline`, "utf8");
            processes.set(Number(name), { parent, resident, command });
        } catch {
            // Gone, or not ours to read.
        }
    }
    const roots = [...processes].filter(([, process]) => process.command.includes(profile)).map(([pid]) => pid);
    const ours = new Set(roots);
    for (let grew = true; grew;) {
        grew = false;
        for (const [pid, process] of processes)
            if (!ours.has(pid) && ours.has(process.parent)) {
                ours.add(pid);
                grew = true;
            }
    }
    let kib = 0;
    for (const pid of ours) kib += processes.get(pid).resident;
    return kib / 1024;
}

/// Every file of the page, compressed as the server sends it.
function downloadMebibytes(folder) {
    let bytes = 0;
    for (const name of readdirSync(folder)) {
        const path = join(folder, name);
        if (statSync(path).isFile()) bytes += gzipSync(readFileSync(path), { level: 6 }).length;
    }
    return bytes / 1048576;
}

function report(figures) {
    const desktop = desktopFile ? JSON.parse(readFileSync(desktopFile, "utf8")) : null;
    const round = (value, places = 1) => Number(value.toFixed(places));
    const browser = {
        download_mib: round(figures.download_mib, 2),
        first_frame_of_play_ms: Math.round(figures.first_frame_of_play_ms),
        shop_frame_ms: Math.round(figures.shop_ms),
        frame_ms_p50: round(figures.frames.frame_ms_p50, 2),
        frame_ms_p99: round(figures.frames.frame_ms_p99, 2),
        interval_ms_p50: round(figures.frames.interval_ms_p50, 2),
        interval_ms_p99: round(figures.frames.interval_ms_p99, 2),
        frames_measured: figures.frames.count,
        memory_mib: round(figures.memory_mib.total),
        wasm_memory_mib: round(figures.memory_mib.wasm),
        script_heap_mib: round(figures.memory_mib.script_heap),
        browser_processes_rss_mib: Math.round(figures.memory_mib.browser),
    };
    console.log(`browser bench: ${JSON.stringify(browser)}`);
    if (desktop) console.log(`desktop bench: ${JSON.stringify(desktop)}`);
    const over = [];
    if (browser.download_mib >= budget.downloadMiB) over.push(`the page's files are ${browser.download_mib} MiB compressed, over ${budget.downloadMiB}`);
    if (browser.first_frame_of_play_ms > budget.firstFrameMs) over.push(`the first frame of play came after ${browser.first_frame_of_play_ms} ms, over ${budget.firstFrameMs}`);
    if (desktop && browser.frame_ms_p50 > budget.frameTimesDesktop * desktop.frame_ms_p50)
        over.push(`a browser frame takes ${browser.frame_ms_p50} ms at the median, over twice the desktop's ${desktop.frame_ms_p50}`);
    if (over.length) throw new Stuck(`over budget: ${over.join("; ")}`);
}

main().then(
    () => {
        console.log("browser playtest: ok");
        console.log("1 passed, 0 failed");
    },
    (error) => {
        console.error(error instanceof Stuck ? `FAIL ${error.message}` : error);
        console.log("0 passed, 1 failed");
        process.exit(1);
    },
);
