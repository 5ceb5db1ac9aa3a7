#!/usr/bin/env python3
"""Fails when a source or test file includes a header of a folder to its right, or a header of a
room (subfolder) that the room rules keep apart from its own.

    check_layers.py ROOT [--rooms RULES] LAYER...

ROOT is the repository; each LAYER names a folder of src/ and tests/, from left to right, folders
of one rank joined by commas ("render,midi"). A file of src/<folder>/ or tests/<folder>/ (or of
one of their rooms) may include headers of its own folder and of the folders to its left only.
tests/support/ holds helpers that every test folder may include; it may include the leftmost
folder only.

RULES is a file of room rules for src/ (tests may drive several rooms), one a line, "#" comments:
    apart FOLDER ROOM ROOM...     none of these rooms of src/FOLDER includes a header of another
    uses FOLDER/ROOM [ROOM...]    the room includes, of its own folder, only its own headers and
                                  those of the rooms named ("." is the folder's top)
Every offending include is printed as "path:line: ..." and the exit code is 1.
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp"}
# Test helpers shared by every test folder.
SHARED_TEST_FOLDERS = ("support",)


def ranks_of(layers):
    """The rank of every folder: its position from the left."""
    ranks = {}
    for rank, group in enumerate(layers):
        for folder in group.split(","):
            ranks[folder.strip()] = rank
    for folder in SHARED_TEST_FOLDERS:
        ranks.setdefault(folder, 0)
    return ranks


def may_use(folder, target, ranks):
    if target == folder or target in SHARED_TEST_FOLDERS:
        return True
    if folder in SHARED_TEST_FOLDERS:
        return ranks[target] == 0
    return ranks[target] < ranks[folder]


def folder_of(path, root, ranks):
    """The layer folder that a file of src/ or tests/ belongs to, or None."""
    try:
        parts = path.resolve().relative_to(root.resolve()).parts
    except ValueError:
        return None
    if len(parts) >= 3 and parts[0] in ("src", "tests") and parts[1] in ranks:
        return parts[1]
    return None


def included_folder(include, including_file, root, ranks):
    """The layer folder of an included header: its first path component, or the folder the path
    leads to from the including file."""
    first = include.split("/", 1)[0]
    if "/" in include and first in ranks:
        return first
    return folder_of(including_file.parent / include, root, ranks)


def read_room_rules(path):
    """The rules of a rules file as (kind, folder, rooms, allowed): kind "apart" with the rooms kept
    apart, or kind "uses" with the one room and the rooms it may use."""
    rules = []
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), start=1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        if words[0] == "apart" and len(words) >= 4:
            rules.append(("apart", words[1], set(words[2:]), set()))
        elif words[0] == "uses" and len(words) >= 2 and words[1].count("/") == 1:
            folder, room = words[1].split("/")
            rules.append(("uses", folder, {room}, set(words[2:]) | {room}))
        else:
            raise ValueError(f"{path}:{number}: not a room rule: {line.strip()}")
    return rules


def room_of(path, root):
    """The room of a file of src/<folder>/: its subfolder, or "." for the folder's top."""
    parts = path.resolve().relative_to(root.resolve()).parts
    return parts[2] if len(parts) >= 4 else "."


def included_path(include, including_file, root, folder):
    """Where an include of a header of the including file's own folder leads."""
    if include.split("/", 1)[0] == folder:
        return root / "src" / include
    return including_file.parent / include


def room_violation(rules, folder, room, target_room):
    """The rule that forbids a file of src/<folder>/<room>/ to include a header of <target_room>."""
    if target_room == room:
        return None
    for kind, rule_folder, rooms, allowed in rules:
        if rule_folder != folder:
            continue
        if kind == "apart" and room in rooms and target_room in rooms:
            return f"rooms {', '.join(sorted(rooms))} of {folder} stay apart"
        if kind == "uses" and room in rooms and target_room not in allowed:
            others = sorted(allowed - rooms)
            return f"{folder}/{room} uses only {', '.join(others) if others else 'its own headers'}"
    return None


def violations(root, layers, room_rules=()):
    root = Path(root)
    ranks = ranks_of(layers)
    order = " <- ".join(", ".join(group.split(",")) for group in layers)
    found = []
    for top in ("src", "tests"):
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            folder = folder_of(path, root, ranks)
            if folder is None:
                continue
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = included_folder(match.group(1), path, root, ranks)
                if target is None:
                    continue
                if target == folder and top == "src" and room_rules:
                    target_path = included_path(match.group(1), path, root, folder)
                    room, target_room = room_of(path, root), room_of(target_path, root)
                    rule = room_violation(room_rules, folder, room, target_room)
                    if rule:
                        found.append(f"{path.relative_to(root)}:{number}: {line.strip()}: {folder}/{room} may not use "
                                     f"{folder}/{target_room} ({rule})")
                    continue
                if may_use(folder, target, ranks):
                    continue
                found.append(f"{path.relative_to(root)}:{number}: {line.strip()}: {folder} may not use {target} "
                             f"(a folder uses only those to its left: {order})")
    return found


def main(argv):
    rules = ()
    if len(argv) >= 4 and argv[2] == "--rooms":
        rules = read_room_rules(argv[3])
        argv = argv[:2] + argv[4:]
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = violations(argv[1], argv[2:], rules)
    for message in found:
        print(message)
    if found:
        print(f"{len(found)} include(s) go the wrong way", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
