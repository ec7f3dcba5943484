// The web build in the installed headless Chromium, against the desktop
// build's headless pictures of the same states.
//
// The desktop driver plays a list of steps (press a clip, wait) on the
// virtual clock, reports where each press landed (`centre`), which screen it
// led to, and draws the pictures. The page then gets the same steps as real
// mouse events on its canvas, in real time, and its screenshots must be close
// to the desktop's (fonts are rasterised differently) and nearer to the
// picture of the same state than to any other. A game left by the back key
// and the exit dialog's Yes is found by a second run of the page in the same
// browser profile, and Load resumes it with the record the desktop writes.
//
// Needs build/vellmoor and build-web/site (scripts/web-test builds both).

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { PNG } from 'pngjs';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.VELLMOOR_WEB_SITE || path.join(top, 'build-web/site');
const desktop = process.env.VELLMOOR_BINARY || path.join(top, 'build/vellmoor');
const browserPath = process.env.CHROMIUM || '/usr/bin/chromium';
const out = path.join(top, 'build-web/test-pictures');

// Title, instructions, level select, Level 1's play page, then play: three
// rooms to the right, a zoom shot and its clue, another that gives item 20,
// back to the first room and a lamp of the lamp panel pressed.
const playSteps = [
  { wait: 4500, shot: 'title' },
  { press: 'play_btn', shot: 'instructions' },
  { press: 'next_btns', wait: 300, shot: 'level-select' },
  { press: 'L1', wait: 2000, shot: 'play-page' },
  { press: 'Play_level', wait: 300, shot: 'room-1' },
  { press: 'RightBtn', wait: 300 },
  { press: 'RightBtn', wait: 300 },
  { press: 'RightBtn', wait: 300, shot: 'room-4' },
  { press: 'm21', wait: 600, shot: 'zoom-21' },
  { press: 'DownBtn', wait: 300 },
  { press: 'm23', wait: 600 },
  { press: 'm23_1/clickmc', wait: 1500 },
  { press: 'm23_1/obj20_0', wait: 1200, shot: 'item-20' },
  { press: 'DownBtn', wait: 600 },
  { press: 'LeftBtn', wait: 300 },
  { press: 'LeftBtn', wait: 300 },
  { press: 'LeftBtn', wait: 300 },
  { press: 'm4', wait: 600 },
  { press: 'm4_1/clickmc', wait: 300 },
  { press: 'm4_1/c1', wait: 300, shot: 'lamp-on' },
];
// The back key brings an interstitial; once it is closed the game is saved
// and the exit dialog asks; Yes ends the app.
const leaveSteps = [
  { key: 'back', wait: 600 },
  { closeAdvert: true, wait: 600, shot: 'exit-dialog' },
  { press: 'exYes', wait: 300 },
];
// A new run: back to the play page, which now offers Load.
const resumeSteps = [
  { wait: 4500 },
  { press: 'play_btn' },
  { press: 'next_btns', wait: 300 },
  { press: 'L1', wait: 2000, shot: 'play-page-load' },
  { press: 'LOADBTN', wait: 600, shot: 'resumed' },
];

let reference;  // the desktop's run: centres, screens, pictures, saved record
let server, origin, profile;
const profiles = [];

function driverScript(steps, dir) {
  const lines = [];
  for (const s of steps) {
    if (s.press) lines.push(`echo centre ${s.press}`, `press ${s.press}`);
    if (s.key) lines.push(`key ${s.key}`);
    if (s.closeAdvert) lines.push('expect advert != none', 'ad close');
    if (s.wait) lines.push(`wait ${s.wait}`);
    lines.push('echo screen');
    if (s.shot) lines.push(`screenshot ${path.join(dir, `desktop-${s.shot}.png`)}`);
  }
  return lines;
}

// Runs the steps on the desktop build and attaches to each step where its
// press lands and the screen it ends on.
function runDesktop() {
  const dir = path.join(out, 'desktop-store');
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  const all = [...playSteps, ...leaveSteps];
  const script = [...driverScript(all, out), 'restart', ...driverScript(resumeSteps, out)];
  const file = path.join(out, 'steps.txt');
  fs.writeFileSync(file, script.join('\n') + '\n');
  const text = execFileSync(desktop, ['--headless', '--script', file, '--store-dir', dir], { encoding: 'utf8' });
  const answers = text.split('\n').filter((l) => l.startsWith('centre ') || l.startsWith('screen: '));
  for (const s of [...all, ...resumeSteps]) {
    if (s.press) {
      const [x, y] = answers.shift().split(': ')[1].split(',').map(Number);
      s.at = { x, y };
    }
    s.screen = answers.shift().split(': ')[1];
  }
  return { record: JSON.parse(fs.readFileSync(path.join(dir, 'Vellmoor_01.json'), 'utf8')) };
}

function serve(folder) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.ttf': 'font/ttf' };
  return http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
}

