// Plays the browser build in headless Chromium: the page loads from a local server and shows the game,
// its picture matches the goldens, a merge played by touches lands, and a reload brings the board back.
//   node tests/web/browser_test.js BUILD_WEB_DIR [--update]
// playwright-core comes through NODE_PATH (scripts/web_test.sh installs it); Chromium is Debian's, found on
// PATH or given as $CONVOY_CHROMIUM. --update writes the browser golden instead of comparing with it.
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const { chromium } = require("playwright-core");
const { findChromium, serveFolder } = require("./browser_support");
const { comparePictures } = require("./picture_compare");
const scene = require("./scene.json");

const buildDir = path.resolve(process.argv[2] || "build-web");
const update = process.argv.includes("--update");
const goldenDir = path.join(__dirname, "golden");
const outputDir = path.join(buildDir, "test-output");

function step(text) {
  console.log(`web test: ${text}`);
}

function fail(text) {
  throw new Error(text);
}

async function launch() {
  const isRoot = typeof process.getuid === "function" && process.getuid() === 0;
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // Chromium's sandbox cannot start as root; anyone else keeps it.
    chromiumSandbox: !isRoot,
    args: [
      "--headless",
      "--disable-gpu",
      "--enable-unsafe-swiftshader",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
    ],
  });
}

// Waits until the game has drawn `frames` more frames than it had when called.
async function waitFrames(page, frames) {
  const start = await page.evaluate(() => Module.convoyFrames || 0);
  await page.waitForFunction((until) => (Module.convoyFrames || 0) >= until, start + frames, {
    timeout: 120000,
    polling: 100,
  });
}

// Waits until the game has played `seconds` more of its own time than it had when called (the browser's
// frame rate varies with the machine, headless or not, so frames say little about where the game is).
async function waitPlayed(page, seconds) {
  const start = await page.evaluate(() => Module.convoySeconds || 0);
  await page.waitForFunction((until) => (Module.convoySeconds || 0) >= until, start + seconds, {
    timeout: 120000,
    polling: 100,
  });
}

async function openGame(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => (Module.convoyFrames || 0) > 0, null, { timeout: 120000, polling: 100 });
  // The loading screen fades out and the banner comes in, as in the desktop's reference picture.
  await waitPlayed(page, scene.startSeconds);
}

async function canvasPicture(page, name) {
  const png = await page.locator("#canvas").screenshot();
  fs.writeFileSync(path.join(outputDir, `${name}.png`), png);
  return png;
}

async function expectLike(page, name, picture, golden, tolerance, region) {
  const result = await comparePictures(page, picture, golden, region);
  const where = region ? ` in ${JSON.stringify(region)}` : "";
  step(`${name}: ${(result.differing * 100).toFixed(2)}% of pixels differ${where} (allowed ${tolerance * 100}%)`);
  if (result.differing > tolerance) {
    fs.writeFileSync(path.join(outputDir, `${name}-diff.png`), result.diff);
    fail(`${name} differs from its reference: see ${outputDir}`);
  }
}

async function expectUnlike(page, name, picture, other, region) {
  const result = await comparePictures(page, picture, other, region);
  step(`${name}: ${(result.differing * 100).toFixed(2)}% of pixels changed in ${JSON.stringify(region)}`);
  if (result.differing < scene.changedAtLeast) fail(`${name}: nothing changed in ${JSON.stringify(region)}`);
}

// One finger pressed on `from`, slid to `to` and lifted, as a phone reports it.
async function dragByTouch(page, from, to) {
  const touch = await page.context().newCDPSession(page);
  const at = (point) => [{ x: point[0], y: point[1], id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: at(from) });
  await waitFrames(page, 2);
  const steps = 8;
  for (let i = 1; i <= steps; ++i) {
    const point = [from[0] + ((to[0] - from[0]) * i) / steps, from[1] + ((to[1] - from[1]) * i) / steps];
    await touch.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: at(point) });
    await waitFrames(page, 1);
  }
  await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await touch.detach();
}

// Polls the canvas until at least `share` of the pixels in `region` differ from `reference` there.
async function waitForChange(page, reference, region, share = scene.changedAtLeast) {
  const deadline = Date.now() + 90000;
  while (Date.now() < deadline) {
    const now = await page.locator("#canvas").screenshot();
    if ((await comparePictures(page, now, reference, region)).differing >= share) return;
    await page.waitForTimeout(500);
  }
  fail(`nothing appeared in ${JSON.stringify(region)} within 90 s`);
}

async function tapByTouch(page, point) {
  await page.touchscreen.tap(point[0], point[1]);
  await waitFrames(page, 2);
}

// Tells the page it is hidden or shown, as a switch of tabs does (a headless page never really hides).
async function setPageHidden(page, hidden) {
  await page.evaluate((value) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => value });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (value ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await waitFrames(page, 2);
}

