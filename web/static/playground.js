// The playground page: an editor for a scene, a worker that renders it with
// vexa and shows it with rawview, and the two pictures and reports.
'use strict';

const $ = (id) => document.getElementById(id);
const source = $('source');
const gutter = $('gutter');
const gutterNumbers = $('gutter-numbers');
const marks = $('marks');

// Largest picture drawn on the page; vexa's own limits allow far more.
const MAX_CANVAS_PIXELS = 4096 * 4096;

const playground = {
  worker: null,
  ready: false,
  rendering: false,
  // The last finished run, for a look from outside (tests, console).
  lastResult: null,
  errorLine: 0,
};
window.playground = playground;

function setState(state, text) {
  document.body.dataset.state = state;
  $('status').textContent = text;
  $('render').disabled = state !== 'ready' && state !== 'done';
  $('cancel').disabled = state !== 'rendering';
}

// ---- editor: line numbers and the marked error line

function lineHeight() {
  return parseFloat(getComputedStyle(source).lineHeight) || 18;
}

let numberedLines = 0;

// The numbers are one text block, so a long scene costs one string, not
// thousands of elements; the error line gets a badge and a band on top.
function updateGutter() {
  const lines = source.value.split('\n').length;
  if (lines !== numberedLines) {
    numberedLines = lines;
    let text = '';
    for (let n = 1; n <= lines; ++n) text += `${n}\n`;
    gutterNumbers.textContent = text;
  }
  for (const old of gutter.querySelectorAll('.bad')) old.remove();
  marks.replaceChildren();
  const line = Math.min(playground.errorLine, lines);
  if (line > 0) {
    const top = `${4 + (line - 1) * lineHeight()}px`;
    const badge = document.createElement('div');
    badge.className = 'bad';
    badge.textContent = line;
    badge.style.top = top;
    gutter.append(badge);
    const band = document.createElement('div');
    band.style.top = top;
    marks.append(band);
  }
  syncScroll();
}

function syncScroll() {
  gutter.scrollTop = source.scrollTop;
  marks.style.transform = `translateY(${-source.scrollTop}px)`;
}

function markErrorLine(line) {
  playground.errorLine = line;
  updateGutter();
  if (line > 0) {
    const top = (line - 1) * lineHeight();
    if (top < source.scrollTop || top > source.scrollTop + source.clientHeight - 2 * lineHeight()) {
      source.scrollTop = Math.max(0, top - source.clientHeight / 3);
    }
  }
}

source.addEventListener('input', () => {
  playground.errorLine = 0;
  updateGutter();
});
source.addEventListener('scroll', syncScroll);
source.addEventListener('keydown', (event) => {
  if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
    event.preventDefault();
    if (!$('render').disabled) startRender();
  }
});

// ---- pictures

function readInt16(bytes, offset) {
  const value = bytes[offset] | (bytes[offset + 1] << 8);
  return value >= 0x8000 ? value - 0x10000 : value;
}

// The raw image file as vexa wrote it: each record at its scanline, every
// 0..63 intensity scaled to the nearest 0..255 value, as vexa's --png does.
function drawRaw(canvas, bytes) {
  if (!bytes || bytes.length < 4) return 'no picture';
  const width = readInt16(bytes, 0);
  const height = readInt16(bytes, 2);
  if (width <= 0 || height <= 0) return `no picture (${width} by ${height})`;
  if (width * height > MAX_CANVAS_PIXELS) return `${width} by ${height}: too large to show here`;
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d');
  const image = context.createImageData(width, height);
  for (let i = 3; i < image.data.length; i += 4) image.data[i] = 255;
  const record = 2 + 3 * width;
  for (let at = 4; at + record <= bytes.length; at += record) {
    const y = readInt16(bytes, at);
    if (y < 0 || y >= height) continue;
    for (let x = 0; x < width; ++x) {
      const pixel = (y * width + x) * 4;
      for (let c = 0; c < 3; ++c) {
        const v = Math.min(bytes[at + 2 + c * width + x], 63);
        image.data[pixel + c] = Math.floor((v * 255 + 31) / 63);
      }
    }
  }
  context.putImageData(image, 0, 0);
  return '';
}

// rawview's screen: width, height, then 8-bit red, green, blue bytes.
function drawScreen(canvas, bytes) {
  if (!bytes || bytes.length < 4) return false;
  const width = bytes[0] | (bytes[1] << 8);
  const height = bytes[2] | (bytes[3] << 8);
  if (width === 0 || height === 0 || bytes.length < 4 + width * height * 3) return false;
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d');
  const image = context.createImageData(width, height);
  for (let i = 0, j = 4; i < width * height; ++i, j += 3) {
    image.data.set([bytes[j], bytes[j + 1], bytes[j + 2], 255], i * 4);
  }
  context.putImageData(image, 0, 0);
  return true;
}

function clearCanvas(canvas) {
  canvas.getContext('2d').clearRect(0, 0, canvas.width, canvas.height);
}

// ---- rendering

function newWorker() {
  const worker = new Worker('worker.js');
  worker.onmessage = (event) => handleMessage(worker, event.data);
  worker.onerror = (event) => {
    if (worker === playground.worker) showFailure(`the render worker failed: ${event.message}`);
  };
  playground.worker = worker;
  playground.ready = false;
  setState('loading', 'loading vexa and rawview…');
}

