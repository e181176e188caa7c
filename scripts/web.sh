#!/usr/bin/env bash
# Builds Convoy for the browser: build-web/convoy.html with its .js, .wasm and .data.
#   scripts/web.sh            build (the first run sets up the toolchain and libraries, later runs reuse them)
#   scripts/web.sh --serve    build, then serve build-web on 127.0.0.1 and print the address
#   scripts/web.sh --libs     only make sure the toolchain and libraries are ready
# The compiler is Debian trixie's emscripten in a chroot under $CONVOY_WEB_CACHE (default
# $XDG_CACHE_HOME/convoy-web, else ~/.cache/convoy-web); the machine itself is left as it is. The SDL, font,
# picture, sound and SQLite libraries are built from this machine's Debian source packages, so the browser
# runs the same library versions as the desktop build. Needs root (or sudo) for debootstrap and chroot.
# $CONVOY_WEB_JOBS sets the compile jobs (default 3), $CONVOY_WEB_BUILD_DIR the build folder (build-web).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${CONVOY_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/convoy-web}
root=$cache/trixie
prefix=/opt/convoy-web   # inside the chroot
# The compiler cache for the game's own files (inside the chroot): a fresh clone or a small change rebuilds
# only what differs.
objects=/var/cache/convoy-objects
out=$repo/${CONVOY_WEB_BUILD_DIR:-build-web}   # inside the repository, which the chroot sees

mode=build
case "${1:-}" in
  "") ;;
  --serve) mode=serve ;;
  --libs) mode=libs ;;
  *) echo "usage: scripts/web.sh [--serve | --libs]" >&2; exit 2 ;;
esac

say() { echo "web: $*"; }
# The machine's own packages first (debootstrap, the fonts, Chromium and Node for the tests).
"$repo/scripts/setup.sh"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# The first Debian mirror of this machine's own apt sources (deb822 files, then the one-line list).
host_mirror() {
  local uri
  uri=$(awk '/^Types:/ { deb = ($0 ~ /[ \t]deb([ \t]|$)/) }
             deb && /^URIs:/ && $2 !~ /security/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
    uri=$(awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /\]$/ && $i !~ /=/) { print $i; exit } }' \
          /etc/apt/sources.list | grep -v security | head -n1 || true)
  fi
  [ -n "$uri" ] || { echo "web: no Debian mirror found in /etc/apt/sources*" >&2; exit 1; }
  echo "$uri"
}

# Runs a command inside the chroot as the calling user, with the repository at the same path as outside.
# A private mount namespace drops the mounts however the command ends.
in_chroot() {
  "${as_root[@]}" unshare --mount bash -euc '
    root=$1 repo=$2 user=$3; shift 3
    mkdir -p "$root$repo"
    mount --bind "$repo" "$root$repo"
    mount -t proc proc "$root/proc"
    exec chroot --userspec="$user" "$root" env -i PATH=/usr/bin:/bin HOME=/tmp LANG=C.UTF-8 "$@"
  ' in_chroot "$root" "$repo" "$(id -u):$(id -g)" "$@"
}

# Installs packages into the chroot as root.
chroot_install() {
  "${as_root[@]}" unshare --mount bash -euc '
    root=$1; shift
    mount -t proc proc "$root/proc"
    DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get install -y -q --no-install-recommends "$@"
  ' chroot_install "$root" "$@" >"$cache/apt.log" 2>&1 || { tail -n 30 "$cache/apt.log" >&2; exit 1; }
}

chroot_packages=(emscripten cmake ninja-build python3 make pkgconf nlohmann-json3-dev tcl gcc libc6-dev xz-utils ccache)

setup_toolchain() {
  local stamp=$root/.convoy-toolchain want="${chroot_packages[*]}"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
    say "toolchain: cached in $root"
    return
  fi
  command -v debootstrap >/dev/null || { echo "web: debootstrap is missing (scripts/setup.sh installs it)" >&2; exit 1; }
  mkdir -p "$cache"
  if [ ! -x "$root/usr/bin/apt-get" ]; then
    local mirror
    mirror=$(host_mirror)
    say "toolchain: debootstrap of Debian trixie into $root (about a minute)"
    "${as_root[@]}" rm -rf "$root.partial"
    "${as_root[@]}" debootstrap --variant=minbase trixie "$root.partial" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
      { tail -n 30 "$cache/debootstrap.log" >&2; exit 1; }
    "${as_root[@]}" mv "$root.partial" "$root"
  fi
  "${as_root[@]}" cp /etc/resolv.conf "$root/etc/resolv.conf"
  say "toolchain: installing ${chroot_packages[*]}"
  "${as_root[@]}" unshare --mount bash -euc 'mount -t proc proc "$1/proc"; chroot "$1" apt-get update -q' _ "$root" \
    >"$cache/apt.log" 2>&1 || { tail -n 30 "$cache/apt.log" >&2; exit 1; }
  chroot_install "${chroot_packages[@]}"
  # The libraries and their sources live in the chroot, written by the calling user.
  "${as_root[@]}" mkdir -p "$root$prefix" "$root/opt/convoy-src" "$root$objects"
  "${as_root[@]}" chown "$(id -u):$(id -g)" "$root$prefix" "$root/opt/convoy-src" "$root$objects"
  echo "$want" | "${as_root[@]}" tee "$stamp" >/dev/null
}

