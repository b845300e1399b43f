// Assembles the page as it is deployed, from what the browser build made:
// every file but the page itself, its manifest and its service worker named
// by its content; the sprites packed one file a folder, fetched when a scene
// needs them, and the first scene's inside the page as well; the page, the
// manifest and the service worker filled in with those names; and beside
// each file that compresses, its gzip and brotli copies for the server to
// send.
//
//   node assemble_page.mjs --inputs INPUTS.json --out FOLDER [--built FOLDER]
//
// INPUTS.json names the build's folders and files (app/web/CMakeLists.txt
// writes it); --built stands in for its "built" folder.
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { contentHash, contentName } from './content_names.mjs';

function options(argv) {
  const given = {};
  for (let i = 0; i < argv.length; i += 2) given[argv[i].replace(/^--/, '')] = argv[i + 1];
  if (!given.inputs || !given.out) {
    console.error('usage: node assemble_page.mjs --inputs INPUTS.json --out FOLDER [--built FOLDER]');
    process.exit(2);
  }
  const inputs = JSON.parse(readFileSync(given.inputs, 'utf8'));
  return { ...inputs, built: given.built || inputs.built, out: given.out };
}

// Every file under `folder`, by its path from there, sorted.
function filesUnder(folder) {
  return readdirSync(folder, { recursive: true })
    .map((name) => name.split('\\').join('/'))
    .filter((name) => statSync(join(folder, name)).isFile())
    .sort();
}

// The sprites of one folder as one file: {"Shell/Logo.svg": "<svg ...>", ...}.
// Sprites at the top of the folder go together under the name "".
function artBundles(sprites) {
  const bundles = new Map();
  for (const file of filesUnder(sprites).filter((f) => f.endsWith('.svg'))) {
    const folder = file.includes('/') ? file.slice(0, file.indexOf('/')) : '';
    if (!bundles.has(folder)) bundles.set(folder, {});
    bundles.get(folder)[file] = readFileSync(join(sprites, file), 'utf8');
  }
  return bundles;
}

// The pictures that the first scene draws, as text for the page to carry:
// {"Shell/Logo.svg": "<svg ...>", ...}, every "<" escaped so that no text
// of theirs ends the page's script.
function givenArt(list, sprites) {
  const pictures = {};
  for (const file of readFileSync(list, 'utf8').split('\n').filter(Boolean))
    pictures[file] = readFileSync(join(sprites, file), 'utf8');
  return JSON.stringify(pictures).replace(/</g, '\\u003c');
}

// Replaces a file name that must occur in `text`, quoted, exactly once.
function renamed(text, from, to, where) {
  const quoted = JSON.stringify(from);
  const count = text.split(quoted).length - 1;
  if (count !== 1) throw new Error(`${where} names ${quoted} ${count} times, not once`);
  return text.replace(quoted, JSON.stringify(to));
}

// {{url:NAME}} becomes NAME's content name, {{files}} the table of them,
// {{inline:FILE}} the text of a source file, and any other {{NAME}}
// what `extra` has for it.
function filledIn(template, names, sources, extra = {}) {
  return template.replace(/\{\{([a-z]+)(?::([^}]+))?\}\}/g, (whole, kind, arg) => {
    if (kind === 'url') {
      if (!names[arg]) throw new Error(`no file ${arg} for ${whole}`);
      return names[arg];
    }
    if (kind === 'inline') return readFileSync(join(sources, arg), 'utf8').trim();
    if (kind in extra) return extra[kind];
    throw new Error(`nothing fills ${whole}`);
  });
}

function compress(folder, file) {
  const bytes = readFileSync(join(folder, file));
  writeFileSync(join(folder, `${file}.gz`), gzipSync(bytes, { level: 9 }));
  const brotli = spawnSync('brotli', ['--quality=11', '--force', `--output=${join(folder, `${file}.br`)}`, join(folder, file)]);
  if (brotli.error || brotli.status !== 0)
    throw new Error(`brotli could not compress ${file}: ${brotli.error ? brotli.error.message : brotli.stderr}`);
}

const compresses = /\.(html|js|json|wasm|data|webmanifest|svg|ttf)$/;

function assemble(o) {
  rmSync(o.out, { recursive: true, force: true });
  mkdirSync(join(o.out, 'art'), { recursive: true });
  const names = {};  // the build's own name of each file -> its name on the site
  const put = (name, bytes) => {
    const onSite = contentName(name, bytes);
    writeFileSync(join(o.out, onSite), bytes);
    names[name] = onSite;
  };
  for (const name of ['spotless.wasm', 'spotless.data', 'synth.wasm']) put(name, readFileSync(join(o.built, name)));
  put('spotless.js', readFileSync(join(o.built, 'spotless.js')));
  // The sound worker finds its wasm by the name it was built with.
  put('synth.js', renamed(readFileSync(join(o.built, 'synth.js'), 'utf8'), 'synth.wasm', names['synth.wasm'], 'synth.js'));
  put('game.ttf', readFileSync(o.font));
  put('spotless.svg', readFileSync(o.favicon));
  for (const icon of filesUnder(o.icons)) put(icon, readFileSync(join(o.icons, icon)));
  const art = {};
  for (const [folder, pictures] of artBundles(o.sprites)) {
    put(`art/${folder || 'sprites'}.json`, JSON.stringify(pictures));
    art[folder] = names[`art/${folder || 'sprites'}.json`];
  }

  const files = JSON.stringify({ ...names, art });
  writeFileSync(join(o.out, 'manifest.webmanifest'),
                filledIn(readFileSync(join(o.sources, 'manifest.webmanifest'), 'utf8'), names, o.sources));
  writeFileSync(join(o.out, 'index.html'),
                filledIn(readFileSync(o.index, 'utf8'), names, o.sources, { files, pictures: givenArt(o.firstArt, o.sprites) }));
  writeFileSync(join(o.out, 'copyright'), readFileSync(o.copyright));

  // Offline, every file of the site comes from one cache, named by them all.
  const precached = ['index.html', 'manifest.webmanifest', 'copyright', ...Object.values(names).sort()];
  const build = contentHash(Buffer.concat(precached.flatMap((f) => [Buffer.from(`${f}\n`), readFileSync(join(o.out, f))])), 16);
  writeFileSync(join(o.out, 'sw.js'), filledIn(readFileSync(join(o.sources, 'service_worker.js'), 'utf8'), names, o.sources,
                                               { cache: `spotless-${build}`, files: JSON.stringify(precached) }));

  for (const file of filesUnder(o.out).filter((f) => compresses.test(f))) compress(o.out, file);
  return { build, files: precached.length + 1 };
}

const o = options(process.argv.slice(2));
try {
  const { build, files } = assemble(o);
  console.log(`page: ${files} files in ${relative(process.cwd(), o.out) || '.'}, build ${build}`);
} catch (e) {
  console.error(`page: ${e.message}`);
  process.exit(1);
}
