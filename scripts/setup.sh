#!/usr/bin/env bash
# Installs every Debian package Convoy needs to build, test and run. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  clang-format clang-tidy
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libsystemd-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-noto-core xvfb xauth
  hyperfine time
  librsvg2-bin  # rsvg-convert: look at the SVG plots under docs/ as PNG
  # The browser build (scripts/web.sh: a chroot with the compiler) and its tests in headless Chromium.
  debootstrap chromium
)
# Node and npm run the browser tests; any Node already on the machine will do.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