# The library sources, from this machine's own Debian release: apt with a private state folder and the
# machine's sources turned into deb-src entries, so the machine's apt setup is not touched.
source_packages=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3 freetype harfbuzz)

fetch_sources() {
  local apt=$cache/apt-src downloads=$root/opt/convoy-src
  if compgen -G "$downloads/sqlite3_*.dsc" >/dev/null && [ "$(ls "$downloads"/*.dsc | wc -l)" -ge ${#source_packages[@]} ]; then
    return
  fi
  say "sources: apt-get source ${source_packages[*]}"
  mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache"
  : >"$apt/parts/deb-src.list"
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt/parts/$(basename "$file")"
  done
  [ -f /etc/apt/sources.list ] && sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/parts/deb-src.list"
  local opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/parts" -o "Dir::State::Lists=$apt/lists"
              -o "Dir::Cache=$apt/cache" -o APT::Sandbox::User=root -q)
  apt-get "${opts[@]}" update >"$cache/apt-src.log" 2>&1 || { tail -n 20 "$cache/apt-src.log" >&2; exit 1; }
  (cd "$downloads" && apt-get "${opts[@]}" source --download-only "${source_packages[@]}") >>"$cache/apt-src.log" 2>&1 ||
    { tail -n 20 "$cache/apt-src.log" >&2; exit 1; }
}

build_libraries() {
  fetch_sources
  in_chroot bash "$repo/scripts/web/build_libraries.sh" /opt/convoy-src "$prefix"
}

# Everything the browser needs that the chroot does not have: the desktop fonts, so text is drawn as on the
# desktop.
stage_fonts() {
  mkdir -p "$out/fonts"
  for font in NotoSans-Regular.ttf NotoSans-Bold.ttf; do
    local from=/usr/share/fonts/truetype/noto/$font
    [ -f "$from" ] || { echo "web: $from is missing (scripts/setup.sh installs fonts-noto-core)" >&2; exit 1; }
    cp -u "$from" "$out/fonts/$font"
  done
}

build_game() {
  local started=$SECONDS
  stage_fonts
  say "game: building $out/convoy.html"
  in_chroot env CCACHE_DIR="$objects" ccache --zero-stats >/dev/null
  in_chroot env CCACHE_DIR="$objects" bash -euc '
    emcmake cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$3" \
      -DCMAKE_FIND_ROOT_PATH="$3" -DCONVOY_BENCH=OFF -DCONVOY_COMPILE_JOBS="$4" -DCONVOY_LINK_JOBS=1 >/dev/null
    cmake --build "$2" --target convoy
  ' build "$repo" "$out" "$prefix" "${CONVOY_WEB_JOBS:-3}"
  say "game: built in $((SECONDS - started)) s, $(in_chroot env CCACHE_DIR="$objects" ccache --print-stats | awk -F'\t' '
    /^(direct|preprocessed)_cache_hit/ { hits += $2 }
    /^cache_miss/ { misses = $2 }
    END { print hits + 0 " of " hits + misses " files from the compiler cache" }')"
  for file in convoy.wasm convoy.data; do
    say "$file: $(stat -c %s "$out/$file") bytes, $(gzip -9c "$out/$file" | wc -c) gzipped"
  done
}

# One setup at a time per cache: a second build waits here instead of unpacking into the same folders.
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
setup_toolchain
build_libraries
flock -u 9
[ "$mode" = libs ] && exit 0
# One build at a time per build folder: a second waits here instead of running in the same folder.
mkdir -p "$out"
exec 8>"$out/.lock"
flock 8
build_game
exec 8>&-  # a server started below must not keep other builds waiting
if [ "$mode" = serve ]; then
  port=${CONVOY_WEB_PORT:-8080}
  say "serving http://127.0.0.1:$port/convoy.html (Ctrl-C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
fi
