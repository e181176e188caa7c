#!/usr/bin/env bash
# Formatting and static analysis over the project's own sources. Needs a configured build directory
# (for compile_commands.json); pass it as the first argument, default build/.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}

mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${files[@]}"

mapfile -t sources < <(git ls-files 'src/*.cpp' 'app/*.cpp')
# A file clang-tidy found clean is checked again only when it, a header it includes, its flags or the checks
# change (tools/tidy_cache.py); the first run on a machine checks them all.
python3 tools/tidy_cache.py stale "$build_dir" "${sources[@]}" > "$build_dir/clang-tidy.stale"
mapfile -t stale < "$build_dir/clang-tidy.stale"
echo "lint: clang-tidy on ${#stale[@]} files; the others in $build_dir are unchanged since they were found clean"
if [ ${#stale[@]} -gt 0 ]; then
  # run-clang-tidy takes patterns: anchor each name so it matches that file alone.
  patterns=()
  for file in "${stale[@]}"; do patterns+=("/$file\$"); done
  run-clang-tidy -quiet -p "$build_dir" -j "$(nproc)" "${patterns[@]}" > "$build_dir/clang-tidy.log" 2>&1 || {
    grep -E 'error:|warning:' "$build_dir/clang-tidy.log" | sort -u | head -n 50
    echo "clang-tidy found problems (full log: $build_dir/clang-tidy.log)"
    exit 1
  }
  python3 tools/tidy_cache.py clean "$build_dir" "${stale[@]}"
fi
echo "lint: clean"
