#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then a short
# smoke run of each fuzz target. Usage: scripts/test.sh [--optimised] [build-folder]
# --optimised builds and runs the suites at the optimisation the application
# is built with (-O2, without its debug information, in build-test-O2/), so a
# fault that shows only there shows up; the fuzz run is left to the default run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
optimised=0
if [ "${1:-}" = "--optimised" ]; then
  optimised=1
  shift
fi
jobs="$(nproc)"

"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
"$root/scripts/check-layers.sh"

if [ "$optimised" = 1 ]; then
  build="${1:-$root/build-test-O2}"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
else
  build="${1:-$root/build-test}"
  # Tests build at -O1 without debug information: a clean build on two cores
  # stays short. Benchmarks worth comparing come from the default build
  # (scripts/run.sh).
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG"
fi
cmake --build "$build" --parallel "$jobs"
(cd "$build" && ctest --output-on-failure --parallel "$jobs")

if [ "$optimised" = 0 ]; then
  "$root/scripts/fuzz-smoke.sh"
fi
