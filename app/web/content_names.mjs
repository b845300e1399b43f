// A file of the page named by its content ("spotless.3f9a0c12be.wasm") never
// changes under its name, so a browser may keep it for good; the few files
// with fixed names (the page itself, its manifest, the service worker) are
// always checked again. The build names the files, the server caches them.
import { createHash } from 'node:crypto';

const hashLength = 10;

export function contentHash(bytes, length = hashLength) {
  return createHash('sha256').update(bytes).digest('hex').slice(0, length);
}

// "art/Shell.json" -> "art/Shell.<hash>.json"
export function contentName(name, bytes) {
  const dot = name.lastIndexOf('.');
  const hash = contentHash(bytes);
  return dot > name.lastIndexOf('/') ? `${name.slice(0, dot)}.${hash}${name.slice(dot)}` : `${name}.${hash}`;
}

const named = new RegExp(`\\.[0-9a-f]{${hashLength}}(\\.[a-z0-9]+)?$`);
export function isContentNamed(name) {
  return named.test(name);
}
