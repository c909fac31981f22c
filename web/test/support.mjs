// Helpers of the playground tests: a static file server for web/dist, the
// system's Chromium, the native programs and a small PNG reader.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';

const here = new URL('.', import.meta.url).pathname;
export const paths = {
  dist: resolve(process.env.PLAYGROUND_DIST ?? join(here, '..', 'dist')),
  scenes: resolve(process.env.SCENES_DIR ?? join(here, '..', '..', 'scenes')),
  vexa: process.env.VEXA,
  rawview: process.env.RAWVIEW,
  chromium: process.env.CHROMIUM ?? '/usr/bin/chromium',
  screenshot: process.env.PLAYGROUND_SCREENSHOT ?? join(tmpdir(), 'playground.png'),
};

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8',
  '.vexa': 'text/plain; charset=utf-8',
};

// Serves the folder on 127.0.0.1 at a free port; resolves to its URL and a
// close function.
export function serve(folder) {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(folder, path.endsWith('/') ? `${path}index.html` : path));
    if (!file.startsWith(folder + sep) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream' });
    response.end(readFileSync(file));
  });
  return new Promise((done) => {
    server.listen(0, '127.0.0.1', () => {
      done({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
    });
  });
}

// Chromium as installed by the system, with a fresh profile; nothing is
// downloaded.
export async function launchChromium() {
  const profile = mkdtempSync(join(tmpdir(), 'playground-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: paths.chromium,
    headless: true,
    viewport: { width: 1280, height: 900 },
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ],
  });
  return {
    context,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Runs a native program in a fresh folder; returns its status, standard
// output and error, and the files it left there.
export function runNative(program, args, inputFiles = {}) {
  const folder = mkdtempSync(join(tmpdir(), 'playground-native-'));
  try {
    for (const [name, bytes] of Object.entries(inputFiles)) writeFileSync(join(folder, name), bytes);
    const run = spawnSync(program, args, { cwd: folder, stdio: ['ignore', 'pipe', 'pipe'] });
    if (run.error) throw run.error;
    const files = {};
    for (const name of readdirSync(folder)) {
      if (!(name in inputFiles)) files[name] = readFileSync(join(folder, name));
    }
    return { status: run.status, stdout: run.stdout.toString('utf8'), stderr: run.stderr.toString('utf8'), files };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// An 8-bit RGB, non-interlaced PNG as written by rawview: width, height
// and the rows of red, green and blue bytes.
export function readPng(bytes) {
  let at = 8;
  let width = 0;
  let height = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 2 || body[12] !== 0) throw new Error('not an 8-bit RGB PNG');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const packed = inflateSync(Buffer.concat(data));
  const stride = width * 3;
  const rgb = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = packed[y * (stride + 1)];
    const row = packed.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= 3 ? rgb[y * stride + x - 3] : 0;
      const up = y > 0 ? rgb[(y - 1) * stride + x] : 0;
      const corner = x >= 3 && y > 0 ? rgb[(y - 1) * stride + x - 3] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      rgb[y * stride + x] = (row[x] + predicted) & 0xff;
    }
  }
  return { width, height, rgb };
}

// Puts a scene in the page's editor as a paste would.
export async function setScene(page, text) {
  await page.$eval('#source', (editor, value) => {
    editor.value = value;
    editor.dispatchEvent(new Event('input'));
  }, text);
}

// A picture the page took from the worker, as bytes.
export async function pageBytes(page, path) {
  const base64 = await page.evaluate((keys) => {
    let value = window.playground.lastResult;
    for (const key of keys) value = value == null ? null : value[key];
    if (!value) return null;
    let text = '';
    for (let i = 0; i < value.length; i += 0x8000) {
      text += String.fromCharCode(...value.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }, path);
  return base64 === null ? null : Buffer.from(base64, 'base64');
}
