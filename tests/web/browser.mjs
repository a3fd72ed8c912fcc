// Debian's Chromium, headless, on a fresh profile, and the moves of a player on the page: real touch
// events at the places the page says its instances are.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

export const CHROMIUM = process.env.TESSAMOR_CHROMIUM || '/usr/bin/chromium';

// Kept quiet and offline: nothing of Chromium's own reaches the network.
const FLAGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--mute-audio'];

// Chromium's sandbox cannot start as root; as anyone else it stays on.
function flags() {
  return process.getuid && process.getuid() === 0 ? [...FLAGS, '--no-sandbox'] : FLAGS;
}

// Opens the browser on a fresh profile with one touch-screen page. options: viewport, locale,
// deviceScaleFactor, and before (a function run in the page before its own scripts, on every load).
// The page's console lines, its errors and the addresses it asks for are kept.
export async function openBrowser(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tessamor-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    args: flags(),
    viewport: options.viewport || { width: 600, height: 480 },
    deviceScaleFactor: options.deviceScaleFactor || 1,
    locale: options.locale || 'en-US',
    hasTouch: true,
  });
  if (options.before) {
    await context.addInitScript(options.before);
  }
  const page = context.pages()[0] || (await context.newPage());
  const lines = [];
  const errors = [];
  const requests = [];
  page.on('console', (line) => lines.push(line.text()));
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('request', (request) => requests.push(request.url()));
  return {
    page,
    lines,
    errors,
    requests,
    said: (text) => lines.some((line) => line.includes(text)),
    close: async () => {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Loads the page and waits for its first frame; answers the time to it, in ms from the navigation.
export async function load(page, address) {
  await page.goto(address);
  await page.waitForFunction(() => window.tessamor && window.tessamor.firstFrameMs !== null, null, { timeout: 30000 });
  return page.evaluate(() => window.tessamor.firstFrameMs);
}

// Waits, a bounded time, until check() holds on the test's side (the server's requests, the page's
// console lines, which arrive on their own); answers whether it came to hold.
export async function until(page, check, timeout = 5000) {
  const end = Date.now() + timeout;
  while (!check() && Date.now() < end) {
    await page.waitForTimeout(50);
  }
  return check();
}

export function field(page, name) {
  return page.evaluate((n) => window.tessamor.field(n), name);
}

export async function waitForField(page, name, value, timeout = 15000) {
  await page.waitForFunction(([n, v]) => window.tessamor.field(n) === v, [name, value], { timeout, polling: 50 });
}

export async function waitUntilShown(page, instance, timeout = 15000) {
  await page.waitForFunction((p) => window.tessamor.bounds(p) !== null, instance, { timeout, polling: 50 });
}

// Shown and taking the player's press.
export async function waitUntilArmed(page, instance, timeout = 15000) {
  await page.waitForFunction((p) => {
    const shown = window.tessamor.frame(p);
    return shown !== null && shown.visible && shown.armed;
  }, instance, { timeout, polling: 50 });
}

// A finger's tap on the middle of the instance.
export async function tap(page, instance) {
  const box = await page.evaluate((p) => window.tessamor.bounds(p), instance);
  if (!box) {
    throw new Error(`${instance} is not on screen`);
  }
  await page.touchscreen.tap(box.x + box.w / 2, box.y + box.h / 2);
}

export const STATE_MENU = 70;
export const STATE_LEVEL_LOOP = 130;

// From the splash to the room of level 2: Play, the big key six times, then the ball.
export async function playLevelOne(page) {
  await waitForField(page, 'gameState', STATE_MENU, 20000);
  await waitUntilArmed(page, 'menu.playbutton');
  await tap(page, 'menu.playbutton');
  await waitForField(page, 'gameState', STATE_LEVEL_LOOP);
  await waitUntilArmed(page, 'spel.knop1');
  for (let press = 0; press < 6; ++press) {
    await tap(page, 'spel.knop1');
  }
  await waitUntilArmed(page, 'spel.okbalmovie.okbal');
  await tap(page, 'spel.okbalmovie.okbal');
  await page.waitForFunction(() => window.tessamor.field('lvl') === 2 && window.tessamor.field('gameState') === 130,
    null, { timeout: 15000, polling: 50 });
}
