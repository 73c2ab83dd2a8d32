#!/usr/bin/env node
// Serves the built web game from a folder, with the types a browser insists on (WebAssembly, the manifest, the
// service worker) and compressed when the browser accepts it.
//
//   tools/web-serve.mjs FOLDER [--lan] [--port N]
//
// It listens on 127.0.0.1 unless --lan is given, when it listens on every interface so that a phone on the same
// network can open the page. The ./play --web command runs it; the browser playtest imports `serve`.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { networkInterfaces } from "node:os";
import { extname, join, normalize, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";

export const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".css": "text/css; charset=utf-8",
    ".txt": "text/plain; charset=utf-8",
};

/// Starts serving `folder`; resolves to the server once it listens. Port 0 takes any free one.
export function serve(folder, { host = "127.0.0.1", port = 8080 } = {}) {
    const root = resolve(folder);
    const zipped = new Map(); // Path to [modified time, compressed bytes], so that each file is compressed once.
    const server = createServer(async (request, response) => {
        try {
            let path = decodeURIComponent(new URL(request.url, "http://page").pathname);
            if (path.endsWith("/")) path += "index.html";
            const file = normalize(join(root, path));
            if (file !== root && !file.startsWith(root + sep)) throw Object.assign(new Error(), { code: "ENOENT" });
            const info = await stat(file);
            let body = await readFile(file);
            const headers = {
                "Content-Type": types[extname(file)] ?? "application/octet-stream",
                // The service worker keeps the files; the server always gives the latest, so a new build shows.
                "Cache-Control": "no-cache",
                "X-Content-Type-Options": "nosniff",
            };
            if (/\bgzip\b/.test(request.headers["accept-encoding"] ?? "") && body.length > 1024) {
                const known = zipped.get(file);
                if (!known || known[0] !== info.mtimeMs) zipped.set(file, [info.mtimeMs, gzipSync(body, { level: 6 })]);
                body = zipped.get(file)[1];
                headers["Content-Encoding"] = "gzip";
                headers["Vary"] = "Accept-Encoding";
            }
            headers["Content-Length"] = body.length;
            response.writeHead(200, headers);
            response.end(request.method === "HEAD" ? undefined : body);
        } catch (error) {
            const missing = error.code === "ENOENT" || error.code === "EISDIR" || error.code === "ENOTDIR";
            response.writeHead(missing ? 404 : 500, { "Content-Type": "text/plain; charset=utf-8" });
            response.end(missing ? "Not found\n" : "Server error\n");
        }
    });
    return new Promise((done, failed) => {
        server.once("error", failed);
        server.listen(port, host, () => done(server));
    });
}

/// The addresses that a phone on the same network could open, one for each of this machine's interfaces.
function lanAddresses(port) {
    return Object.values(networkInterfaces())
        .flat()
        .filter((address) => address && address.family === "IPv4" && !address.internal)
        .map((address) => `http://${address.address}:${port}/`);
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? "").href) {
    const args = process.argv.slice(2);
    const folder = args.find((arg, i) => !arg.startsWith("--") && args[i - 1] !== "--port");
    const lan = args.includes("--lan");
    const at = args.indexOf("--port");
    const port = at >= 0 ? Number(args[at + 1]) : 8080;
    if (!folder || !Number.isInteger(port)) {
        console.error("usage: web-serve.mjs FOLDER [--lan] [--port N]");
        process.exit(2);
    }
    const server = await serve(folder, { host: lan ? "0.0.0.0" : "127.0.0.1", port });
    const { port: bound } = server.address();
    console.log(`Serving the web game at http://127.0.0.1:${bound}/`);
    if (lan) for (const address of lanAddresses(bound)) console.log(`  on this network: ${address}`);
    else console.log("  (./play --web --lan lets a phone on the same network open it)");
    console.log("Press Ctrl+C to stop.");
}
