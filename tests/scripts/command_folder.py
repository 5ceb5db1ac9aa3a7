"""A PATH of a test's own, so that a script can be tried in the states of other machines without
changing this machine's packages: the machine's commands less those the test hides, and stand-ins
that the test writes."""

import os
import stat
from pathlib import Path


def write_program(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.is_symlink():
        path.unlink()
    path.write_text(text)
    path.chmod(path.stat().st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


def logging_stand_in(name, body=""):
    """A stand-in that writes its name and arguments as one line to $HOME/commands, then runs body."""
    return f'#!/bin/sh\nprintf "%s\\n" "{name} $*" >> "$HOME/commands"\n{body}\n'


def command_folder(folder, hidden=(), stand_ins=None):
    """Fills folder with links to every command of this process's PATH except the hidden ones, and
    with the stand-ins (name: script text) in place of any of the same name; returns it as a PATH."""
    folder.mkdir(parents=True, exist_ok=True)
    for directory in os.environ.get("PATH", os.defpath).split(os.pathsep):
        if not os.path.isdir(directory):
            continue
        for name in sorted(os.listdir(directory)):
            source = Path(directory) / name
            target = folder / name
            if name in hidden or target.exists() or target.is_symlink():
                continue
            if source.is_file() and os.access(source, os.X_OK):
                target.symlink_to(source)
    for name, text in (stand_ins or {}).items():
        write_program(folder / name, text)
    return str(folder)


# The package tools as on a machine where every package is installed but those named in
# $MISSING_PACKAGES: dpkg-query says so, apt-get only notes its calls.
PACKAGE_TOOL_STAND_INS = {
    "dpkg-query": logging_stand_in("dpkg-query", r'''
for package in "$@"; do
    case "$package" in -*) continue ;; esac
    case " $MISSING_PACKAGES " in *" $package "*) continue ;; esac
    echo "$package install ok installed"
done'''),
    "apt-get": logging_stand_in("apt-get"),
}
