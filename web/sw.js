// Keeps every file of one build of the game, so that after the first visit it opens and plays with no network.
// The build writes its version and its files below; a new build's worker fetches all of its files, takes over, and
// deletes what the old one kept.
"use strict";

const version = "@VERSION@";
const files = @FILES@;
const kept = `pedal-pantry-${version}`;

self.addEventListener("install", (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(kept);
        // Each from the network, not from the browser's own cache, so that the set is the build's as a whole.
        await cache.addAll(files.map((name) => new Request(name, { cache: "reload" })));
        await self.skipWaiting();
    })());
});

self.addEventListener("activate", (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys())
            if (name.startsWith("pedal-pantry-") && name !== kept) await caches.delete(name);
        await self.clients.claim();
    })());
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith((async () => {
        const cache = await caches.open(kept);
        const found = await cache.match(request, { ignoreSearch: true }) ||
            (request.mode === "navigate" ? await cache.match("./") : undefined);
        return found || fetch(request);
    })());
});
