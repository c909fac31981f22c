// Runs vexa, then rawview on the picture it wrote, each as a fresh instance
// of its WebAssembly program, and posts the results to the page. The page
// cancels a render by terminating this worker.
/* global createVexa, createRawview */
importScripts('vexa.js', 'rawview.js');

const SCENE_PATH = '/scene.vexa';
const WORK_DIR = '/work';

function compile(url) {
  return fetch(url)
    .then((response) => {
      if (!response.ok) throw new Error(`cannot load ${url}: ${response.status}`);
      return response.arrayBuffer();
    })
    .then((bytes) => WebAssembly.compile(bytes));
}

const programs = {
  vexa: { factory: createVexa, module: compile('vexa.wasm') },
  rawview: { factory: createRawview, module: compile('rawview.wasm') },
};

// Standard output byte for byte, with a callback for each finished line.
class OutputCollector {
  constructor(onLine) {
    this.bytes = [];
    this.lineStart = 0;
    this.onLine = onLine;
  }
  put(byte) {
    if (byte === null || byte === undefined) return;
    this.bytes.push(byte & 0xff);
    if (byte === 10 && this.onLine) {
      this.onLine(this.decode(this.lineStart, this.bytes.length - 1));
      this.lineStart = this.bytes.length;
    }
  }
  decode(start = 0, end = this.bytes.length) {
    return new TextDecoder().decode(new Uint8Array(this.bytes.slice(start, end)));
  }
}

// A new instance of a program with an empty file system and an empty
// standard input.
async function instantiate(name, output, errors) {
  const program = programs[name];
  const module = await program.module;
  return program.factory({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module));
      return {};
    },
    preRun: [(instance) => instance.FS.init(() => null, (b) => output.put(b), (b) => errors.put(b))],
  });
}

// Runs main; a program that ends by an uncaught trap counts as a crash.
function runMain(instance, args) {
  try {
    return instance.callMain(args);
  } catch (error) {
    return { crash: String(error) };
  }
}

function readFile(instance, path) {
  try {
    return instance.FS.readFile(path);
  } catch {
    return null;
  }
}

// The raw image file: the one the report names, else whatever the run
// left in its working folder (a run that failed while tracing).
function findPicture(instance, report) {
  const sent = /\n {2}Data sent to: (.*)\n/.exec(report);
  if (sent) {
    const bytes = readFile(instance, sent[1]);
    if (bytes) return { name: sent[1], bytes };
  }
  for (const entry of instance.FS.readdir(WORK_DIR)) {
    if (entry === '.' || entry === '..') continue;
    const bytes = readFile(instance, `${WORK_DIR}/${entry}`);
    if (bytes) return { name: entry, bytes };
  }
  return null;
}

async function render(scene) {
  let height = 0;
  const vexaOut = new OutputCollector((line) => {
    const size = /^ {2}>>>> Image size: {2}(-?\d+) wide {2}by {2}(-?\d+) tall$/.exec(line);
    if (size) height = Number(size[2]);
    const scan = /^Scanline #: (-?\d+)$/.exec(line);
    if (scan) postMessage({ type: 'progress', scanline: Number(scan[1]), height });
  });
  const vexaErrors = new OutputCollector(null);
  const vexa = await instantiate('vexa', vexaOut, vexaErrors);
  vexa.FS.writeFile(SCENE_PATH, new TextEncoder().encode(scene));
  vexa.FS.mkdir(WORK_DIR);
  vexa.FS.chdir(WORK_DIR);
  const started = performance.now();
  const status = runMain(vexa, [SCENE_PATH]);
  const renderMs = performance.now() - started;
  const report = vexaOut.decode();
  const picture = findPicture(vexa, report);
  const result = {
    type: 'done', status, report, errors: vexaErrors.decode(), renderMs, picture, viewer: null,
  };
  if (picture) result.viewer = await view(picture);
  const transfer = [];
  if (picture) transfer.push(picture.bytes.buffer);
  if (result.viewer && result.viewer.screen) transfer.push(result.viewer.screen.buffer);
  postMessage(result, transfer);
}

// rawview on the picture: its messages and the screen it showed.
async function view(picture) {
  const output = new OutputCollector(null);
  const errors = new OutputCollector(null);
  const rawview = await instantiate('rawview', output, errors);
  const name = picture.name.replace(/^.*\//, '') || 'picture.raw';
  rawview.FS.mkdir(WORK_DIR);
  rawview.FS.chdir(WORK_DIR);
  rawview.FS.writeFile(name, picture.bytes);
  const status = runMain(rawview, [name]);
  return {
    status, report: output.decode(), errors: errors.decode(), screen: readFile(rawview, 'screen.rgb'),
  };
}

onmessage = (event) => {
  if (event.data.type !== 'render') return;
  render(event.data.scene).catch((error) => postMessage({ type: 'failed', message: String(error) }));
};

Promise.all(Object.values(programs).map((program) => program.module)).then(
  () => postMessage({ type: 'ready' }),
  (error) => postMessage({ type: 'failed', message: String(error) }),
);
