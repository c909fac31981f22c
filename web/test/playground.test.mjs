// The playground in headless Chromium: every example scene rendered in the
// page gives the raw image file, report and exit status of the native vexa
// and the 256-colour view of the native rawview; a faulty scene shows its
// error and marks its line; a long render can be cancelled.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchChromium, pageBytes, paths, readPng, runNative, serve, setScene } from './support.mjs';

assert.ok(paths.vexa, 'VEXA must name the native vexa');
assert.ok(paths.rawview, 'RAWVIEW must name the native rawview');

const RENDER_TIMEOUT = 120_000;
let server;
let chromium;
let page;

before(async () => {
  server = await serve(paths.dist);
  chromium = await launchChromium();
  page = await chromium.context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  page.problems = problems;
  await page.goto(server.url);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
});

after(async () => {
  await chromium?.close();
  server?.close();
});

// Renders what the editor holds; resolves to the page's last result.
async function renderInPage() {
  await page.click('#render');
  await page.waitForFunction(() => !window.playground.rendering, null, { timeout: RENDER_TIMEOUT });
  assert.equal(await page.evaluate(() => document.body.dataset.state), 'done',
    await page.textContent('#error'));
  return page.evaluate(() => {
    const { status, report, errors, picture, viewer } = window.playground.lastResult;
    return {
      status, report, errors, pictureName: picture?.name ?? null,
      viewerStatus: viewer?.status ?? null, viewerReport: viewer?.report ?? null,
    };
  });
}

async function typeScene(text) {
  await setScene(page, text);
}

function nativeRender(sceneText) {
  return runNative(paths.vexa, ['scene.vexa'], { 'scene.vexa': sceneText });
}

describe('example scenes', () => {
  const scenes = readdirSync(paths.scenes).filter((name) => name.endsWith('.vexa')).sort();

  test('the page offers every example scene', async () => {
    const offered = await page.$$eval('#examples option', (options) => options.map((o) => o.value));
    assert.deepEqual(offered.sort(), scenes);
  });

  for (const name of scenes) {
    test(`${name}: same raw image, report and status as native vexa and rawview`, async () => {
      await page.selectOption('#examples', name);
      const text = readFileSync(join(paths.scenes, name), 'utf8');
      await page.waitForFunction((expected) => document.getElementById('source').value === expected, text);

      const result = await renderInPage();
      const native = nativeRender(text);
      assert.equal(result.status, native.status);
      assert.equal(result.report, native.stdout);
      assert.equal(result.errors, native.stderr);
      const [rawName] = Object.keys(native.files);
      assert.ok(rawName, 'native vexa wrote a raw image file');
      assert.equal(result.pictureName, rawName);
      const raw = await pageBytes(page, ['picture', 'bytes']);
      assert.ok(raw.equals(native.files[rawName]), 'raw image files differ');

      const view = runNative(paths.rawview, ['--png', 'screen.png', rawName], { [rawName]: raw });
      assert.equal(result.viewerStatus, view.status);
      assert.equal(result.viewerReport, view.stdout);
      const screen = await pageBytes(page, ['viewer', 'screen']);
      const shown = readPng(view.files['screen.png']);
      assert.equal(screen.readUInt16LE(0), shown.width);
      assert.equal(screen.readUInt16LE(2), shown.height);
      assert.ok(screen.subarray(4).equals(shown.rgb), '256-colour views differ');

      // What the page drew is the picture of vexa's own PNG copy.
      const drawn = await page.evaluate(() => {
        const canvas = document.getElementById('raw-canvas');
        const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        let text = '';
        for (let i = 0; i < data.length; i += 4) text += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
        return { width: canvas.width, height: canvas.height, rgb: btoa(text) };
      });
      const copy = runNative(paths.vexa, ['--png', 'copy.png', 'scene.vexa'], { 'scene.vexa': text });
      const png = readPng(copy.files['copy.png']);
      assert.equal(drawn.width, png.width);
      assert.equal(drawn.height, png.height);
      assert.ok(Buffer.from(drawn.rgb, 'base64').equals(png.rgb), 'the page drew another picture');
    });
  }
});

