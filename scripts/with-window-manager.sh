#!/usr/bin/env bash
# Runs a command on the display as on a desktop, with a window manager
# already running, when SONOCRAFT_TEST_WINDOW_MANAGER names one (openbox);
# without it the command runs on the display as it is. The window test
# programs run through it under xvfb-run, so both ways are one variable apart:
#   SONOCRAFT_TEST_WINDOW_MANAGER=openbox ctest -R 'window'
# Usage: scripts/with-window-manager.sh command [arguments...]
set -uo pipefail
manager="${SONOCRAFT_TEST_WINDOW_MANAGER:-}"
if [ -z "$manager" ]; then
  exec "$@"
fi
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
# Up once it tells clients its name; at most 20 s. A manager that ends at
# once could not yet open the display (xvfb-run may hand over a server that
# does not take connections yet, most often with many displays starting at
# once): it is started again.
up=0
pid=
for _ in $(seq 400); do
  if [ -z "$pid" ] || ! kill -0 "$pid" 2>/dev/null; then
    "$manager" >"$log" 2>&1 &
    pid=$!
  fi
  if wmctrl -m >/dev/null 2>&1; then
    up=1
    break
  fi
  sleep 0.05
done
if [ "$up" = 0 ]; then
  echo "$manager did not start on $DISPLAY:" >&2
  cat "$log" >&2
  kill "$pid" 2>/dev/null
  exit 1
fi
"$@"
status=$?
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit "$status"