function handleMessage(worker, message) {
  if (worker !== playground.worker) return;
  switch (message.type) {
    case 'ready':
      playground.ready = true;
      setState(playground.lastResult ? 'done' : 'ready', playground.lastResult ? $('status').textContent : 'ready');
      break;
    case 'progress': {
      const height = message.height > 0 ? message.height : 1;
      $('progress').value = Math.min(1, (message.scanline + 1) / height);
      $('status').textContent = `scanline ${message.scanline}`;
      break;
    }
    case 'done':
      showResult(message);
      break;
    case 'failed':
      showFailure(message.message);
      break;
  }
}

function showFailure(text) {
  playground.rendering = false;
  $('error').hidden = false;
  $('error').textContent = text;
  setState('failed', 'failed');
}

// vexa's error report: the input line (while the scene was read), the code
// and the message.
function parseError(report) {
  const fatal = /\nFatal error code (-?\d+): ([^\n]*)\n?$/.exec(report);
  if (!fatal) return null;
  const line = /\nInput line number (-?\d+)\n\nFatal error code/.exec(report);
  return { code: Number(fatal[1]), message: fatal[2], line: line ? Number(line[1]) : 0 };
}

function offerDownload(link, blob, name) {
  if (link.href) URL.revokeObjectURL(link.href);
  if (blob) {
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.textContent = name;
    link.hidden = false;
  } else {
    link.removeAttribute('href');
    link.hidden = true;
  }
}

function showResult(result) {
  playground.rendering = false;
  playground.lastResult = result;
  $('report').textContent = result.report;
  const error = parseError(result.report);
  const box = $('error');
  if (typeof result.status === 'object') {
    box.hidden = false;
    box.textContent = `vexa stopped unexpectedly: ${result.status.crash}`;
  } else if (error) {
    box.hidden = false;
    box.textContent = (error.line > 0 ? `Line ${error.line}: ` : '') +
      `fatal error code ${error.code}: ${error.message}`;
  } else if (result.status !== 0) {
    box.hidden = false;
    box.textContent = result.errors.trim() || `vexa ended with status ${result.status}`;
  } else {
    box.hidden = true;
  }
  markErrorLine(error ? error.line : 0);

  const rawCanvas = $('raw-canvas');
  const note = result.picture ? drawRaw(rawCanvas, result.picture.bytes) : 'no picture';
  if (note) clearCanvas(rawCanvas);
  const rawName = result.picture ? result.picture.name.replace(/^.*\//, '') : '';
  offerDownload($('download'), result.picture && new Blob([result.picture.bytes]), rawName);
  // The PNG comes later; a link left from the run before must not stand in.
  offerDownload($('download-png'), null, '');
  if (result.picture && !note) {
    rawCanvas.toBlob((png) => {
      if (playground.lastResult === result) {
        offerDownload($('download-png'), png, `${rawName.replace(/\.[^.]*$/, '')}.png`);
      }
    });
  }

  const viewer = result.viewer;
  $('viewer-report').textContent = viewer ? viewer.report : '';
  if (!viewer || !drawScreen($('screen-canvas'), viewer.screen)) clearCanvas($('screen-canvas'));

  $('progress').value = result.status === 0 ? 1 : $('progress').value;
  const seconds = (result.renderMs / 1000).toFixed(2);
  setState('done', result.status === 0 ? `rendered in ${seconds} s` : `stopped after ${seconds} s` + (note ? `; ${note}` : ''));
}

function startRender() {
  if (!playground.ready || playground.rendering) return;
  playground.rendering = true;
  $('error').hidden = true;
  $('progress').value = 0;
  markErrorLine(0);
  setState('rendering', 'rendering…');
  playground.worker.postMessage({ type: 'render', scene: source.value });
}

// A running render cannot be interrupted from outside: the worker goes,
// and a fresh one takes its place.
function cancelRender() {
  if (!playground.rendering) return;
  playground.worker.terminate();
  playground.rendering = false;
  newWorker();
  $('status').textContent = 'cancelled';
}

$('render').addEventListener('click', startRender);
$('cancel').addEventListener('click', cancelRender);

// ---- example scenes

async function loadExample(name) {
  const response = await fetch(`scenes/${encodeURIComponent(name)}`);
  if (!response.ok) throw new Error(`cannot load ${name}`);
  source.value = await response.text();
  source.scrollTop = 0;
  playground.errorLine = 0;
  updateGutter();
}

async function loadExamples() {
  const select = $('examples');
  const response = await fetch('scenes/index.txt');
  const names = response.ok ? (await response.text()).split('\n').filter(Boolean) : [];
  for (const name of names) select.append(new Option(name.replace(/\.vexa$/, ''), name));
  select.addEventListener('change', () => loadExample(select.value));
  if (names.length > 0) await loadExample(names[0]);
}

playground.loadExample = loadExample;
playground.render = startRender;
playground.cancel = cancelRender;

updateGutter();
newWorker();
loadExamples().catch((error) => showFailure(String(error)));
