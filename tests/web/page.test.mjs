// The web page end to end, in Debian's headless Chromium: a phone player's touches, the saves in
// localStorage, the fit to the window, the device facts, and the browser's faults.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import {
  STATE_MENU, field, load, openBrowser, playLevelOne, tap, until, waitForField, waitUntilShown,
} from './browser.mjs';
import { SILENT, servePage } from './pageServer.mjs';
import { claimingPng, solidPng } from './png.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const PAGE_DIR = process.env.TESSAMOR_WEB_DIR || path.join(ROOT, 'build-web');
const SHOTS = path.join(PAGE_DIR, 'screenshots');
// The settings shipped inside the page name the manifests and links the game asks for.
const SETTINGS = JSON.parse(fs.readFileSync(path.join(ROOT, 'config/settings.json'), 'utf8'));
const PACKAGE = SETTINGS.store_package_id;

const MANIFEST = '{"interstitial_frequency": 3}';
const DESKTOP_MANIFEST = `/cfg/android/config/${PACKAGE}.manifest.json`;
const LARGE_MANIFEST = `/large/android/config/${PACKAGE}.manifest.json`;
// A configuration server that takes the request and never answers.
const SILENT_MANIFEST = `/silent/android/config/${PACKAGE}.manifest.json`;
// A manifest that gates the walkthrough behind a rating, as a release may.
const GATE_MANIFEST = `/gate/android/config/${PACKAGE}.manifest.json`;
// One that turns the promotion strip on; its list and logos are on the same server.
const PROMOTION_MANIFEST = `/promo/android/config/${PACKAGE}.manifest.json`;
const MAX_BODY_BYTES = 4 * 1024 * 1024;

let server;

before(async () => {
  fs.mkdirSync(SHOTS, { recursive: true });
  const answers = {
    [DESKTOP_MANIFEST]: MANIFEST,
    [`/cfg/ios/config/${SETTINGS.apple_app_id}.manifest.json`]: MANIFEST,
    [`/cfg/android/config/${PACKAGE}_china.manifest.json`]: MANIFEST,
    [LARGE_MANIFEST]: `{"pad":"${'x'.repeat(MAX_BODY_BYTES)}"}`,
    [SILENT_MANIFEST]: SILENT,
    [GATE_MANIFEST]: '{"is_enable_illegal_rate": true}',
    [PROMOTION_MANIFEST]: '{"promotion_enable": true}',
    [`/public/project/android/promotion/${PACKAGE}.json`]: JSON.stringify({
      apps: [
        { index: 1, id: 'com.example.red', name_en: 'Red' },
        { index: 2, id: 'com.example.huge', name_en: 'Huge' },
        { index: 3, id: 'com.example.text', name_en: 'Text' },
      ],
    }),
    '/public/project/logo/com.example.red/72.png': solidPng(72, 72, [230, 20, 30, 255]),
    '/public/project/logo/com.example.huge/72.png': claimingPng(100000, 100000),
    '/public/project/logo/com.example.text/72.png': Buffer.from('not a picture at all'),
  };
  server = await servePage(PAGE_DIR, answers);
});

after(async () => {
  await server.close();
});

function address(query = {}) {
  const options = new URLSearchParams({ 'manifest-url': `${server.origin}/cfg/`, ...query });
  return `${server.origin}/index.html?${options}`;
}

function stored(page, name) {
  return page.evaluate((key) => window.localStorage.getItem(key), `tessamor/${name}`);
}

function kibibytes(bytes) {
  return `${Math.round(bytes / 1024)} KiB`;
}

function pageSize() {
  const size = (name) => fs.statSync(path.join(PAGE_DIR, name)).size;
  const sounds = fs.readdirSync(path.join(PAGE_DIR, 'sounds')).filter((name) => name.endsWith('.wav'));
  const soundBytes = sounds.reduce((sum, name) => sum + size(path.join('sounds', name)), 0);
  return `wasm ${kibibytes(size('index.wasm'))}, js ${kibibytes(size('index.js'))}, ` +
    `html ${kibibytes(size('index.html'))}, sounds ${kibibytes(soundBytes)} in ${sounds.length} files`;
}

