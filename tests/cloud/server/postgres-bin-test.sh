#!/usr/bin/env bash
# Checks which bin folder postgres-bin.sh picks from trees of installed
# PostgreSQL versions: the newest one that holds a server.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Each case: the versions installed (a "-client" suffix: psql only, no
# server), then the version expected, or "none" when it must fail.
cases=(
  "15|15"
  "15 17|17"
  "9.6 15|15"
  "15 17-client|15"
  "16-client|none"
  "|none"
)

failures=0
n=0
for entry in "${cases[@]}"; do
  installed="${entry%|*}"
  expected="${entry#*|}"
  root="$work/case$((++n))"
  mkdir -p "$root"
  for version in $installed; do
    bin="$root/${version%-client}/bin"
    mkdir -p "$bin"
    tools=(psql)
    [ "${version%-client}" != "$version" ] || tools+=(initdb pg_ctl)
    for tool in "${tools[@]}"; do
      printf '#!/bin/sh\n' >"$bin/$tool"
      chmod +x "$bin/$tool"
    done
  done

  if got="$("$here/postgres-bin.sh" "$root" 2>/dev/null)"; then
    got="${got#"$root/"}"
    got="${got%/bin}"
  else
    got=none
  fi
  if [ "$got" != "$expected" ]; then
    echo "installed [$installed]: expected $expected, got $got" >&2
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ] && echo "postgres-bin: ${#cases[@]} cases passed"
exit $((failures > 0))
