#!/usr/bin/env python3
"""Fails when a page of the documentation names a path or a class that does not exist.

    check_doc_names.py ROOT PAGE...

Every name in backticks on a PAGE (a path relative to ROOT) is checked:
  - a path (it holds "/" or ends in a file suffix) must exist under ROOT or under ROOT/src;
  - a class name (`CVelmaroView`, `PageEngine`) must be defined (class, struct, enum, namespace or
    using) in src/, tests/ or tools/;
  - a constant (`ID_FILE_PRINT`) must occur in those sources;
  - a function (`RunPrintLoop()`) must be declared in a header of those sources, or defined there
    as a function-like macro;
  - a member (`CVelmaroView::OnKeyDown`) must be a defined class whose name is used with the member
    in the sources ("CVelmaroView::OnKeyDown") or whose header declares it.
A path with a placeholder ("src/<folder>/") is not checked, nor other code in backticks
(commands, options, values). Every missing name is printed as "page:line: ..." and the exit code
is 1.
"""

import re
import sys
from pathlib import Path

CODE = re.compile(r"`([^`\n]+)`")
PATH_SUFFIXES = (".h", ".cpp", ".md", ".txt", ".cmake", ".py", ".sh", ".ts", ".tsv")
CLASS = re.compile(r"^[A-Z][A-Za-z0-9_]*$")
MEMBER = re.compile(r"^([A-Z][A-Za-z0-9_]*)::(~?[A-Za-z_][A-Za-z0-9_]*)(\(\))?$")
FUNCTION = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*)\(\)$")
SOURCE_FOLDERS = ("src", "tests", "tools")


def sources(root):
    for folder in SOURCE_FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                yield path, path.read_text(encoding="utf-8", errors="replace")


class Sources:
    def __init__(self, root):
        self.files = list(sources(root))

    def defines(self, name):
        """The files (path and text) that define the name."""
        pattern = re.compile(r"\b(?:class|struct|enum(?:\s+class)?|namespace|using)\s+" + re.escape(name) + r"\b")
        return [(path, text) for path, text in self.files if pattern.search(text)]

    def declares(self, function):
        pattern = re.compile(r"\b" + re.escape(function) + r"\s*\(")
        macro = re.compile(r"^\s*#\s*define\s+" + re.escape(function) + r"\(", re.M)
        return any(pattern.search(text) if path.suffix == ".h" else macro.search(text) for path, text in self.files)

    def has_member(self, name, member):
        qualified = f"{name}::{member}"
        if any(qualified in text for _, text in self.files):
            return True
        word = re.compile(r"\b" + re.escape(member) + r"\s*\(")
        return any(word.search(text) for path, text in self.defines(name) if path.suffix == ".h")


CONSTANT = re.compile(r"^[A-Z][A-Z0-9]*_[A-Z0-9_]+$")


def is_path(code):
    return " " not in code and ("/" in code or code.endswith(PATH_SUFFIXES))


def is_pattern(code):
    """A path with a placeholder (src/<folder>/) or a bare suffix (.cpp) names no one file."""
    return "<" in code or code.startswith(".")


def missing_names(root, page):
    root = Path(root)
    known = Sources(root)
    found = []
    lines = (root / page).read_text(encoding="utf-8").splitlines()
    for number, line in enumerate(lines, start=1):
        for code in CODE.findall(line):
            code = code.strip()
            if is_pattern(code):
                continue
            if is_path(code):
                path = code.rstrip("/")
                if not ((root / path).exists() or (root / "src" / path).exists()):
                    found.append(f"{page}:{number}: no such path: {code}")
            elif MEMBER.match(code):
                name, member = MEMBER.match(code).group(1, 2)
                if not known.defines(name):
                    found.append(f"{page}:{number}: no such class: {name}")
                elif not known.has_member(name, member):
                    found.append(f"{page}:{number}: {name} has no member {member}")
            elif CONSTANT.match(code):
                if not any(re.search(r"\b" + code + r"\b", text) for _, text in known.files):
                    found.append(f"{page}:{number}: no such constant: {code}")
            elif FUNCTION.match(code):
                if not known.declares(FUNCTION.match(code).group(1)):
                    found.append(f"{page}:{number}: no such function: {code}")
            elif CLASS.match(code) and not known.defines(code):
                found.append(f"{page}:{number}: no such class: {code}")
    return found


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = [message for page in argv[2:] for message in missing_names(argv[1], page)]
    for message in found:
        print(message)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