async function withBrowser(options, play) {
  const browser = await openBrowser(options);
  try {
    await play(browser);
    assert.deepEqual(browser.errors, []);
  } finally {
    await browser.close();
  }
}

test('a player taps through level 1 to level 2, and after a reload Continue is at level 2', async (t) => {
  await withBrowser({}, async ({ page, requests }) => {
    const firstFrameMs = await load(page, address());
    t.diagnostic(`first frame after ${firstFrameMs} ms; page: ${pageSize()}`);
    await waitForField(page, 'gameState', STATE_MENU, 20000);
    await page.screenshot({ path: path.join(SHOTS, 'menu-600x480.png') });
    assert.equal((await page.evaluate(() => window.tessamor.audio())).state, 'locked');

    await playLevelOne(page);
    await page.screenshot({ path: path.join(SHOTS, 'level2-600x480.png') });
    const sound = await page.evaluate(() => window.tessamor.audio());
    assert.equal(sound.state, 'running');
    assert.ok(sound.started > 0, 'a sound started after the first tap');
    assert.deepEqual(JSON.parse(await stored(page, 'escapeshared_rw_so')), { savedlevel: 2 });
    assert.ok(server.requests.includes(DESKTOP_MANIFEST));
    assert.equal(JSON.parse(await stored(page, 'tessamor_nlp_so')).game_ad_manifest, MANIFEST);

    await page.reload();
    await page.waitForFunction(() => window.tessamor && window.tessamor.firstFrameMs !== null);
    await waitForField(page, 'gameState', STATE_MENU, 20000);
    await waitUntilShown(page, 'menu.continuebutton');
    assert.equal((await page.evaluate(() => window.tessamor.frame('menu.digitlevel.digitbar'))).label, 'dd2');
    await page.screenshot({ path: path.join(SHOTS, 'continue-600x480.png') });
    await tap(page, 'menu.continuebutton');
    await page.waitForFunction(() => window.tessamor.field('gameState') === 130, null, { polling: 50 });
    assert.equal(await field(page, 'lvl'), 2);
    assert.deepEqual(requests.filter((url) => !url.startsWith(server.origin)), []);
  });
});

// No manifest on the server, so the built-in one asks for an interstitial at every level change: on
// the desktop device no network qualifies, on an Android one the stand-in card shows as level 2 comes.
const ADVERT_DEVICES = [
  { device: 'desktop', card: null },
  { device: 'android', card: 'com.rw.ane.ad.admob' },
];

test('the stand-in adverts show over the game only for a phone device, and a tap closes the card', async (t) => {
  for (const { device, card } of ADVERT_DEVICES) {
    await t.test(device, async () => {
      await withBrowser({}, async ({ page }) => {
        await load(page, address({ device, 'manifest-url': `${server.origin}/none/` }));
        await playLevelOne(page);
        await page.waitForTimeout(1000);
        const advert = await page.evaluate(() => window.tessamor.advert());
        assert.equal(advert && advert.network, card);
        if (!advert) {
          return;
        }
        await page.screenshot({ path: path.join(SHOTS, 'advert-600x480.png') });
        await page.touchscreen.tap(advert.close.x + advert.close.w / 2, advert.close.y + advert.close.h / 2);
        await page.waitForFunction(() => window.tessamor.advert() === null, null, { polling: 50 });
        assert.equal(await field(page, 'lvl'), 2);
      });
    });
  }
});

async function canvasSize(page) {
  return page.evaluate(() => [document.getElementById('stage').width, document.getElementById('stage').height]);
}

async function turnNoticeShown(page) {
  return page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
}

