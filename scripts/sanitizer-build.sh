#!/usr/bin/env bash
# Configures a build folder with a sanitizer and builds the targets named, for the
# scripts that run the application under one (sanitize-run.sh, signal-rounds.sh):
#   address  AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, with the
#            flags of the fuzz builds, so the shared compiler cache serves both;
#   thread   ThreadSanitizer.
# Both build at -O1 with line tables, JUCE and SQLite instrumented too; the test
# programs can be named as targets.
# Usage: scripts/sanitizer-build.sh address|thread <build folder> <target>...
# SANITIZE_JOBS sets the build's parallel jobs (3 unless given).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kind="${1:-}"
build="${2:-}"
shift 2 || true
flags="-O1 -gline-tables-only -DNDEBUG"
case "$kind" in
  address) options=(-DSONOCRAFT_BUILD_FUZZERS=ON -DSONOCRAFT_JUCE_RECOVERABLE_NONNULL=ON) ;;
  thread)
    flags="$flags -fsanitize=thread"
    options=(-DSONOCRAFT_BUILD_FUZZERS=OFF -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread)
    ;;
  *)
    echo "usage: $0 address|thread <build folder> <target>..." >&2
    exit 2
    ;;
esac
if [[ -z "$build" || $# -eq 0 ]]; then
  echo "usage: $0 address|thread <build folder> <target>..." >&2
  exit 2
fi
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_FLAGS_RELEASE="$flags" -DCMAKE_CXX_FLAGS_RELEASE="$flags" \
  -DSONOCRAFT_BUILD_TESTS=ON -DSONOCRAFT_BUILD_BENCHMARKS=OFF "${options[@]}" >/dev/null
cmake --build "$build" --parallel "${SANITIZE_JOBS:-3}" --target "$@"
