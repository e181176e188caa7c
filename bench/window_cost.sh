#!/usr/bin/env bash
# What the window costs the machine while the game runs, and what every run holds in memory at most:
#   processor time per frame of `convoy --window` at the game's 60 frames a second (user + system time of
#   a long run less a short one, over the frames between them), and the peak resident memory of the window
#   run and of a headless `convoy --screenshot`.
# The window needs a display: without one it runs under xvfb-run, whose OpenGL is drawn by the processor.
# Usage: bench/window_cost.sh [BUILD]   (default build/, which must hold a built convoy); FRAMES=N (600)
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=process_run.sh
. "$(dirname "$0")/process_run.sh" "$@"
command -v /usr/bin/time >/dev/null || "$root/scripts/setup.sh" >&2

short=60
long=$((short + ${FRAMES:-600}))

# "user system peak-kB" of one run.
cost_of() {
  /usr/bin/time -f "%U %S %M" -o "$scratch/time" "$@" >/dev/null 2>&1
  cat "$scratch/time"
}

read -r short_user short_sys _ < <(cost_of "$convoy" --window --frames "$short")
read -r long_user long_sys window_peak < <(cost_of "$convoy" --window --frames "$long")
read -r _ _ headless_peak < <(cost_of "$convoy" --screenshot "$scratch/shot.png")

python3 - "$short_user" "$short_sys" "$long_user" "$long_sys" "$((long - short))" "$window_peak" "$headless_peak" <<'PY'
import sys
su, ss, lu, ls = map(float, sys.argv[1:5])
frames, window_kb, headless_kb = int(sys.argv[5]), int(sys.argv[6]), int(sys.argv[7])
per_frame = ((lu + ls) - (su + ss)) / frames * 1000
print(f"window    processor time per frame {per_frame:6.2f} ms   (goal <= 5)")
print(f"window    peak memory             {window_kb / 1024:6.1f} MB   (goal <= 110)")
print(f"headless  peak memory             {headless_kb / 1024:6.1f} MB   (goal <= 30)")
PY
