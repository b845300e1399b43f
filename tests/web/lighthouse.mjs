// Lighthouse's audits of the served page on a phone: its accessibility,
// best-practices and SEO scores, out of 100, and what keeps each from 100.
// Printed, not asserted: they are aims, and Lighthouse's own rules change
// with its releases.
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { launcherOptions } from './chromium.mjs';

const categories = ['accessibility', 'best-practices', 'seo'];

export async function lighthouseScores(url) {
  const chrome = await chromeLauncher.launch(launcherOptions(['--headless=new']));
  try {
    const { lhr } = await lighthouse(url, { port: chrome.port, onlyCategories: categories, logLevel: 'error', output: 'json' });
    for (const id of categories) {
      const category = lhr.categories[id];
      const short = category.auditRefs
        .filter((ref) => ref.weight > 0)
        .map((ref) => lhr.audits[ref.id])
        .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative')
        .map((audit) => audit.id);
      console.log(`lighthouse: ${category.title} ${Math.round(category.score * 100)} (aim: 100)${short.length ? `; short of it: ${short.join(', ')}` : ''}`);
    }
    if (lhr.runtimeError) return [`lighthouse: ${lhr.runtimeError.message}`];
    return [];
  } finally {
    await chrome.kill();
  }
}
