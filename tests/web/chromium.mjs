// The Chromium that the browser tests start, and how: the program named by
// SPOTLESS_CHROMIUM, else the first of Chromium's usual names on PATH. Its
// sandbox cannot start as root, so only then is it turned off; Playwright
// turns it off by itself unless asked not to (chromiumSandbox), Lighthouse's
// launcher never does.
import { accessSync, constants, statSync } from 'node:fs';
import { delimiter, join } from 'node:path';

const names = ['chromium', 'chromium-browser', 'google-chrome', 'chrome'];

function runnable(file) {
  try {
    accessSync(file, constants.X_OK);
    return statSync(file).isFile();
  } catch {
    return false;
  }
}

// The program's path; throws, naming where it looked, when there is none.
export function chromiumPath(env = process.env) {
  if (env.SPOTLESS_CHROMIUM) {
    if (runnable(env.SPOTLESS_CHROMIUM)) return env.SPOTLESS_CHROMIUM;
    throw new Error(`SPOTLESS_CHROMIUM names ${env.SPOTLESS_CHROMIUM}, which is not a program`);
  }
  const folders = (env.PATH || '').split(delimiter).filter(Boolean);
  for (const name of names)
    for (const folder of folders)
      if (runnable(join(folder, name))) return join(folder, name);
  throw new Error(`no Chromium on PATH (looked for ${names.join(', ')}); ` +
                  'install it (scripts/install-deps.sh) or name it in SPOTLESS_CHROMIUM');
}

const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;

// For Playwright's chromium.launch() and launchPersistentContext().
export function playwrightOptions(more = {}) {
  return { executablePath: chromiumPath(), chromiumSandbox: !asRoot, ...more };
}

// For chrome-launcher's launch(), which Lighthouse drives.
export function launcherOptions(flags = []) {
  return { chromePath: chromiumPath(), chromeFlags: [...flags, ...(asRoot ? ['--no-sandbox'] : [])] };
}