test('the page fits the window exactly at its real pixels and re-fits at once when resized or rotated', async () => {
  await withBrowser({ deviceScaleFactor: 2 }, async ({ page }) => {
    await load(page, address());
    await waitForField(page, 'gameState', STATE_MENU, 20000);
    assert.deepEqual(await canvasSize(page), [1200, 960]);
    assert.equal(await turnNoticeShown(page), false);

    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForFunction(() => document.getElementById('stage').width === 1688, null, { polling: 50 });
    assert.deepEqual(await canvasSize(page), [1688, 780]);
    assert.equal(await turnNoticeShown(page), false);
    await page.waitForTimeout(200);
    await page.screenshot({ path: path.join(SHOTS, 'menu-844x390.png') });

    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForFunction(() => document.getElementById('stage').width === 780, null, { polling: 50 });
    assert.equal(await turnNoticeShown(page), true);
    await page.screenshot({ path: path.join(SHOTS, 'portrait-390x844.png') });

    // Back in landscape the taps land where the stretched stage shows its instances.
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForFunction(() => document.getElementById('stage').width === 1688, null, { polling: 50 });
    assert.equal(await turnNoticeShown(page), false);
    await tap(page, 'menu.playbutton');
    await waitForField(page, 'gameState', 130);
    await waitUntilShown(page, 'spel.knop1');
    await page.waitForTimeout(200);
    await page.screenshot({ path: path.join(SHOTS, 'level1-844x390.png') });
  });
});

async function dialogShown(page) {
  return page.evaluate(() => {
    const dialog = document.getElementById('alert');
    if (dialog.hidden) {
      return null;
    }
    return {
      title: dialog.querySelector('.title').textContent,
      message: dialog.querySelector('.message').textContent,
      buttons: [...dialog.querySelectorAll('button')].map((button) => button.textContent),
    };
  });
}

async function tapDialogButton(page, label) {
  const button = page.locator('#alert button', { hasText: label });
  const box = await button.boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// Links are recorded instead of opened: nothing leaves this machine.
function recordLinks() {
  window.openedLinks = [];
  window.open = (...args) => {
    window.openedLinks.push(args);
    return null;
  };
}

test('the alert dialog shows over the game and answers by touch; links open in a new tab', async () => {
  await withBrowser({ before: recordLinks }, async ({ page }) => {
    await load(page, address({ 'manifest-url': `${server.origin}/gate/` }));
    await waitForField(page, 'gameState', STATE_MENU, 20000);
    await tap(page, 'menu.playbutton');
    await waitForField(page, 'gameState', 130);
    const walkthrough = 'spel.barondermovie.baronder.knopabout';
    await waitUntilShown(page, walkthrough);
    assert.ok(await until(page, () => server.requests.includes(GATE_MANIFEST)));
    await page.waitForTimeout(300);

    await tap(page, walkthrough);
    await page.waitForFunction(() => !document.getElementById('alert').hidden, null, { polling: 50 });
    const dialog = await dialogShown(page);
    assert.equal(dialog.title, 'Rate');
    assert.equal(dialog.message, 'Give us 5 star rate, you will get walkthrough!');
    assert.deepEqual(dialog.buttons, ['No', 'Yes']);
    await page.screenshot({ path: path.join(SHOTS, 'dialog-600x480.png') });
    // The open dialog takes every touch: the bar's quit button beside it does not take the player out.
    await tap(page, 'spel.barondermovie.baronder.knopquit');
    await page.waitForTimeout(300);
    assert.equal(await field(page, 'gameState'), 130);
    assert.notEqual(await dialogShown(page), null);

    await tapDialogButton(page, 'No');
    assert.equal(await dialogShown(page), null);
    await tap(page, walkthrough);
    await page.waitForFunction(() => !document.getElementById('alert').hidden, null, { polling: 50 });
    await tapDialogButton(page, 'Yes');
    await page.waitForFunction(() => window.openedLinks.length === 1, null, { polling: 50 });
    await tap(page, walkthrough);
    await page.waitForFunction(() => window.openedLinks.length === 2, null, { polling: 50 });
    const links = await page.evaluate(() => window.openedLinks);
    assert.deepEqual(links, [
      [`https://play.google.com/store/apps/details?id=${PACKAGE}&reviewId=0`, '_blank', 'noopener,noreferrer'],
      [SETTINGS.walkthrough_url, '_blank', 'noopener,noreferrer'],
    ]);
    assert.equal(await dialogShown(page), null);
  });
});

// Escape is the phone's back key: it asks to quit, and cancels the dialog when one is open, as a
// phone's back key does; Yes ends the game and the page says so.
test('Escape asks to quit and cancels the open dialog; Yes ends the game', async () => {
  await withBrowser({}, async ({ page }) => {
    await load(page, address());
    await waitForField(page, 'gameState', STATE_MENU, 20000);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('alert').hidden, null, { polling: 50 });
    assert.deepEqual(await dialogShown(page), {
      title: 'Quit Game',
      message: 'Are you sure you want quit the game?',
      buttons: ['More Games', 'Yes', 'No'],
    });
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.getElementById('alert').hidden, null, { polling: 50 });
    assert.equal(await field(page, 'gameState'), STATE_MENU);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('alert').hidden, null, { polling: 50 });
    await tapDialogButton(page, 'Yes');
    await page.waitForFunction(() => !document.getElementById('ended').hidden, null, { polling: 50 });
  });
});

