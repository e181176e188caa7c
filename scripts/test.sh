#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   CONVOY_SANITIZE=1  build with AddressSanitizer and UndefinedBehaviorSanitizer (in build-asan/)
#   CONVOY_WERROR=1    treat compiler warnings as errors
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

sanitize=${CONVOY_SANITIZE:-0}
werror=${CONVOY_WERROR:-0}
build_dir=build
[ "$sanitize" = 1 ] && build_dir=build-asan

cmake -S . -B "$build_dir" -G Ninja \
  -DCONVOY_SANITIZE="$([ "$sanitize" = 1 ] && echo ON || echo OFF)" \
  -DCONVOY_WERROR="$([ "$werror" = 1 ] && echo ON || echo OFF)"
cmake --build "$build_dir"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
