#!/usr/bin/env bash
# Installs what is missing, builds everything (the benchmarks too, so that a
# change that breaks one shows) and runs every test, then a short smoke run of
# each fuzz target. Usage: scripts/test.sh [--optimised] [build-folder]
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
# Whatever the outcome, the run ends by naming each of our toolkit patches the
# build left out and the tests skipped for it: a green run without them has not
# tested what they change.
report_left_out_toolkit_patches() {
  local report="$build/toolkit-patches-left-out.txt"
  if [ -s "$report" ]; then
    echo
    echo "Toolkit patches this build left out (see the configure warning and the README's build notes):"
    sed 's/^/  /' "$report"
  fi
}
trap report_left_out_toolkit_patches EXIT

cmake --build "$build" --parallel "$jobs"
(cd "$build" && ctest --output-on-failure --parallel "$jobs")

if [ "$optimised" = 0 ]; then
  "$root/scripts/fuzz-smoke.sh"
fi
