#!/usr/bin/env bash
# Prints the bin folder of the newest PostgreSQL server installed, so the
# scripts work with whichever major version the system's packages brought.
# A folder counts only with a server in it: a client package alone brings a
# bin folder with psql but no initdb. Fails when there is none.
#
#   postgres-bin.sh [ROOT]    ROOT holds one folder per major version
#                             (default /usr/lib/postgresql)
set -euo pipefail
root="${1:-/usr/lib/postgresql}"

found=""
while IFS= read -r dir; do
  if [ -x "$dir/initdb" ] && [ -x "$dir/pg_ctl" ]; then
    found="$dir"
  fi
done < <(find "$root" -mindepth 2 -maxdepth 2 -type d -name bin 2>/dev/null | sort -V)

if [ -z "$found" ]; then
  echo "no PostgreSQL server under $root; run scripts/install-deps.sh" >&2
  exit 1
fi
echo "$found"
