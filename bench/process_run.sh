# Sourced by the benchmarks that run convoy as a whole process, with the calling script's arguments:
#   . "$(dirname "$0")/process_run.sh" "$@"
# Without a display it runs the calling script again under xvfb-run. It sets `root` (the repository),
# `build` (the script's first argument, default build/) and `convoy` (the game in it, which must be built),
# and `scratch`, a directory removed on exit; every run gets a throwaway profile and picture cache there,
# and silent audio.
# shellcheck shell=bash

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
convoy="$build/convoy"
[ -x "$convoy" ] || { echo "$(basename "$0"): no $convoy; build first" >&2; exit 1; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export CONVOY_PROFILE="$scratch/profile"
export XDG_CACHE_HOME="$scratch/cache"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
