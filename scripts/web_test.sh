#!/usr/bin/env bash
# The browser tests: builds the page (scripts/web.sh, reusing its cached toolchain and libraries), then
# plays it in Debian's headless Chromium driven by playwright-core from npm (no browser download).
#   scripts/web_test.sh [--update]
# --update rewrites the two pictures the start screen is compared with: the browser's own and the desktop's
# (from build/convoy's window on a virtual display, on a new profile, after the 6 s the browser test waits at
# the start). Look at both before committing them.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${CONVOY_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/convoy-web}
# The newest release that still runs on Debian 12's Node 18.
playwright_version=1.60.0
node_dir=$cache/node-playwright-$playwright_version

# The machine's packages first: on a fresh machine Chromium, Node and debootstrap are not there yet.
"$repo/scripts/setup.sh"
for tool in node npm; do
  command -v "$tool" >/dev/null || { echo "web test: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
command -v chromium >/dev/null || [ -n "${CONVOY_CHROMIUM:-}" ] ||
  { echo "web test: chromium is missing (scripts/setup.sh installs it)" >&2; exit 1; }

"$repo/scripts/web.sh"
out=$repo/${CONVOY_WEB_BUILD_DIR:-build-web}
# No build may rewrite the page while the test loads it: scripts/web.sh waits for this lock to go.
exec 8<"$out/.lock"
flock -s 8

if [ -f "$node_dir/node_modules/playwright-core/package.json" ]; then
  echo "web test: playwright-core $playwright_version cached in $node_dir"
else
  echo "web test: installing playwright-core $playwright_version from npm into $node_dir"
  mkdir -p "$node_dir"
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$node_dir" --no-save --no-audit --no-fund \
    "playwright-core@$playwright_version" >"$node_dir.log" 2>&1 || { tail -n 20 "$node_dir.log" >&2; exit 1; }
fi

if [ "${1:-}" = --update ]; then
  [ -x "$repo/build/convoy" ] || { echo "web test: --update needs the desktop build in build/" >&2; exit 1; }
  # The window, as the page, asks a new player the privacy question; a headless run does not.
  command -v xvfb-run >/dev/null || { echo "web test: xvfb-run is missing (scripts/setup.sh installs it)" >&2; exit 1; }
  profile=$(mktemp -d)
  xvfb-run -a -s "-screen 0 540x960x24" "$repo/build/convoy" --profile "$profile" --window --frames 360 \
    --screenshot "$repo/tests/web/golden/start-desktop.png"
  rm -rf "$profile"
fi
NODE_PATH=$node_dir/node_modules node "$repo/tests/web/browser_test.js" "$out" "$@"
