#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, then the sanitizer build, then a short
# run of every fuzz target (scripts/fuzz.sh) on its seeds and past findings.
#   ./test.sh          all of it
#   ./test.sh --fast   the normal build only
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/setup.sh
jobs=$(nproc)

run_preset() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
}

run_preset default
if [ "${1:-}" != "--fast" ]; then
  run_preset sanitize
  bash scripts/fuzz.sh 15
fi
