#!/usr/bin/env bash
# Runs inside the web toolchain's chroot (scripts/web.sh starts it): builds the static WebAssembly libraries
# the game links from the Debian source packages in SOURCES into PREFIX. Each library is built once per
# source version, compiler version and set of build options; a stamp in PREFIX says it is there.
#   build_libraries.sh SOURCES PREFIX
set -euo pipefail

sources=$1
prefix=$2
work=$prefix/work
jobs=${CONVOY_WEB_JOBS:-3}
compiler=$(emcc -dumpversion)
say() { echo "web: $*"; }
# A short fingerprint of a library's build options, so that changed options build it again.
options_key() { printf '%s\n' "$@" | md5sum | cut -c1-8; }

# The upstream version of a Debian source package, from its .dsc name: libsdl2_2.26.5+dfsg-1.dsc -> 2.26.5.
version_of() {
  local dsc
  dsc=$(ls "$sources/$1"_*.dsc | head -n1)
  dsc=${dsc##*/"$1"_}
  dsc=${dsc%.dsc}
  dsc=${dsc%-*}
  echo "${dsc%+dfsg*}"
}

# Unpacks the upstream tarball of a source package into a fresh folder and prints the folder.
unpack() {
  local tarball dir=$work/$1
  tarball=$(ls "$sources/$1"_*.orig.tar.* | grep -v -- '-[a-z0-9]*\.tar' | grep -v '\.asc$' | head -n1)
  rm -rf "$dir" && mkdir -p "$dir"
  tar -xf "$tarball" -C "$dir" --strip-components=1
  echo "$dir"
}

# Builds one CMake project of a source package unless its stamp is there.
#   cmake_library PACKAGE [CMAKE OPTIONS...]
cmake_library() {
  local package=$1 version stamp dir started
  shift
  version=$(version_of "$package")
  stamp=$prefix/.built-$package-$version-emscripten-$compiler-$(options_key "$@")
  if [ -f "$stamp" ]; then
    say "$package $version: cached"
    return
  fi
  say "$package $version: building"
  started=$SECONDS
  dir=$(unpack "$package")
  emcmake cmake -S "$dir" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    "$@" >"$dir/configure.log" 2>&1 || { tail -n 40 "$dir/configure.log" >&2; exit 1; }
  cmake --build "$dir/build" -j "$jobs" >"$dir/build.log" 2>&1 || { tail -n 40 "$dir/build.log" >&2; exit 1; }
  cmake --install "$dir/build" >/dev/null
  rm -rf "$dir"
  touch "$stamp"
  say "$package $version: built in $((SECONDS - started)) s"
}

# SQLite's source package holds the full source tree; its amalgamation is made with the native compiler
# (and tclsh), then compiled to WebAssembly as one file.
# One connection in one thread: no threads, no extension loading; the rest as on the desktop.
sqlite_options=(-O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION)

sqlite_library() {
  local version stamp dir started
  version=$(version_of sqlite3)
  stamp=$prefix/.built-sqlite3-$version-emscripten-$compiler-$(options_key "${sqlite_options[@]}")
  if [ -f "$stamp" ]; then
    say "sqlite3 $version: cached"
    return
  fi
  say "sqlite3 $version: building"
  started=$SECONDS
  dir=$(unpack sqlite3)
  (cd "$dir" && ./configure >configure.log 2>&1 && make sqlite3.c >make.log 2>&1) ||
    { tail -n 40 "$dir"/*.log >&2; exit 1; }
  emcc "${sqlite_options[@]}" -c "$dir/sqlite3.c" -o "$dir/sqlite3.o"
  mkdir -p "$prefix/include" "$prefix/lib"
  emar rcs "$prefix/lib/libsqlite3.a" "$dir/sqlite3.o"
  cp "$dir/sqlite3.h" "$dir/sqlite3ext.h" "$prefix/include/"
  rm -rf "$dir"
  touch "$stamp"
  say "sqlite3 $version: built in $((SECONDS - started)) s"
}

# nlohmann-json is headers only: the chroot's Debian package, copied into the prefix so the game's build
# finds it beside the other libraries and never looks into the chroot's own /usr/include.
json_library() {
  local version stamp
  version=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)
  stamp=$prefix/.built-nlohmann-json-$version
  [ -f "$stamp" ] && return
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  touch "$stamp"
}

mkdir -p "$work"
json_library
cmake_library freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
cmake_library harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_BUILD_SUBSET=OFF \
  -DHB_HAVE_GOBJECT=OFF
cmake_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
cmake_library libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
cmake_library libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
# The game's sounds are WAV files and synthesised clips; no other decoder is needed.
cmake_library libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OGG=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_DEPS_SHARED=OFF
sqlite_library
rm -rf "$work"
