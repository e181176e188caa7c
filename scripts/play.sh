#!/usr/bin/env bash
# Installs what is missing, builds the game and opens its window. Extra arguments go to convoy.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja
cmake --build build --target convoy
exec ./build/convoy "$@"
