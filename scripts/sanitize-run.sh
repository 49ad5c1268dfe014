#!/usr/bin/env bash
# Builds the SonoCraft executable alone with AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer, then starts it under Xvfb on an empty data folder against the
# simulated pedals and ends it three ways: SIGTERM, SIGINT and the window's close button.
# Each run must end within 2 s with status 0 and without a sanitizer report.
# Not part of CI (the sanitizer build takes long); run it by hand:
#   scripts/sanitize-run.sh [build folder]        (default: build-asan)
# Inside Xvfb already (DISPLAY set and SANITIZE_RUN_INSIDE=1) it only runs the checks.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-asan}"
build="$(realpath -m "$build")"
app="$build/src/app/main/SonoCraft"

if [[ "${SANITIZE_RUN_INSIDE:-}" != 1 ]]; then
  "$root/scripts/sanitizer-build.sh" address "$build" SonoCraft
  SANITIZE_RUN_INSIDE=1 exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$build"
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1"
# Known reports inside JUCE are named in the suppressions file; any other report still fails the run.
export UBSAN_OPTIONS="print_stacktrace=1:suppressions=$root/scripts/ubsan-juce.supp"
logs="$(mktemp -d)"
failures=0

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
for _ in $(seq 100); do wmctrl -m 2>/dev/null | grep -q Openbox && break; sleep 0.05; done

# Settings that only turn usage analytics on (towards a port nobody listens on), so
# the run's events stay in the queue file at shutdown and tell whether the pedal connected.
# The settings file is the toolkit's compressed property list.
seed_settings() {
  python3 - "$1/SonoCraft/SonoCraft.Properties" <<'PY'
import struct, sys, zlib
pairs = [("analyticsEnabled", "1"), ("analyticsEndpoint", "http://127.0.0.1:9/collect")]
body = struct.pack("<i", len(pairs)) + b"".join(k.encode() + b"\0" + v.encode() + b"\0" for k, v in pairs)
open(sys.argv[1], "wb").write(b"CPRP" + zlib.compress(body))
PY
}

# The id of a visible SonoCraft window, empty after 60 s without one. Polls rather
# than `search --sync`, which gives up with BadWindow when a window it is looking
# at goes away meanwhile (the window can be re-created after it first shows).
find_window() {
  local found=""
  for _ in $(seq 300); do
    found="$(xdotool search --onlyvisible --name '^SonoCraft$' 2>/dev/null | head -n 1 || true)"
    [[ -z "$found" ]] || break
    sleep 0.2
  done
  echo "$found"
}

# run <pedal> <how to end: TERM, INT or close> [threads]
# With "threads" the run goes under strace instead (LeakSanitizer cannot run under
# ptrace) and fails when a thread is still running when the process ends.
run() {
  local pedal="$1" ending="$2" name="$1-$2${3:+-$3}"
  local data="$logs/$name-data" log="$logs/$name.log" trace="$logs/$name.strace"
  mkdir -p "$data/SonoCraft"
  seed_settings "$data"
  local pid
  if [[ "${3:-}" == threads ]]; then
    ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" SONOCRAFT_DATA_DIR="$data" \
      strace -f -e trace=exit,exit_group -o "$trace" "$app" --simulated-pedal "$pedal" >"$log" 2>&1 &
    local tracer=$!
    for _ in $(seq 100); do pid="$(pgrep -P "$tracer" || true)"; [[ -n "$pid" ]] && break; sleep 0.05; done
  else
    SONOCRAFT_DATA_DIR="$data" "$app" --simulated-pedal "$pedal" >"$log" 2>&1 &
    pid=$!
  fi
  local window
  window="$(find_window)"
  # Discovery and the pedal's initial requests need a moment once the window is up.
  sleep 4
  # Without a window id import would wait for a click.
  [[ -z "$window" ]] || timeout 20 import -window "$window" "$logs/$name.png" 2>/dev/null || true
  local threads
  threads="$(ls "/proc/$pid/task" 2>/dev/null | wc -l)"
  # The window can be re-created after it first shows: close the one there now.
  [[ -z "$window" ]] || window="$(xdotool search --onlyvisible --name '^SonoCraft$' 2>/dev/null | tail -n 1 || true)"
  case "$ending" in
    TERM | INT) kill "-$ending" "$pid" 2>/dev/null || true ;;
    close) [[ -z "$window" ]] || wmctrl -i -c "$window" ;;
  esac
  local waited=0
  while kill -0 "$pid" 2>/dev/null && ((waited < 20)); do sleep 0.1; waited=$((waited + 1)); done
  local status=0 verdict=""
  if kill -0 "$pid" 2>/dev/null; then
    verdict="$verdict, still running after 2 s"
    # Give a slow leak check a chance to report before the process is killed.
    sleep 10
    kill -KILL "$pid" 2>/dev/null || true
  fi
  if [[ "${3:-}" == threads ]]; then
    wait "$tracer" || status=$?
    # A thread that ended by itself called exit() before the process's exit_group; one
    # that did not only shows "+++ exited" after it (child processes end earlier).
    local left
    left="$(awk -v main="$pid" '$1 == main && /exit_group\(/ { ending = 1 }
      $1 != main && /exit(_group)?\(/ { ended[$1] = 1 }
      ending && $1 != main && /\+\+\+ exited/ && !ended[$1] { n++ } END { print n + 0 }' "$trace")"
    ((left == 0)) || verdict="$verdict, $left threads still running at the end"
  else
    wait "$pid" || status=$?
  fi
  ((status == 0)) || verdict="$verdict, status $status"
  [[ -n "$window" ]] || verdict="$verdict, no window"
  [[ -f "$data/SonoCraft/databaseV1.sqlite3" ]] || verdict="$verdict, no library"
  local events="$data/SonoCraft/analytics_events.xml"
  grep -q "midi connected" "$events" 2>/dev/null || verdict="$verdict, not connected"
  grep -q "shutdown" "$events" 2>/dev/null || verdict="$verdict, no shutdown event"
  if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|WARNING: .*Sanitizer' "$log"; then
    verdict="$verdict, sanitizer report"
  fi
  echo "sanitize: $name: $threads threads while running, ended within $((waited * 100)) ms: ${verdict:-ok}"
  if [[ -n "$verdict" ]]; then
    failures=$((failures + 1))
    cat "$log"
  fi
}

run pedalboard TERM
run pedalboard INT
run pedalboard close
run legacy TERM
run legacy close
if command -v strace >/dev/null; then
  run pedalboard TERM threads
  run legacy close threads
else
  echo "sanitize: no strace here, the check for threads left running is skipped"
fi

echo "sanitize: logs and screenshots in $logs"
exit $((failures > 0))
