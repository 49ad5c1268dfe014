#!/usr/bin/env bash
# Runs the window test's first-start signal cases (SIGHUP, SIGTERM and SIGINT at 50, 300
# and 1000 ms into a first start) round after round against the application and the
# window test program built with a sanitizer (scripts/sanitizer-build.sh), to find a
# memory fault or a data race between a start and the shutdown a signal begins. A case
# fails as in the window test (an end other than in order with status 0, a library left
# in use or damaged); the run fails on a failed case or on any sanitizer report, of the
# test program or of the application. Reports stay in the logs folder it names at its end.
# Not part of CI; run it by hand, on a loaded machine for the check to mean something:
#   taskset -c 4-7 stress-ng --cpu 8 &
#   taskset -c 4-7 scripts/signal-sanitize.sh address 34
# Usage: scripts/signal-sanitize.sh address|thread [rounds] [build folder]
#   rounds: 1 unless given (a round is nine cases); build folder: build-asan or build-tsan.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kind="${1:-}"
rounds="${2:-1}"
case "$kind" in
  address) build="${3:-$root/build-asan}" ;;
  thread) build="${3:-$root/build-tsan}" ;;
  *)
    echo "usage: $0 address|thread [rounds] [build folder]" >&2
    exit 2
    ;;
esac
build="$(realpath -m "$build")"
"$root/scripts/sanitizer-build.sh" "$kind" "$build" SonoCraft app_window_tests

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
echo "signal-sanitize ($kind): $((passed + failed)) cases run, $failed failed, ${#reports[@]} sanitizer reports"
grep -E '^\[  FAILED  \] .* \([0-9]+ ms\)$' "$output" || true
for report in "${reports[@]}"; do
  echo "--- $report"
  head -n 40 "$report"
done
echo "signal-sanitize: the test output and the reports are in $logs"
((status == 0 && failed == 0 && ${#reports[@]} == 0))
