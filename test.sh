#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, then the sanitizer build.
#   ./test.sh          both builds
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
fi
