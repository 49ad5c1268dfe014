#!/usr/bin/env bash
# Runs the window test's first-start signal cases (SIGHUP, SIGTERM and SIGINT at 50, 300
# and 1000 ms into a first start) round after round, to find what only shows now and then:
#   optimised  the application and the window test program at the application's -O2,
#              as scripts/test.sh --optimised builds them (build-test-O2);
#   address    built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan),
#   thread     or with ThreadSanitizer (build-tsan), by scripts/sanitizer-build.sh, to
#              find a memory fault or a data race between a start and the shutdown a
#              signal begins.
# A case fails as in the window test (an end other than in order with status 0, a library
# left in use or damaged, a next start that does not show it whole); the run fails on a
# failed case or on any sanitizer report, of the test program or of the application. At
# its end it prints the count and each failed case with what it found (the status and
# when the run ended, what it left, whether and when the next window came, the run's last
# output); the whole output and the reports stay in the logs folder it names.
# Not part of CI; run it by hand, on a loaded machine for the check to mean something:
#   stress-ng --cpu 8 &
#   scripts/signal-rounds.sh optimised 300
#   taskset -c 4-7 stress-ng --cpu 8 &
#   taskset -c 4-7 scripts/signal-rounds.sh address 34
# Usage: scripts/signal-rounds.sh optimised|address|thread [rounds] [build folder]
#   rounds: 1 unless given (a round is nine cases).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kind="${1:-}"
rounds="${2:-1}"
case "$kind" in
  optimised) build="${3:-$root/build-test-O2}" ;;
  address) build="${3:-$root/build-asan}" ;;
  thread) build="${3:-$root/build-tsan}" ;;
  *)
    echo "usage: $0 optimised|address|thread [rounds] [build folder]" >&2
    exit 2
    ;;
esac
build="$(realpath -m "$build")"
if [ "$kind" = optimised ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
  cmake --build "$build" --parallel "${BUILD_JOBS:-3}" --target SonoCraft app_window_tests
else
  "$root/scripts/sanitizer-build.sh" "$kind" "$build" SonoCraft app_window_tests
fi

logs="$(mktemp -d)"
# Each process of the run writes its reports to a file of its own there.
case "$kind" in
  address)
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:log_path=$logs/report"
    # Known reports inside JUCE are named in the suppressions file.
    export UBSAN_OPTIONS="print_stacktrace=1:suppressions=$root/scripts/ubsan-juce.supp:log_path=$logs/report"
    ;;
  thread) export TSAN_OPTIONS="second_deadlock_stack=1:log_path=$logs/report" ;;
esac

output="$logs/window-tests.log"
status=0
xvfb-run -a "$root/scripts/with-window-manager.sh" "$build/tests/app/app_window_tests" \
  --gtest_filter='Signals/SignalEndingWindowTest.*FirstStart*' --gtest_repeat="$rounds" >"$output" 2>&1 ||
  status=$?

passed="$(grep -c '^\[       OK \]' "$output" || true)"
failed="$(grep -cE '^\[  FAILED  \] .* \([0-9]+ ms\)$' "$output" || true)"
mapfile -t reports < <(find "$logs" -name 'report.*' -size +0)
echo "signal-rounds ($kind): $((passed + failed)) cases run, $failed failed, ${#reports[@]} sanitizer reports"
# Each failed case from its start, with what it found.
awk '/^\[ RUN      \]/ { block = $0 "\n"; next }
     { block = block $0 "\n" }
     /^\[  FAILED  \] .* \([0-9]+ ms\)$/ { printf "%s\n", block }' "$output"
for report in "${reports[@]}"; do
  echo "--- $report"
  head -n 40 "$report"
done
echo "signal-rounds: the test output and the reports are in $logs"
((status == 0 && failed == 0 && ${#reports[@]} == 0))
