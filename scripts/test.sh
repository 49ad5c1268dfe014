#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then a short
# smoke run of each fuzz target. Usage: scripts/test.sh [build-folder]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
jobs="$(nproc)"

"$root/scripts/install-deps.sh"

cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" --parallel "$jobs"
(cd "$build" && ctest --output-on-failure --parallel "$jobs")

"$root/scripts/fuzz-smoke.sh" "${build}-fuzz"
