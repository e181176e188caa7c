#!/usr/bin/env bash
# Cold start of the game as a process, against the least an SDL program does for the same result:
#   convoy --screenshot FILE            vs  offscreen_png   (a surface, one Noto line, written as PNG)
#   convoy --window --frames 1          vs  window_present  (a window, its renderer, one present)
#                                       and window_text     (the same with one Noto line)
# Builds the floor programs from bench/floor/ into BUILD/bench-floor, times every command with hyperfine
# and prints each median and its ratio to the floor. The game's warm-up runs fill its picture cache, as any
# start after the first finds it; the very first start, with no cache, is timed apart. The window runs need
# a display: without one they run under xvfb-run.
# Usage: bench/cold_start.sh [BUILD]   (default build/, which must hold a built convoy); RUNS=N per command
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=process_run.sh
. "$(dirname "$0")/process_run.sh" "$@"
command -v hyperfine >/dev/null || "$root/scripts/setup.sh" >&2

floor="$build/bench-floor"
mkdir -p "$floor"
for program in window_present window_text offscreen_png; do
  # shellcheck disable=SC2046
  cc -O2 -o "$floor/$program" "$root/bench/floor/$program.c" $(pkg-config --cflags --libs sdl2 SDL2_ttf SDL2_image)
done

# Median seconds of one command, from hyperfine's JSON export.
median_of() {
  local name="$1"; shift
  hyperfine --warmup 3 --runs "${RUNS:-30}" -N --export-json "$scratch/$name.json" "$@" >&2
  python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["results"][0]["median"])' "$scratch/$name.json"
}

headless_floor=$(median_of offscreen "$floor/offscreen_png $scratch/floor.png")
headless=$(median_of screenshot "$convoy --screenshot $scratch/shot.png")
first=$(median_of first --prepare "rm -rf $XDG_CACHE_HOME" "$convoy --screenshot $scratch/shot.png")

window_floor=$(median_of present "$floor/window_present")
text_floor=$(median_of text "$floor/window_text")
window=$(median_of window "$convoy --window --frames 1")

python3 - "$headless_floor" "$headless" "$window_floor" "$text_floor" "$window" "$first" <<'PY'
import sys
hf, h, wf, tf, w, first = map(float, sys.argv[1:])
print(f"headless  convoy --screenshot       {h*1000:7.1f} ms   floor {hf*1000:6.1f} ms   ratio {h/hf:4.2f} (goal <= 2)")
print(f"          (the first start, with no picture cache: {first*1000:.1f} ms, ratio {first/hf:4.2f})")
print(f"window    convoy --window --frames 1 {w*1000:7.1f} ms   floor {wf*1000:6.1f} ms   ratio {w/wf:4.2f} (goal <= 1.1)")
print(f"          (window with one text line as floor: {tf*1000:.1f} ms, ratio {w/tf:4.2f})")
PY
