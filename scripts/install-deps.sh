#!/usr/bin/env bash
# Installs what building and testing need: Debian packages (only those missing,
# in the versions the system's package lists offer), the SQLite amalgamation
# with page encryption and the cloud test backend (parse-server from npm,
# pinned by its lockfile). Safe to run again.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
backend="$here/../tests/cloud/server"

packages=(
  build-essential cmake ninja-build pkg-config ccache
  clang clang-format
  juce-modules-source juce-tools
  libcurl4-openssl-dev libpng-dev libjpeg-dev zlib1g-dev libfreetype-dev libfontconfig-dev libasound2-dev
  libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev libxcomposite-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libexpat1-dev
  xvfb xauth xdotool x11-utils imagemagick openbox wmctrl fonts-dejavu-core fonts-liberation2 fonts-symbola librsvg2-bin
  postgresql python3 curl patch
)

sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
lists_updated=""

# Installs those of the given Debian packages that are not installed yet.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  if [ -z "$lists_updated" ]; then
    $sudo_cmd apt-get update -qq
    lists_updated=yes
  fi
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# npm fetches the amalgamation; a machine may carry its own Node.js build with npm.
command -v npm >/dev/null 2>&1 || packages+=(npm)
install_missing "${packages[@]}"

# The sanitizer and fuzzer runtimes of the clang the system installed.
install_missing "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"

# The cloud tests start the server from its version's own bin folder.
"$backend/postgres-bin.sh" >/dev/null

"$here/fetch-sqlite.sh"

# The cloud test backend and the Node.js runtime it runs on (Debian's is older
# than parse-server needs): skipped when node_modules already holds the pinned
# versions of both.
pinned="$(node -p "const p = require('$backend/package-lock.json').packages; p['node_modules/parse-server'].version + ' ' + p['node_modules/node'].version")"
installed="$(node -p "['parse-server', 'node'].map(name => { try { return require('$backend/node_modules/' + name + '/package.json').version } catch (e) { return '' } }).join(' ')")"
if [ "$pinned" != "$installed" ] || [ ! -x "$backend/node_modules/.bin/node" ]; then
  echo "Installing parse-server and Node.js ($pinned) for the cloud tests"
  (cd "$backend" && npm ci --no-audit --no-fund --loglevel=error)
fi
