#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it. Arguments go
# to the application, e.g. `scripts/run.sh --simulated-pedal pedalboard`; the
# build folder is $SONOCRAFT_BUILD_DIR (default: build/). Only the application
# and what it needs are built, so a first start waits for nothing else; the
# tests and benchmarks are built by the commands that run them (see README).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SONOCRAFT_BUILD_DIR:-$root/build}"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" --parallel "$(nproc)" --target SonoCraft

exec "$build/src/app/main/SonoCraft" "$@"
