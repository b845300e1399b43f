// Serves the assembled page on this machine only, as it is deployed:
// node serve.mjs FOLDER [PORT]. Port 0 (the default) takes a free one.
// Prints the address, and runs until stopped (Ctrl-C). A wasm file must come
// over http with its own type, not from a file: address.
//
// A file goes as its brotli or gzip copy where the browser takes one, with
// the Content-Encoding that says so. A file named by its content is kept by
// the browser for a year, never asked for again; the page, its manifest and
// its service worker are checked again each time (a 304 when unchanged).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { contentHash, isContentNamed } from '../../app/web/content_names.mjs';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ttf': 'font/ttf',
  '.webmanifest': 'application/manifest+json',
};

// The encodings the browser accepts, best first, that a copy exists for.
async function bestCopy(file, accepted) {
  for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!accepted.includes(encoding)) continue;
    try {
      return { encoding, body: await readFile(file + suffix) };
    } catch {
      // no such copy
    }
  }
  return { encoding: null, body: await readFile(file) };
}

// A test may set `server.folder` to serve another build, and
// `server.change(request, response)` to answer a request itself (a failing
// network), returning true when it has.
export function servePage(folder, port = 0) {
  const server = createServer(async (request, response) => {
    if (server.change && server.change(request, response)) return;
    const root = resolve(server.folder);
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const name = file.slice(root.length + 1);
      const { encoding, body } = await bestCopy(file, String(request.headers['accept-encoding'] || ''));
      const tag = `"${contentHash(body)}${encoding ? `-${encoding}` : ''}"`;
      const headers = {
        'Content-Type': types[extname(file)] || 'application/octet-stream',
        'Cache-Control': isContentNamed(name) ? 'public, max-age=31536000, immutable' : 'no-cache',
        ETag: tag,
        Vary: 'Accept-Encoding',
      };
      if (encoding) headers['Content-Encoding'] = encoding;
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, headers).end();
        return;
      }
      response.writeHead(200, { ...headers, 'Content-Length': body.length });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
    }
  });
  server.folder = folder;
  return new Promise((done) => server.listen(port, '127.0.0.1', () => done(server)));
}

if (process.argv[1] && resolve(process.argv[1]) === resolve(new URL(import.meta.url).pathname)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await servePage(folder, Number(port || 0));
  console.log(`Spotless is at http://127.0.0.1:${server.address().port}/ (Ctrl-C stops the server)`);
  process.on('SIGINT', () => {
    server.close(() => process.exit(0));
    server.closeAllConnections();  // a browser's idle connections would hold it open
  });
}