// The state of the page's audio output ("suspended", "running"), or "none" when the game opened none.
async function audioState(page) {
  await waitFrames(page, 2);
  return page.evaluate(() => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    return context ? context.state : "none";
  });
}

// Suspends the page's audio output, as a browser does until the player first touches the page; answers
// its state after.
async function holdSound(page) {
  await waitFrames(page, 2);
  return page.evaluate(async () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return "none";
    await context.suspend();
    return context.state;
  });
}

// Waits until the page has copied every save into IndexedDB.
async function waitSaved(page) {
  await page.waitForFunction(() => Module.convoySaves && !Module.convoySaves.syncing, null, { timeout: 30000 });
}

// A new player is asked about ads and analytics first: the answer is the first touch, which must start the
// sound that a player's browser holds until then. Headless Chromium lets it play at once, so the test
// holds it as such a browser would.
async function answerConsent(page) {
  step("answering the privacy question by touch");
  const audioBefore = await holdSound(page);
  if (audioBefore !== "suspended") fail(`the game opened no sound to hold (${audioBefore})`);
  await tapByTouch(page, scene.consentSave);
  const audioAfter = await audioState(page);
  step(`sound: ${audioBefore} before the first touch, ${audioAfter} after it`);
  if (audioAfter !== "running") fail("the sound is not playing after the first touch");
}

// Lets the new player's two free boxes drop, opens them and merges their vehicles by touch; answers the
// picture of the board once the merge has settled and been saved.
// A free box drops every 12 s of play while a cell is free: two of them have dropped after 24 s.
async function mergeByTouch(page) {
  step("letting the two free boxes drop, opening them and merging their vehicles by touch");
  await waitPlayed(page, scene.boxesSeconds);
  await tapByTouch(page, scene.firstBox);
  await tapByTouch(page, scene.secondBox);
  await waitPlayed(page, scene.settleSeconds);
  const beforeMerge = await canvasPicture(page, "before-merge");
  await dragByTouch(page, scene.secondBox, scene.firstBox);
  await waitPlayed(page, scene.settleSeconds);
  // A first level-2 vehicle opens the new-vehicle panel over the board.
  await tapByTouch(page, scene.closePanel);
  await waitPlayed(page, scene.settleSeconds);
  const merged = await canvasPicture(page, "merged");
  await expectUnlike(page, "merge", merged, beforeMerge, scene.mergeRegion);
  await waitSaved(page);
  return merged;
}

// Hides the page for a while of game time (the coins stand still), then shows it (they move again).
async function checkPauseWhileHidden(page) {
  step("hiding the page: the game pauses, and goes on when it shows again");
  await setPageHidden(page, true);
  const hiddenFrom = await canvasPicture(page, "hidden-from");
  // A page that tells the game it is hidden still draws its frames here: time the game would have played.
  await waitPlayed(page, scene.pauseCheckSeconds);
  const hiddenTo = await canvasPicture(page, "hidden-to");
  await expectLike(page, "coins while hidden", hiddenTo, hiddenFrom, 0, scene.coinsRegion);
  await setPageHidden(page, false);
  await waitForChange(page, hiddenTo, scene.coinsRegion, scene.coinsChangedAtLeast);
  step("coins after showing: they move again");
  await waitSaved(page);
}

// Spoils the saved file where the browser keeps it, with no game running on the page, as a write cut short
// or a broken disk would: its contents replaced, its log gone. The page's file system stores each file in
// the IndexedDB database named after the folder, keyed by the file's path.
async function damageStoredSave(page, origin) {
  // A blank page of the game's origin (so the same IndexedDB) that runs no game.
  const blank = `${origin}/blank.html`;
  await page.route(blank, (route) => route.fulfill({ contentType: "text/html", body: "<!doctype html><title>blank</title><link rel=icon href=\"data:,\">" }));
  await page.goto(blank);
  await page.unroute(blank);
  await page.evaluate(
    ({ folder, file }) =>
      new Promise((resolve, reject) => {
        const opening = indexedDB.open(folder);
        opening.onerror = () => reject(opening.error);
        opening.onsuccess = () => {
          const db = opening.result;
          const transaction = db.transaction(["FILE_DATA"], "readwrite");
          const store = transaction.objectStore("FILE_DATA");
          const reading = store.get(file);
          reading.onsuccess = () => {
            const entry = reading.result;
            if (!entry || !entry.contents) {
              transaction.abort();
              return;
            }
            const contents = new TextEncoder().encode("not a saved game ".repeat(256));
            store.put({ ...entry, contents }, file);
            store.delete(`${file}-wal`);
            store.delete(`${file}-shm`);
          };
          transaction.oncomplete = () => {
            db.close();
            resolve();
          };
          transaction.onabort = () => reject(new Error(`the browser holds no ${file}`));
        };
      }),
    { folder: scene.saveFolder, file: `${scene.saveFolder}/prefs.sqlite` },
  );
}

