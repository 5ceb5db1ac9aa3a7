#!/usr/bin/env python3
"""Fails when a source or test file includes a header of a folder to its right.

    check_layers.py ROOT LAYER...

ROOT is the repository; each LAYER names a folder of src/ and tests/, from left to right, folders
of one rank joined by commas ("render,midi"). A file of src/<folder>/ or tests/<folder>/ may
include headers of its own folder and of the folders to its left only. tests/support/ holds helpers
that every test folder may include; it may include the leftmost folder only. Every offending
include is printed as "path:line: ..." and the exit code is 1.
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


def violations(root, layers):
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
                if target is None or may_use(folder, target, ranks):
                    continue
                found.append(f"{path.relative_to(root)}:{number}: {line.strip()}: {folder} may not use {target} "
                             f"(a folder uses only those to its left: {order})")
    return found


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = violations(argv[1], argv[2:])
    for message in found:
        print(message)
    if found:
        print(f"{len(found)} include(s) go the wrong way", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
