#!/usr/bin/env bash
# One measured autoplay run: the console summary (with wall time and peak memory), the report files and
# the hour at which each player and vehicle level was first reached.
# Usage: scripts/autoplay_day.sh [--hours H] [--seed N] [--past-first-lesson] [--battery-saving] [--mixed]
#                                [--out DIR] [--build DIR]
#   --past-first-lesson  play a new player who has finished the first lesson (without it the bot plays
#                        the lesson first, and the waves come at its end)
#   --battery-saving     play with battery saving on: 30 frames a second instead of 60, half the work
#   --mixed              H hours of the clock in four sittings a day; the plot by day of play and the
#                        projection of vehicle level 30 follow (tools/autoplay_plot.py)
#   --out DIR            where the report goes (default BUILD_DIR/autoplay-day)
set -euo pipefail
cd "$(dirname "$0")/.."

hours=24
seed=1
out=
build=build
settings=()
mixed=()
while (($#)); do
  case "$1" in
    --hours) hours=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --past-first-lesson) settings+=("prefs set TutorialId-1 int 1"); shift ;;
    --battery-saving) settings+=("prefs set IsBatteryOn int 1"); shift ;;
    --mixed) mixed=(--mixed); shift ;;
    *)
      echo "usage: $0 [--hours H] [--seed N] [--past-first-lesson] [--battery-saving] [--mixed] [--out DIR] [--build DIR]" >&2
      exit 2 ;;
  esac
done

convoy="$build/convoy"
out=${out:-$build/autoplay-day}
[[ -x "$convoy" ]] || { echo "no $convoy: build first (cmake --build $build)" >&2; exit 1; }
mkdir -p "$out"
profile=()
if ((${#settings[@]})); then
  # A new player's save with those settings, written through the driver before the run.
  rm -rf "$out/profile"
  mkdir -p "$out/profile"
  printf '%s\n' "${settings[@]}" quit | "$convoy" --headless --profile "$out/profile" > /dev/null
  profile=(--profile "$out/profile")
fi

"$convoy" --headless --autoplay "$hours" "${mixed[@]}" --seed "$seed" "${profile[@]}" --report "$out/day.csv"
echo "report: $out/day.csv and $out/day.svg"
awk -F, '$1 == "milestone" { printf "%-13s %2d at %8.2f h\n", $3, $4, $2 / 3600 }' "$out/day.csv"
if ((${#mixed[@]})); then python3 tools/autoplay_plot.py "$out/day.csv"; fi