function newProfile() {
  const p = fs.mkdtempSync(path.join(os.tmpdir(), 'vellmoor-chromium-'));
  profiles.push(p);
  return p;
}

async function launch() {
  const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--window-size=800,480', `--user-data-dir=${profile}`];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: browserPath, headless: true, args, defaultViewport: { width: 800, height: 480 } });
}

async function openPage(browser, log) {
  const page = await browser.newPage();
  page.on('console', (m) => log.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => log.push(`pageerror: ${e.message}`));
  const start = Date.now();
  await page.goto(`${origin}/index.html`);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, { timeout: 30000 });
  return { page, start, running: Date.now() - start };
}

const screenOf = (page) => page.evaluate(() => UTF8ToString(Module._vm_web_screen()));
const advertOf = (page) => page.evaluate(() => UTF8ToString(Module._vm_web_advert()));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitForScreen(page, screen, ms = 8000) {
  const until = Date.now() + ms;
  let now;
  while ((now = await screenOf(page)) !== screen && Date.now() < until) await sleep(50);
  return now;
}

// A house advert that covers the stage is closed by its own close control, as a player would.
async function closeAdverts(page) {
  for (let i = 0; i < 3; ++i) {
    const ad = await advertOf(page);
    if (ad === 'none') return;
    const [x, y] = ad.split(' ')[1].split(',').map(Number);
    await page.mouse.click(x, y);
    await sleep(300);
  }
}

async function play(page, steps, shots) {
  for (const s of steps) {
    if (s.press) {
      await closeAdverts(page);
      await page.mouse.click(s.at.x, s.at.y);  // viewport and stage are both 800 x 480
    }
    // The browser's back button is the back key (Escape is too: the second test).
    if (s.key === 'back') await page.goBack({ timeout: 2000 }).catch(() => {});
    if (s.closeAdvert) {
      assert.notEqual(await advertOf(page), 'none', 'an advert is on screen');
      await closeAdverts(page);
    }
    // Real time runs a little behind the clicks; the screen must come out the same.
    await sleep((s.wait || 0) + 250);
    assert.equal(await waitForScreen(page, s.screen), s.screen, `after ${s.press || s.key || 'waiting'}`);
    if (s.shot && shots) {
      await sleep(250);
      const file = path.join(out, `web-${s.shot}.png`);
      await page.screenshot({ path: file });
      shots.push({ name: s.shot, state: s.same || s.shot });
    }
  }
}

function pixels(file) { return PNG.sync.read(fs.readFileSync(file)); }

// The house advert banner (320 x 50 at the bottom centre) is drawn on the
// page; the desktop driver's advert service is a fake that draws nothing.
const banner = { x0: 240, x1: 560, y0: 430, y1: 480 };

// Share of pixels, outside the banner, whose colour differs by more than 48
// in some channel. Text alone makes 2 to 5 % of a page differ: the desktop
// hints its glyphs onto whole pixels, the browser does not.
function difference(a, b) {
  assert.equal(a.width, b.width);
  assert.equal(a.height, b.height);
  let off = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    const x = (i / 4) % a.width, y = Math.floor(i / 4 / a.width);
    if (x >= banner.x0 && x < banner.x1 && y >= banner.y0 && y < banner.y1) continue;
    const d = Math.max(Math.abs(a.data[i] - b.data[i]), Math.abs(a.data[i + 1] - b.data[i + 1]),
      Math.abs(a.data[i + 2] - b.data[i + 2]));
    if (d > 48) ++off;
  }
  return off / (a.width * a.height);
}

// Each web picture is close to the desktop's of the same state, and nearer
// to it than to the desktop's picture of any other state.
function comparePictures(shots) {
  const desk = shots.map((s) => ({ ...s, picture: pixels(path.join(out, `desktop-${s.name}.png`)) }));
  const report = [];
  for (const s of shots) {
    const web = pixels(path.join(out, `web-${s.name}.png`));
    const own = difference(web, desk.find((d) => d.name === s.name).picture);
    report.push(`${s.name}: ${(100 * own).toFixed(2)} %`);
    assert.ok(own < 0.08, `${s.name}: ${(100 * own).toFixed(2)} % of the pixels differ from the desktop picture`);
    for (const other of desk)
      if (other.state !== s.state && difference(web, other.picture) <= own)
        assert.fail(`${s.name}: the web picture is as near to the desktop's ${other.name} as to its own state`);
  }
  return report;
}

before(() => {
  for (const f of [path.join(site, 'index.html'), path.join(site, 'game.wasm'), desktop])
    assert.ok(fs.existsSync(f), `${f} is missing: run scripts/web-test, which builds it`);
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  reference = runDesktop();
  profile = newProfile();
  server = serve(site);
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    origin = `http://127.0.0.1:${server.address().port}`;
    resolve();
  }));
});

after(() => {
  server?.close();
  for (const p of profiles) fs.rmSync(p, { recursive: true, force: true });
});

