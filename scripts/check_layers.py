#!/usr/bin/env python3
"""Checks the layering of src/ (README, Layout): a file includes only headers of its own folder
and of the folders below it, game code includes no SDL, GL, Bullet, Recast or Detour header,
and platform/ includes no game code. Prints every include that breaks the rule and exits 1
when there is one.

The sideways includes that were there before this check are listed in layering-known.txt
beside it ("file -> header", one a line); they are reported but do not fail, so the list can
only shrink. An upward include always fails.

    scripts/check_layers.py [SRC_DIR]       # SRC_DIR defaults to the src/ beside this script
    scripts/check_layers.py --list [SRC]    # also count the include arrows between folders
"""
import collections
import pathlib
import re
import sys

# Lowest first; folders of one rank may not include each other.
RANKS = {
    "platform": 0,
    "core": 1,
    "services": 2,
    "player": 3, "npc": 3, "vehicles": 3, "modes": 3,
    "mission": 4, "hud": 4, "frontend": 4,
    "scenes": 5,
    "app": 6,
}
# Headers of the libraries only platform/ wraps.
LIBRARY_HEADER = re.compile(
    r"^(SDL|GL/|GLES|glad|KHR/|bt[A-Z]|Bullet|BulletCollision|BulletDynamics|LinearMath|"
    r"Recast|Detour|DetourCrowd|DetourNavMesh)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(path, src):
    return path.relative_to(src).parts[0]


def read_known(path):
    if not path.is_file():
        return set()
    lines = (line.split("#")[0].strip() for line in path.read_text().splitlines())
    return {line for line in lines if line}


def check(src, known):
    faults = []
    tolerated = []
    arrows = collections.Counter()
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".hpp", ".cpp", ".c", ".inl") or not path.is_file():
            continue
        here = folder_of(path, src)
        if here not in RANKS:
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            bracket, name = m.groups()
            where = f"{path.relative_to(src.parent)}:{number}"
            if bracket == "<":
                if here != "platform" and LIBRARY_HEADER.match(name):
                    faults.append(f"{where}: game code includes the library header <{name}>")
                continue
            target = name.split("/")[0]
            if target not in RANKS or target == here:
                continue
            arrows[(here, target)] += 1
            if RANKS[target] > RANKS[here]:
                faults.append(f"{where}: {here}/ includes {name} from above it")
            elif RANKS[target] == RANKS[here]:
                arrow = f"{path.relative_to(src.parent)} -> {name}"
                (tolerated if arrow in known else faults).append(f"{where}: {here}/ includes {name} from beside it")
                known.discard(arrow)
    return faults, tolerated, arrows


def main(argv):
    listing = "--list" in argv
    args = [a for a in argv if a != "--list"]
    src = pathlib.Path(args[0]) if args else pathlib.Path(__file__).resolve().parent.parent / "src"
    if not src.is_dir():
        print(f"check_layers: no folder {src}", file=sys.stderr)
        return 2
    known = read_known(pathlib.Path(__file__).resolve().parent / "layering-known.txt")
    faults, tolerated, arrows = check(src.resolve(), known)
    if listing:
        for (a, b), n in sorted(arrows.items()):
            print(f"{a} -> {b}: {n}")
    for line in tolerated:
        print(f"{line} (known, still to remove)")
    for arrow in sorted(known):
        print(f"layering-known.txt: {arrow} is gone; drop the line")
    for fault in faults:
        print(fault)
    print(f"check_layers: {len(faults)} include(s) break the layering, {len(tolerated)} known sideways")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
