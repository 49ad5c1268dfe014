#!/usr/bin/env bash
# Fails when a lower layer depends on a higher one: a file under src/<lower>
# including a header of a higher subsystem, or a library of a lower folder
# linking a library of a higher one. The order is SONOCRAFT_SUBSYSTEMS in the
# top-level CMakeLists.txt, lowest layer first; a folder that is not listed
# belongs to the nearest listed folder above it.
# Usage: scripts/check-layers.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

exec python3 - <<'EOF'
import os
import re
import subprocess
import sys

with open("CMakeLists.txt", encoding="utf-8") as f:
    top = f.read()
listing = re.search(r"set\(SONOCRAFT_SUBSYSTEMS\s+(.*?)\)", top, re.S)
if listing is None:
    sys.exit("check-layers: no SONOCRAFT_SUBSYSTEMS list in CMakeLists.txt")
order = {name: rank for rank, name in enumerate(listing.group(1).split())}


def subsystem_of(path):
    """The listed subsystem a path under src/ belongs to, or None."""
    parts = os.path.dirname(path).split("/")
    while parts:
        folder = "/".join(parts)
        if folder in order:
            return folder
        parts.pop()
    return None


files = subprocess.run(
    ["git", "ls-files", "--cached", "--others", "--exclude-standard", "--", "src"],
    check=True, capture_output=True, text=True).stdout.split()

problems = []
include = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
for name in files:
    if not name.endswith((".h", ".cpp")) or not os.path.exists(name):
        continue
    own = subsystem_of(name[len("src/"):])
    if own is None:
        continue
    with open(name, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = include.match(line)
            if match is None or not os.path.exists(os.path.join("src", match.group(1))):
                continue
            other = subsystem_of(match.group(1))
            if other is not None and order[other] > order[own]:
                problems.append(f"{name}:{number}: {own} includes {match.group(1)} of the higher {other}")

# Libraries: the folder of the CMakeLists.txt that defines a target is its layer.
target_folder = {}
links = []
define = re.compile(r"\b(?:sonocraft_add_library|add_library)\(\s*(\w+)")
link = re.compile(r"\btarget_link_libraries\(\s*(\w+)([^)]*)\)", re.S)
for name in files:
    if os.path.basename(name) != "CMakeLists.txt" or not os.path.exists(name):
        continue
    folder = subsystem_of(name[len("src/"):])
    if folder is None:
        continue
    with open(name, encoding="utf-8") as f:
        text = re.sub(r"#[^\n]*", "", f.read())
    for target in define.findall(text):
        target_folder[target] = folder
    for target, linked in link.findall(text):
        links.append((name, target, linked.split()))

for name, target, linked in links:
    own = target_folder.get(target)
    if own is None:
        continue
    for other_target in linked:
        other = target_folder.get(other_target)
        if other is not None and order[other] > order[own]:
            problems.append(f"{name}: {target} ({own}) links {other_target} of the higher {other}")

for problem in problems:
    print(problem, file=sys.stderr)
if problems:
    sys.exit("check-layers: a lower layer depends on a higher one (order: SONOCRAFT_SUBSYSTEMS)")
EOF
