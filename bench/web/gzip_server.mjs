// A static file server that sends gzip, as a real server would (python3 -m http.server does
// not), and keeps a log of what it sent: the time each request came, its path and the gzip size
// of the body sent. Otherwise as plain as that one: Last-Modified and 304 answers, no cache headers.
import { createServer } from 'node:http';
import { readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
  '.jpg': 'image/jpeg', '.svg': 'image/svg+xml', '.ttf': 'font/ttf', '.ttc': 'font/collection',
  '.otf': 'font/otf', '.css': 'text/css',
};

export async function serveGzip(root) {
  const top = path.resolve(root);
  const packed = new Map();  // file -> { body, modified }
  const log = [];
  const server = createServer((request, response) => {
    const time = Date.now();
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = path.resolve(top, '.' + (name.endsWith('/') ? name + 'index.html' : name));
    let entry = packed.get(file);
    if (!entry) {
      // Only files under the folder: a path that climbs out of it is not there.
      const inside = file.startsWith(top + path.sep);
      let stat = null;
      try { stat = inside ? statSync(file) : null; } catch { stat = null; }
      if (!stat || !stat.isFile()) {
        log.push({ time, path: name, bytes: 0, status: 404 });
        response.writeHead(404).end();
        return;
      }
      const raw = readFileSync(file);
      entry = { raw, body: gzipSync(raw), modified: new Date(Math.floor(stat.mtimeMs / 1000) * 1000) };
      packed.set(file, entry);
    }
    const since = Date.parse(request.headers['if-modified-since'] || '');
    if (!Number.isNaN(since) && entry.modified.getTime() <= since) {
      log.push({ time, path: name, bytes: 0, status: 304 });
      response.writeHead(304).end();
      return;
    }
    const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const body = gzip ? entry.body : entry.raw;
    log.push({ time, path: name, bytes: body.length, status: 200 });
    response.writeHead(200, {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      ...(gzip ? { 'Content-Encoding': 'gzip' } : {}), 'Content-Length': body.length,
      'Last-Modified': entry.modified.toUTCString(),
    });
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, log, close: () => server.close() };
}
