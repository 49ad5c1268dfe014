#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one briefly, so a crash
# on easy inputs shows up in every test run. The seed is fixed so a test run
# is repeatable; exploring further: FUZZ_SEED=0 (a new seed each run) and
# FUZZ_SECONDS=120. Targets run side by side, one per core. JUCE and SQLite
# are built without the sanitizers here, which halves the fuzz build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-5}"
seed="${FUZZ_SEED:-1}"

# Line tables are enough for the sanitizers' stack traces and much cheaper than full debug information.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_FLAGS_RELEASE="-O1 -gline-tables-only -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only -DNDEBUG" \
  -DSONOCRAFT_BUILD_FUZZERS=ON -DSONOCRAFT_BUILD_TESTS=OFF -DSONOCRAFT_BUILD_BENCHMARKS=OFF \
  -DSONOCRAFT_SANITIZE_THIRD_PARTY=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target fuzzers

# Runs one target; on a failing input prints the end of its log and fails.
# A run that hangs on one input for over 10 s fails like a crash.
fuzz_one() {
  local target="$1" corpus log
  corpus="$(mktemp -d)"
  log="$corpus.log"
  if ! "$target" -seed="$seed" -max_total_time="$seconds" -timeout=10 "$corpus" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $(basename "$target") found a failing input" >&2
    rm -rf "$corpus"
    return 1
  fi
  echo "fuzz: $(basename "$target") ran ${seconds}s clean"
  rm -rf "$corpus" "$log"
}
export -f fuzz_one
export seconds seed

mapfile -t targets < <(grep -v '^$' "$build/fuzz_targets.txt" || true)
printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c 'fuzz_one "$1"' _ {}
echo "fuzz: ${#targets[@]} targets ran clean"
