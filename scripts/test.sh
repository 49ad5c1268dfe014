#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then a short
# smoke run of each fuzz target. Usage: scripts/test.sh [build-folder]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-test}"
jobs="$(nproc)"

"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
"$root/scripts/check-layers.sh"

# Tests build at -O1 without debug information: a clean build on two cores stays
# short. Benchmarks worth comparing come from the default build (scripts/run.sh).
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_FLAGS_RELEASE="-O1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG"
cmake --build "$build" --parallel "$jobs"
(cd "$build" && ctest --output-on-failure --parallel "$jobs")

"$root/scripts/fuzz-smoke.sh"
