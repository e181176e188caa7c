// Plays the browser build in headless Chromium: the page loads from a local server and shows the game,
// its picture matches the goldens, a merge played by touches lands, and a reload brings the board back. A
// second tab of the same browser leaves that save alone and says why until the first tab closes.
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

async function tapByTouch(page, point) {
  await page.touchscreen.tap(point[0], point[1]);
  await waitFrames(page, 2);
}

// Tells the page it is hidden or shown, as a switch of tabs does (a headless page never really hides).
async function tellPageHidden(page, hidden) {
  await page.evaluate((value) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => value });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (value ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

async function setPageHidden(page, hidden) {
  await tellPageHidden(page, hidden);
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

// The game's state as the headless driver's dump shows it.
async function gameState(page) {
  return page.evaluate(() => Module.convoyState());
}

// The centre of the board's cell in column `column`, row `row` (0 at the top), in canvas pixels.
function cellPoint(column, row) {
  return [scene.firstCell[0] + column * scene.cellStep[0], scene.firstCell[1] + row * scene.cellStep[1]];
}

function cellRegion(column, row) {
  const [x, y] = cellPoint(column, row);
  return { x: x - scene.cellSize[0] / 2, y: y - scene.cellSize[1] / 2, width: scene.cellSize[0], height: scene.cellSize[1] };
}

// The cell of the first vehicle above level 1, as [column, row], or null.
function mergedCell(state) {
  const cell = state.board.cells.find(([, , level, kind]) => kind === "vehicle" && level >= 2);
  return cell ? [cell[0], cell[1]] : null;
}

// What the lesson's hand points at now; waits while it moves on to the next thing.
async function guidedTarget(page) {
  const deadline = Date.now() + 60000;
  while (Date.now() < deadline) {
    const state = await gameState(page);
    if (mergedCell(state)) return { state, target: "" };
    if (state.tutorial && state.tutorial.target) return { state, target: state.tutorial.target };
    await waitPlayed(page, 0.25);
  }
  fail("the first lesson pointed at nothing for 60 s");
}

// A new player is guided from the welcome to the first merge: the page's state names what the hand points
// at, and the test touches just that, as a player would. Answers the picture of the board once the merge
// has settled and been saved, and the merged vehicle's cell.
async function mergeAsGuided(page) {
  step("following the first lesson by touch up to the first merge");
  let beforeMerge = null;
  for (let touches = 0; touches < scene.lessonTouchesToMerge; ++touches) {
    const { state, target } = await guidedTarget(page);
    const cell = mergedCell(state);
    if (cell) {
      await waitPlayed(page, scene.settleSeconds);
      // A first level-2 vehicle opens the new-vehicle panel over the board.
      await tapByTouch(page, scene.closePanel);
      await waitPlayed(page, scene.settleSeconds);
      const merged = await canvasPicture(page, "merged");
      if (!beforeMerge) fail("the lesson merged without a drag");
      await expectUnlike(page, "merge", merged, beforeMerge, cellRegion(...cell));
      await waitSaved(page);
      step(`merged into the cell at column ${cell[0]}, row ${cell[1]}`);
      return cell;
    }
    const drag = /^drag-cell (\d+) (\d+) (\d+) (\d+)$/.exec(target);
    step(`the hand points at ${target}`);
    if (drag) {
      const [from, to] = [cellPoint(+drag[1], +drag[2]), cellPoint(+drag[3], +drag[4])];
      beforeMerge = await canvasPicture(page, "before-merge");
      await dragByTouch(page, from, to);
    } else if (scene.buttons[target]) {
      await tapByTouch(page, scene.buttons[target]);
    } else {
      fail(`the lesson points at ${target}, which the test does not know where to find`);
    }
    await waitPlayed(page, scene.settleSeconds);
  }
  fail(`no merge after ${scene.lessonTouchesToMerge} guided touches`);
}

// The board the page shows has the merged vehicle in its cell again.
async function expectMergedVehicle(page, name, cell) {
  const now = mergedCell(await gameState(page));
  step(`${name}: the merged vehicle is ${now ? `at column ${now[0]}, row ${now[1]}` : "gone"}`);
  if (!now || now[0] !== cell[0] || now[1] !== cell[1]) fail(`${name}: the merged vehicle is not where it was`);
}

// Hides the page for a while of game time: the game goes to the background as a phone's would (its coins
// stand still and it books its reminders), and comes back when the page shows again (the reminders are
// called off).
async function checkPauseWhileHidden(page) {
  step("hiding the page: the game pauses, and goes on when it shows again");
  await setPageHidden(page, true);
  const hiddenFrom = await canvasPicture(page, "hidden-from");
  // A page that tells the game it is hidden still draws its frames here: time the game would have played.
  await waitPlayed(page, scene.pauseCheckSeconds);
  const hiddenTo = await canvasPicture(page, "hidden-to");
  await expectLike(page, "coins while hidden", hiddenTo, hiddenFrom, 0, scene.coinsRegion);
  const booked = (await gameState(page)).notifications.length;
  step(`reminders booked while hidden: ${booked}`);
  if (booked === 0) fail("the hidden game booked no reminders: it did not go to the background");
  await setPageHidden(page, false);
  const left = (await gameState(page)).notifications.length;
  step(`reminders left after showing: ${left}`);
  if (left !== 0) fail("the shown game kept its reminders: it did not come back");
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
async function checkDamagedSave(page, url, cell) {
  step("damaging the saved file in the browser's storage and reloading");
  await damageStoredSave(page, new URL(url).origin);
  await openGame(page, url);
  await canvasPicture(page, "recovered");
  await expectMergedVehicle(page, "board from the backup", cell);
  await waitSaved(page);
  const files = await page.evaluate((folder) => FS.readdir(folder), scene.saveFolder);
  step(`saved files: ${files.filter((name) => !name.startsWith(".")).join(", ")}`);
  if (!files.some((name) => name.startsWith("prefs.sqlite.corrupt-")))
    fail("the damaged file was not kept aside");
}

// The languages the game speaks (data/lang), and the one it falls back to.
const kGameLanguages = fs.readdirSync(path.join(__dirname, "..", "..", "data", "lang"))
  .filter((name) => name.endsWith(".json"))
  .map((name) => path.basename(name, ".json"));
const kFallbackLanguage = "en";

// The second tabs opened while the first plays: one in each of the game's languages and one in a language
// it does not speak, by turns on a phone's screen and in the test's window.
function secondTabCases() {
  const spoken = kGameLanguages.map((code) => ({ browser: [code], shows: code }));
  const unspoken = { browser: ["pt-BR", "de"], shows: kFallbackLanguage };  // only the first one counts
  return [...spoken, unspoken].map((tab, index) => ({ ...tab, viewport: index % 2 ? scene.phone : null }));
}

// Opens the game in a second tab of the same browser while the first plays it. It must leave the save
// alone (a game there would write its own, older progress over the first tab's) and say so to the player in
// their language, inside the screen, instead of a blank page. Answers the page.
async function openSecondTab(context, url, tab, problems) {
  const name = `second-tab-${tab.browser[0]}`;
  step(`${name}: opening the game in a second tab`);
  const page = await context.newPage();
  watchPage(page, `console-${name}.log`, problems);
  if (tab.viewport) await page.setViewportSize(tab.viewport);
  await page.addInitScript((languages) => {
    Object.defineProperty(Navigator.prototype, "languages", { configurable: true, get: () => languages });
  }, tab.browser);
  await page.goto(url);
  await page.waitForFunction(() => (Module.convoySaves && Module.convoySaves.inUse) || (Module.convoyFrames || 0) > 0,
    null, { timeout: 120000, polling: 100 });
  const opened = await page.evaluate(() => ({ frames: Module.convoyFrames || 0, mounted: Module.convoySaves.opened }));
  if (opened.frames > 0 || opened.mounted) fail(`${name}: the game opened the first tab's save a second time`);
  const message = page.locator("#status");
  const shown = await message.evaluate((element) => ({ text: element.textContent, lang: element.lang }));
  const box = await message.boundingBox();
  fs.writeFileSync(path.join(outputDir, `${name}.png`), await page.screenshot());
  step(`${name}: says in "${shown.lang}": ${shown.text}`);
  const viewport = page.viewportSize();
  if (!(await message.isVisible()) || !box) fail(`${name}: no message`);
  if (shown.lang !== tab.shows) fail(`${name}: the message is in "${shown.lang}", not "${tab.shows}"`);
  if (box.x < 0 || box.y < 0 || box.x + box.width > viewport.width || box.y + box.height > viewport.height)
    fail(`${name}: the message ${JSON.stringify(box)} does not fit the ${viewport.width}x${viewport.height} screen`);
  return { page, shown };
}

// Each of the game's languages has a message of its own, and one the game does not speak reads the
// fallback's. The first of the tabs stays open; the others are closed.
async function checkSecondTabs(context, url, problems) {
  const tabs = [];
  for (const tab of secondTabCases()) tabs.push(await openSecondTab(context, url, tab, problems));
  const texts = new Set(tabs.map(({ shown }) => shown.text));
  if (texts.size !== kGameLanguages.length) fail("two of the game's languages show the same message");
  for (const { page } of tabs.slice(1)) await page.close();
  return tabs[0].page;
}

// A tab that went to the background with the game in it would store its game there: the refused one must
// not, whatever time it is given.
async function hideAndShowIdleTab(page) {
  step("hiding and showing the second tab");
  await tellPageHidden(page, true);
  await page.waitForTimeout(1000);
  await tellPageHidden(page, false);
  await page.waitForTimeout(1000);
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
    // Opened before the first tab's progress: a game in it would hold the board as it was now.
    const second = await checkSecondTabs(context, url, problems);
    // The newest tab is in front, and the browser slows the frames of those behind it.
    await page.bringToFront();
    const merged = await mergeAsGuided(page);
    await checkPauseWhileHidden(page);
    await hideAndShowIdleTab(second);

    step("reloading the page");
    await openGame(page, url);
    await canvasPicture(page, "restored");
    await expectMergedVehicle(page, "board after reload", merged);
    await waitSaved(page);
    await checkDamagedSave(page, url, merged);

    step("closing the first tab and reloading the second");
    await page.close();
    await second.bringToFront();
    await openGame(second, url);
    await canvasPicture(second, "taken-over");
    await expectMergedVehicle(second, "board in the second tab", merged);
    await waitSaved(second);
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
