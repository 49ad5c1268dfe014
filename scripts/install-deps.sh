#!/usr/bin/env bash
# Installs what building and testing need: Debian packages (only those missing),
# the SQLite amalgamation with page encryption and the cloud test backend
# (parse-server from npm, pinned by its lockfile). Safe to run again.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

packages=(
  build-essential cmake ninja-build pkg-config ccache
  clang libclang-rt-14-dev clang-format
  juce-modules-source juce-tools
  libcurl4-openssl-dev libpng-dev libjpeg-dev zlib1g-dev libfreetype-dev libfontconfig-dev libasound2-dev
  libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev libxcomposite-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libexpat1-dev
  xvfb xauth xdotool imagemagick openbox wmctrl fonts-dejavu-core fonts-liberation2 librsvg2-bin
  postgresql-15 python3 curl
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# npm fetches the amalgamation; a machine may carry its own Node.js build with npm.
command -v npm >/dev/null 2>&1 || missing+=(npm)

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

"$here/fetch-sqlite.sh"

# The cloud test backend: skipped when node_modules already holds the pinned version.
backend="$here/../tests/cloud/server"
pinned="$(node -p "require('$backend/package-lock.json').packages['node_modules/parse-server'].version")"
installed="$(node -p "try { require('$backend/node_modules/parse-server/package.json').version } catch (e) { '' }")"
if [ "$pinned" != "$installed" ]; then
  echo "Installing parse-server $pinned for the cloud tests"
  (cd "$backend" && npm ci --no-audit --no-fund --loglevel=error)
fi