describe('errors', () => {
  const sphere = 'SPHERE ( POS ( 0 0 0 ) RADIUS 1 )\n';
  const cases = [
    {
      what: 'a vector short of a number',
      scene: `FILE_NAME BAD.RAW\nXRES 32 YRES 20\n\n${sphere}SPHERE ( POS ( 0 0 ) RADIUS 1 )\n${sphere}`,
      line: 5,
    },
    {
      what: 'a negative radius',
      scene: `FILE_NAME BAD.RAW\nXRES 32 YRES 20\n${sphere}SPHERE ( POS ( 0 0 0 ) RADIUS -1 )\n`,
      line: 4,
    },
    {
      what: 'an unknown command',
      scene: `FILE_NAME BAD.RAW\nBOGUS ( 1 )\n${sphere}`,
      line: 2,
    },
    {
      what: 'a missing observer, found after reading',
      scene: `FILE_NAME NOEYE.RAW\nXRES 32 YRES 20\n${sphere}`,
      line: 0,
    },
  ];
  for (const { what, scene, line } of cases) {
    test(`${what}: reported as native vexa does, line marked`, async () => {
      await typeScene(scene);
      const result = await renderInPage();
      const native = nativeRender(scene);
      assert.equal(native.status, 1);
      assert.equal(result.status, native.status);
      assert.equal(result.report, native.stdout);
      assert.equal(result.errors, native.stderr);
      const code = /Fatal error code (\d+): (.*)\n$/.exec(native.stdout);
      assert.ok(code, 'native vexa reported a fatal error');
      assert.equal(/Input line number (\d+)/.exec(native.stdout)?.[1] ?? '0', String(line));

      const shown = await page.$eval('#error', (box) => (box.hidden ? null : box.textContent));
      assert.ok(shown, 'the error is shown');
      assert.ok(shown.includes(`fatal error code ${code[1]}: ${code[2]}`), shown);
      const marked = await page.$$eval('#gutter .bad', (rows) => rows.map((row) => Number(row.textContent)));
      if (line > 0) {
        assert.ok(shown.startsWith(`Line ${line}:`), shown);
        assert.deepEqual(marked, [line]);
        assert.equal(await page.$$eval('#marks div', (bands) => bands.length), 1);
      } else {
        assert.deepEqual(marked, []);
      }
    });
  }

  test('editing the scene clears the mark', async () => {
    await typeScene('FILE_NAME BAD.RAW\nBOGUS\n');
    await renderInPage();
    assert.equal(await page.$$eval('#gutter .bad', (rows) => rows.length), 1);
    await page.type('#source', ' ');
    assert.equal(await page.$$eval('#gutter .bad', (rows) => rows.length), 0);
    assert.equal(await page.$$eval('#marks div', (bands) => bands.length), 0);
  });
});

describe('large scenes', () => {
  test('two hundred thousand instanced spheres give the native report and picture', async () => {
    const lines = [
      'FILE_NAME MANY.RAW', 'XRES 8 YRES 4',
      'OBSERVER ( POS ( 0 0 -60 ) LOOKAT ( 0 0 0 ) )', 'LAMP ( POS ( 0 40 -40 ) RADIUS 1 DIST 60 )',
      'BEGIN_INSTANCES', 'NAME CLUSTER', 'BEGIN_BBOX',
    ];
    for (let i = 0; i < 40; ++i) lines.push(`SPHERE ( POS ( ${i % 8} ${Math.floor(i / 8)} 0 ) RADIUS 0.4 )`);
    lines.push('END_BBOX', 'END_INSTANCES');
    for (let i = 0; i < 5000; ++i) {
      lines.push(`INSTANCE_OF ( NAME CLUSTER POS ( ${(i % 40) - 20} ${Math.floor(i / 40) % 25 - 12} ${i % 7} ) )`);
    }
    const scene = `${lines.join('\n')}\n`;
    await typeScene(scene);
    const result = await renderInPage();
    const native = nativeRender(scene);
    assert.equal(native.status, 0);
    assert.equal(result.status, 0);
    assert.equal(result.report, native.stdout);
    assert.equal(result.errors, native.stderr);
    assert.ok((await pageBytes(page, ['picture', 'bytes'])).equals(native.files['MANY.RAW']));
  });
});

describe('long renders', () => {
  test('show progress by scanline and can be cancelled, after which the page renders again', async () => {
    const ball = readFileSync(join(paths.scenes, 'ball.vexa'), 'utf8');
    // The same scene a hundred times larger than shown.
    await typeScene(ball.replace(/XRES\s+\d+\s+YRES\s+\d+/, 'XRES 800 YRES 32000'));
    await page.click('#render');
    await page.waitForFunction(() => document.getElementById('progress').value > 0);
    assert.match(await page.textContent('#status'), /^scanline \d+$/);
    await page.click('#cancel');
    await page.waitForFunction(() => document.body.dataset.state !== 'rendering');
    await page.waitForFunction(() => ['ready', 'done'].includes(document.body.dataset.state));

    await page.selectOption('#examples', 'ball.vexa');
    await page.waitForFunction((text) => document.getElementById('source').value === text, ball);
    const result = await renderInPage();
    assert.equal(result.status, 0);
    assert.equal(result.report, nativeRender(ball).stdout);
  });
});

describe('the page', () => {
  test('shows a rendered scene without script errors (screenshot saved)', async () => {
    await page.selectOption('#examples', 'glass.vexa');
    const text = readFileSync(join(paths.scenes, 'glass.vexa'), 'utf8');
    await page.waitForFunction((expected) => document.getElementById('source').value === expected, text);
    const result = await renderInPage();
    assert.equal(result.status, 0);
    assert.match(await page.textContent('#status'), /^rendered in \d+\.\d\d s$/);
    assert.deepEqual(page.problems, []);
    await page.waitForFunction(() => !document.getElementById('download-png').hidden);
    assert.equal(await page.textContent('#download'), 'GLASS.RAW');
    assert.equal(await page.textContent('#download-png'), 'GLASS.png');
    await page.screenshot({ path: paths.screenshot, fullPage: true });
  });
});