// A damaged save is moved aside and the game starts from its backup, as on the desktop: the backup the
// reloaded game made when it first wrote holds the merged board.
async function checkDamagedSave(page, url, merged) {
  step("damaging the saved file in the browser's storage and reloading");
  await damageStoredSave(page, new URL(url).origin);
  await openGame(page, url);
  const recovered = await canvasPicture(page, "recovered");
  await expectLike(page, "board from the backup", recovered, merged, scene.restoredTolerance, scene.mergedCellRegion);
  await waitSaved(page);
  const files = await page.evaluate((folder) => FS.readdir(folder), scene.saveFolder);
  step(`saved files: ${files.filter((name) => !name.startsWith(".")).join(", ")}`);
  if (!files.some((name) => name.startsWith("prefs.sqlite.corrupt-")))
    fail("the damaged file was not kept aside");
}

// Collects the page's errors into `problems` and writes everything it printed to NAME in the output
// folder, for a failure's post-mortem.
function watchPage(page, name, problems) {
  const log = fs.createWriteStream(path.join(outputDir, name));
  page.on("pageerror", (error) => problems.push(String(error)));
  page.on("console", (message) => {
    log.write(`${message.type()}: ${message.text()}\n`);
    if (message.type() === "error") problems.push(message.text());
  });
}

// A new player on a phone's screen: the portrait screen fills its width, black above and below, and
// shows what the larger window shows.
async function checkPhoneScreen(browser, url, problems) {
  step(`a phone's screen, ${scene.phone.width}x${scene.phone.height}`);
  const context = await browser.newContext({ viewport: scene.phone, deviceScaleFactor: 1, hasTouch: true });
  try {
    const page = await context.newPage();
    watchPage(page, "console-phone.log", problems);
    await openGame(page, url);
    const box = await page.locator("#canvas").boundingBox();
    const height = (scene.phone.width * scene.height) / scene.width;
    const expected = { x: 0, y: (scene.phone.height - height) / 2, width: scene.phone.width, height };
    step(`canvas at ${JSON.stringify(box)}`);
    for (const side of ["x", "y", "width", "height"]) {
      if (Math.abs(box[side] - expected[side]) > 1) fail(`the canvas is not letterboxed: ${side} is not ${expected[side]}`);
    }
    const picture = await canvasPicture(page, "phone-start");
    await expectLike(page, "phone start vs browser golden", picture,
      fs.readFileSync(path.join(goldenDir, "start-browser.png")), scene.phoneTolerance);
  } finally {
    await context.close();
  }
}

async function run() {
  fs.mkdirSync(outputDir, { recursive: true });
  const server = await serveFolder(buildDir);
  const url = `http://127.0.0.1:${server.address().port}/convoy.html`;
  const browser = await launch();
  try {
    const context = await browser.newContext({
      viewport: { width: scene.width, height: scene.height },
      deviceScaleFactor: 1,
      hasTouch: true,
    });
    const page = await context.newPage();
    const problems = [];
    watchPage(page, "console.log", problems);

    step(`loading ${url}`);
    await openGame(page, url);
    const start = await canvasPicture(page, "start");
    const browserGolden = path.join(goldenDir, "start-browser.png");
    if (update) {
      fs.copyFileSync(path.join(outputDir, "start.png"), browserGolden);
      step(`wrote ${browserGolden}`);
    }
    await expectLike(page, "start vs browser golden", start, fs.readFileSync(browserGolden), scene.sameBrowser);
    await expectLike(page, "start vs desktop golden", start, fs.readFileSync(path.join(goldenDir, "start-desktop.png")),
      scene.desktopTolerance);

    await answerConsent(page);
    const merged = await mergeByTouch(page);
    await checkPauseWhileHidden(page);

    step("reloading the page");
    await openGame(page, url);
    const restored = await canvasPicture(page, "restored");
    // The merged vehicle's cell: the emptied one may have taken a free box meanwhile. The vehicle's earnings
    // float up over it now and then, in either picture: it is the same when it differs far less than an
    // empty cell would (about 30 %).
    await expectLike(page, "board after reload", restored, merged, scene.restoredTolerance, scene.mergedCellRegion);
    await waitSaved(page);
    await checkDamagedSave(page, url, merged);
    await checkPhoneScreen(browser, url, problems);
    if (problems.length > 0) fail(`the page reported errors:\n  ${problems.join("\n  ")}`);
    step("passed");
  } finally {
    await browser.close();
    server.close();
  }
}

run().catch((error) => {
  console.error(`web test: FAILED: ${error.message}`);
  process.exit(1);
});
