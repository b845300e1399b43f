// A scene's art that does not come at the first try: the page tries again,
// and the scene, waiting on its loading screen meanwhile, opens with all of
// its art; art that never comes is named in an error, and the scene opens
// without it rather than never. The server given answers the bedroom's art
// as the check asks meanwhile: it is this check's own.
import { Player, viewports } from './player.mjs';

const desktop = viewports.find((v) => v.name === 'desktop');

// Answers the bedroom's art with a server error `times` times.
function failBedroomArt(server, times) {
  const seen = { asked: 0 };
  server.change = (request, response) => {
    if (!/^\/art\/Scene1\.[0-9a-f]+\.json/.test(request.url)) return false;
    if (++seen.asked > times) return false;
    response.writeHead(503, { 'Content-Type': 'text/plain', 'Cache-Control': 'no-store' }).end('unavailable');
    return true;
  };
  return seen;
}

async function intoTheBedroom(browser, url) {
  const context = await browser.newContext({ ...desktop.options, serviceWorkers: 'block' });
  const player = await Player.open(context, desktop);
  await player.page.goto(url);
  await player.playIntoTheBedroom();
  const first = (await player.page.evaluate(() => SpotlessPage.sceneFirstFrames)).find((f) => f.scene === 'scene1');
  await context.close();
  return { errors: player.errors, first };
}

export async function artFetch(browser, url, server) {
  const problems = [];
  try {
    const twice = failBedroomArt(server, 2);
    const retried = await intoTheBedroom(browser, url);
    // The browser's own line for each failed request names its status.
    const other = retried.errors.filter((e) => !e.includes('503'));
    problems.push(...other.map((e) => `art fetched again: console error: ${e}`));
    if (!retried.first || !retried.first.complete) problems.push('art fetched again: the bedroom came in without all of its art');
    if (twice.asked !== 3) problems.push(`art fetched again: the bedroom's art was asked for ${twice.asked} times, not 3`);
    console.log(`art fetch: the bedroom's art failed twice, asked for ${twice.asked} times; its first frame whole: ${retried.first && retried.first.complete ? 'yes' : 'NO'}`);

    const never = failBedroomArt(server, Infinity);
    const missing = await intoTheBedroom(browser, url);
    const named = missing.errors.filter((e) => e.includes('the art of "Scene1"') && e.includes('could not be fetched in 4 tries'));
    if (named.length !== 1) problems.push(`art that never comes: named ${named.length} times, not once`);
    if (never.asked !== 4) problems.push(`art that never comes: asked for ${never.asked} times, not 4`);
    console.log(`art fetch: the bedroom's art never came, asked for ${never.asked} times; ${named[0] || 'not named'}; the bedroom opened without it`);
  } finally {
    server.change = null;
  }
  return problems;
}
