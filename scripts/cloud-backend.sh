#!/usr/bin/env bash
# Starts the cloud backend (parse-server on a throw-away PostgreSQL cluster) on
# 127.0.0.1 for trying the cloud account by hand, and stops it on Ctrl-C.
# Everything it stores is gone when it stops.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder="$(mktemp -u -d "${TMPDIR:-/tmp}/sonocraft-cloud-XXXXXX")"

"$root/scripts/install-deps.sh" >/dev/null
trap '"$root/tests/cloud/server/backend.sh" stop "$folder"' EXIT
"$root/tests/cloud/server/backend.sh" start "$folder"
echo "Cloud backend running at $(cat "$folder/server-url") (application id ${SONOCRAFT_CLOUD_APP_ID:-C0B5A1F9E7D28})."
echo "Press Ctrl-C to stop it."
while kill -0 "$(cat "$folder/parse.pid")" 2>/dev/null; do sleep 1; done
echo "parse-server has stopped."
