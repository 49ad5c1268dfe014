#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" --parallel "$(nproc)"

app="$build/src/app/SonoCraft"
if [ ! -x "$app" ]; then
  echo "The libraries are built; the SonoCraft application window is not part of this build yet."
  exit 0
fi
exec "$app"
