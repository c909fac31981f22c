// Renders each benchmark scene in the playground (headless Chromium) and
// with the native vexa on one thread, and prints both times.
//   (cd web && npm ci) && VEXA=build/vexa node web/bench.mjs [scene-dir] [dist-dir]
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchChromium, serve, setScene } from './test/support.mjs';

const here = new URL('.', import.meta.url).pathname;
const scenes = resolve(process.argv[2] ?? join(here, '..', 'bench', 'scenes'));
const dist = resolve(process.argv[3] ?? join(here, 'dist'));
const vexa = process.env.VEXA;
if (!vexa) throw new Error('VEXA must name the native vexa');

function nativeSeconds(scene) {
  const folder = mkdtempSync(join(tmpdir(), 'playground-bench-'));
  try {
    const started = process.hrtime.bigint();
    const run = spawnSync(vexa, [scene], { cwd: folder, stdio: 'ignore' });
    const seconds = Number(process.hrtime.bigint() - started) / 1e9;
    if (run.status !== 0) throw new Error(`${scene}: native vexa ended with ${run.status}`);
    return seconds;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const server = await serve(dist);
const chromium = await launchChromium();
try {
  const page = await chromium.context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  console.log(`${'scene'.padEnd(12)} ${'page s'.padStart(9)} ${'native 1t s'.padStart(12)} ${'ratio'.padStart(7)}`);
  for (const name of readdirSync(scenes).filter((n) => n.endsWith('.vexa')).sort()) {
    const scene = join(scenes, name);
    await setScene(page, readFileSync(scene, 'utf8'));
    await page.click('#render');
    await page.waitForFunction(() => !window.playground.rendering, null, { timeout: 0 });
    const { status, renderMs } = await page.evaluate(() => window.playground.lastResult);
    if (status !== 0) throw new Error(`${name}: the page's vexa ended with ${JSON.stringify(status)}`);
    const web = renderMs / 1000;
    const native = nativeSeconds(scene);
    console.log(`${name.replace(/\.vexa$/, '').padEnd(12)} ${web.toFixed(2).padStart(9)} ${native.toFixed(2).padStart(12)} ${(web / native).toFixed(2).padStart(7)}`);
  }
} finally {
  await chromium.close();
  server.close();
}
