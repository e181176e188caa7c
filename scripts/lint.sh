#!/usr/bin/env bash
# Formatting and static analysis over the project's own sources. Needs a configured build directory
# (for compile_commands.json); pass it as the first argument, default build/.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}

mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${files[@]}"

mapfile -t sources < <(git ls-files 'src/*.cpp' 'app/*.cpp')
run-clang-tidy -quiet -p "$build_dir" -j "$(nproc)" "${sources[@]}" > "$build_dir/clang-tidy.log" 2>&1 || {
  grep -E 'error:|warning:' "$build_dir/clang-tidy.log" | sort -u | head -n 50
  echo "clang-tidy found problems (full log: $build_dir/clang-tidy.log)"
  exit 1
}
echo "lint: clean"
