#!/usr/bin/env bash
# Fails when a C++ source file of the tree differs from the style in .clang-format.
# Usage: scripts/check-format.sh          (check)
#        scripts/check-format.sh --fix    (format in place)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
[ "${#files[@]}" -eq 0 ] && exit 0
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
elif ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "Some files are not formatted: run scripts/check-format.sh --fix" >&2
  exit 1
fi