test('the page plays Level 1 as the desktop does, and a second run resumes the saved game', async () => {
  const log = [];
  const shots = [];
  let browser = await launch();
  try {
    const { page, start, running } = await openPage(browser, log);
    await waitForScreen(page, 'a2', 15000);
    const toTitle = Date.now() - start;
    await play(page, playSteps, shots);
    await play(page, leaveSteps, shots);
    assert.equal(await page.evaluate(() => Module.vmWeb.ended), true, 'Yes in the exit dialog ends the game');
    await page.waitForFunction(() => Module.vmWeb.lastSync && Module.vmWeb.lastSync.error === '', { timeout: 5000 });
    console.log(`start-up: the game runs (loader drawn) after ${running} ms, the title page after ${toTitle} ms`);
  } finally {
    await browser.close();
  }

  browser = await launch();
  try {
    const { page } = await openPage(browser, log);
    const saved = await page.evaluate(() => FS.readFile('/saves/Vellmoor_01.json', { encoding: 'utf8' }));
    // The same record as the desktop's but for the two counters the real
    // clock drives: the score grows by 7 and the countdown falls by 1 each
    // second played.
    const record = JSON.parse(saved), want = structuredClone(reference.record);
    const seconds = record.data.Score / 7;
    assert.ok(Number.isInteger(seconds) && seconds > 0, `score ${record.data.Score}`);
    assert.equal(record.data.TIMECNT, 480 - seconds, 'the countdown kept pace with the score');
    for (const counter of ['Score', 'TIMECNT']) delete record.data[counter], delete want.data[counter];
    assert.deepEqual(record, want, 'the browser keeps the record the desktop writes');
    await play(page, resumeSteps, shots);
  } finally {
    await browser.close();
  }
  for (const line of comparePictures(shots)) console.log(`differs from the desktop: ${line}`);
  const errors = log.filter((l) => l.startsWith('pageerror') || l.startsWith('error') && !l.includes('404'));
  assert.deepEqual(errors, [], 'the page reports no error');
});

const readSaves = (page) => page.evaluate(() => Object.fromEntries(FS.readdir('/saves').filter((n) => !n.startsWith('.'))
  .map((n) => [n, FS.readFile('/saves/' + n, { encoding: 'utf8' })])));
const synced = (page) => page.waitForFunction(() => Module.vmWeb.lastSync && Module.vmWeb.lastSync.error === '',
  { timeout: 5000 });

test('a damaged record in the browser storage is kept aside, and a hidden page saves the game', async () => {
  profile = newProfile();
  const log = [];
  const damaged = '{"format": 1, "data": {"GME_FRAME": ';
  const browser = await launch();
  try {
    // A record cut short, left in the browser storage by an earlier run.
    let { page } = await openPage(browser, log);
    await page.evaluate((text) => { FS.writeFile('/saves/Vellmoor_01.json', text); Module.vmWeb.syncSaves(); }, damaged);
    await synced(page);
    await page.close();

    ({ page } = await openPage(browser, log));
    // To Level 1's play page, which offers no Load, then into room 2.
    await play(page, playSteps.slice(0, 6), null);
    let saves = await readSaves(page);
    const aside = Object.keys(saves).filter((n) => /^Vellmoor_01\.json\.damaged-/.test(n));
    assert.equal(aside.length, 1, `the damaged record is kept aside: ${Object.keys(saves)}`);
    assert.equal(saves[aside[0]], damaged);
    assert.equal(saves['Vellmoor_01.json'], undefined, 'nothing is saved before the page is hidden');
    assert.ok(log.some((l) => l.includes('is damaged')), 'the damage is reported on the console');

    // Another tab in front hides the page: the game is saved and written through.
    const other = await browser.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.visibilityState === 'hidden');
    await synced(page);
    await page.bringToFront();
    await other.close();
    await page.waitForFunction(() => document.visibilityState === 'visible');
    // Escape is the back key: on the game screen it brings the exit dialog,
    // saving the game, or first an interstitial when one is ready.
    const lastSave = await page.evaluate(() => Module.vmWeb.lastSync.done);
    await page.keyboard.press('Escape');
    await page.waitForFunction((since) => UTF8ToString(Module._vm_web_advert()) !== 'none' ||
      Module.vmWeb.lastSync.done > since, { timeout: 5000 }, lastSave);
    await page.close();

    // What a new run of the page finds in the browser storage.
    ({ page } = await openPage(browser, log));
    saves = await readSaves(page);
    assert.equal(saves[aside[0]], damaged, 'the damaged copy stays');
    const record = JSON.parse(saves['Vellmoor_01.json']);
    assert.equal(record.data.GME_FRAME, 3, 'saved in room 2 (frame 3 of the level clip; frame 1 is the play page)');
    assert.equal(record.data.GME_STARTED, true);
  } finally {
    await browser.close();
  }
});