// The promotion strip's logos come as PNG bytes and are decoded as they arrive; a logo that is no
// picture, or claims to be a huge one, is refused (logged) before any pixel of it is made.
test('the promotion strip decodes the logos it downloads, and refuses broken or huge ones', async () => {
  await withBrowser({}, async ({ page, said, lines }) => {
    await load(page, address({ 'manifest-url': `${server.origin}/promo/` }));
    assert.ok(await until(page, () => said('load app logo 1 complete'), 10000), lines.join('\n'));
    assert.ok(await until(page, () => said('load app logo 2 failed: a picture of 100000 x 100000 is beyond ' +
      'the bound of 512 x 512')));
    assert.ok(await until(page, () => said('load app logo 3 failed: not a PNG picture')));
  });
});

// A phone's browser hides the page when the player switches apps; the game hears it as a phone app
// hears its deactivation, and its activation when the page shows again.
test('a hidden page sends the game to the background and a shown one brings it back', async () => {
  await withBrowser({}, async ({ page, lines }) => {
    await load(page, address());
    await waitForField(page, 'gameState', STATE_MENU, 20000);
    const show = (state) => page.evaluate((visibility) => {
      Object.defineProperty(document, 'visibilityState', { value: visibility, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
    const count = (line) => lines.filter((text) => text.includes(line)).length;
    assert.ok(await until(page, () => count('onActivate') === 1));
    await show('hidden');
    await show('hidden');
    assert.ok(await until(page, () => count('onDeactivate') === 1));
    await show('visible');
    assert.ok(await until(page, () => count('onActivate') === 2));
    await page.waitForTimeout(200);
    assert.deepEqual([count('onActivate'), count('onDeactivate')], [2, 1]);
  });
});

// Each fault is made in the page before the game's own scripts run.
const STORAGE_FAULTS = [
  {
    name: 'garbage in localStorage is set aside and the game starts fresh',
    before: () => {
      if (!window.sessionStorage.getItem('seeded')) {
        window.sessionStorage.setItem('seeded', '1');
        window.localStorage.setItem('tessamor/escapeshared_rw_so', '{"savedlevel":');
        window.localStorage.setItem('tessamor/tessamor_nlp_so', '[1, 2, 3]');
      }
    },
    said: 'local store \'escapeshared_rw_so\': tessamor/escapeshared_rw_so is not a JSON object; starting empty, ' +
      'the old text is kept as tessamor/escapeshared_rw_so.broken-1',
    check: async (page) => {
      assert.equal(await stored(page, 'escapeshared_rw_so.broken-1'), '{"savedlevel":');
      assert.equal(await stored(page, 'tessamor_nlp_so.broken-1'), '[1, 2, 3]');
      assert.deepEqual(JSON.parse(await stored(page, 'escapeshared_rw_so')), { savedlevel: 2 });
    },
  },
  {
    name: 'a full localStorage fails the saves, said in the log, and play goes on',
    before: () => {
      Storage.prototype.setItem = function () {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    },
    said: 'local store \'escapeshared_rw_so\': cannot save: QuotaExceededError: The quota has been exceeded.',
    check: async (page) => {
      assert.equal(await stored(page, 'escapeshared_rw_so'), null);
    },
  },
  {
    name: 'a disabled localStorage (private browsing) saves nothing, said once, and play goes on',
    before: () => {
      Object.defineProperty(window, 'localStorage', {
        get() {
          throw new DOMException('Access is denied for this document.', 'SecurityError');
        },
      });
    },
    said: 'local stores: the browser\'s storage cannot be used (SecurityError: Access is denied for this document.); ' +
      'the game plays on, and nothing is saved',
    check: async () => {},
  },
];

for (const fault of STORAGE_FAULTS) {
  test(fault.name, async () => {
    await withBrowser({ before: fault.before }, async ({ page, said, lines }) => {
      await load(page, address());
      await playLevelOne(page);
      assert.ok(said(fault.said), `the log says: ${fault.said}\n${lines.join('\n')}`);
      await fault.check(page);
    });
  });
}

const AUDIO_FAULTS = [
  {
    name: 'without WebAudio the game plays silently',
    before: () => {
      delete window.AudioContext;
      delete window.webkitAudioContext;
    },
    said: 'no sound: this browser has no WebAudio; the game plays silently',
  },
  {
    name: 'when the browser refuses to start WebAudio the game plays silently',
    before: () => {
      window.AudioContext = function () {
        throw new DOMException('The audio device is unavailable.', 'NotAllowedError');
      };
    },
    said: 'no sound: the browser refused to start WebAudio (NotAllowedError: The audio device is unavailable.)',
  },
];

for (const fault of AUDIO_FAULTS) {
  test(fault.name, async () => {
    await withBrowser({ before: fault.before }, async ({ page, said, lines }) => {
      await load(page, address());
      await playLevelOne(page);
      assert.equal((await page.evaluate(() => window.tessamor.audio())).state, 'silent');
      assert.ok(said(fault.said), `the log says: ${fault.said}\n${lines.join('\n')}`);
    });
  });
}

// The device is the plain desktop one unless the address asks for another; the language is the
// browser's. Both show in the manifest the game asks the server for.
const DEVICES = [
  { name: 'the desktop device by default', query: {}, locale: 'en-US', asks: DESKTOP_MANIFEST },
  { name: 'an iPhone from ?device=iphone', query: { device: 'iphone' }, locale: 'en-US',
    asks: `/cfg/ios/config/${SETTINGS.apple_app_id}.manifest.json` },
  { name: 'Chinese from the browser', query: {}, locale: 'zh-CN',
    asks: `/cfg/android/config/${PACKAGE}_china.manifest.json` },
  { name: 'the desktop for an unknown device', query: { device: 'toaster' }, locale: 'en-US', asks: DESKTOP_MANIFEST,
    said: 'page: unknown device toaster; playing as the desktop' },
  { name: 'an I/O error for a manifest over the cap', query: { 'manifest-url': 'LARGE' }, locale: 'en-US',
    asks: LARGE_MANIFEST, said: `body larger than ${MAX_BODY_BYTES} bytes` },
  { name: 'an I/O error for a manifest with no answer within the time limit',
    query: { 'manifest-url': 'SILENT', 'http-timeout': '700' }, locale: 'en-US',
    asks: SILENT_MANIFEST, said: 'no answer within 700 ms' },
];

test('the device facts come from the address and the browser, and downloads go through emscripten_fetch', async (t) => {
  for (const device of DEVICES) {
    await t.test(device.name, async () => {
      const query = { ...device.query };
      if (query['manifest-url'] === 'LARGE' || query['manifest-url'] === 'SILENT') {
        query['manifest-url'] = `${server.origin}/${query['manifest-url'].toLowerCase()}/`;
      }
      await withBrowser({ locale: device.locale }, async ({ page, said, lines }) => {
        const asked = server.requests.length;
        await load(page, address(query));
        await page.waitForFunction(() => window.tessamor.field('gameState') !== null);
        assert.ok(await until(page, () => server.requests.slice(asked).includes(device.asks)),
          `asked for ${device.asks}`);
        if (device.said) {
          assert.ok(await until(page, () => said(device.said)), `the log says: ${device.said}\n${lines.join('\n')}`);
        }
      });
    });
  }
});
