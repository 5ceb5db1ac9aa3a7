#!/usr/bin/env python3
"""scripts/install-desktop.sh, run into a scratch home: the desktop entry's Exec line as the
openers read it, and the default application set only where the user has none.

    test_install_desktop.py ROOT
"""

import os
import stat
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TYPES = ["application/x-velmaro-document", "application/x-velmaro-document-v2", "application/x-velmaro-template"]

# How Debian 12's xdg-open launches a desktop entry when no desktop environment is known: the
# Exec value's first word (split by `read`) is found with `which`, the rest is split by the shell
# and %f, %F, %u or %U becomes the file.
XDG_OPEN_GENERIC = r'''
get_key() {
    local file="${1}" key="${2}" desktop_entry=""
    IFS_="${IFS}"
    IFS=""
    while read line; do
        case "$line" in
            "[Desktop Entry]") desktop_entry="y" ;;
            "["*) desktop_entry="" ;;
            "${key}="*) [ -n "${desktop_entry}" ] && echo "${line}" | cut -d= -f 2- ;;
        esac
    done < "${file}"
    IFS="${IFS_}"
}
first_word() { read first rest; echo "$first"; }
last_word() { read first rest; echo "$rest"; }
file="$1"
target="$2"
command="$(get_key "${file}" "Exec" | first_word)"
command_exec=`which $command 2>/dev/null`
set -- $(get_key "${file}" "Exec" | last_word)
args=$#
replaced=0
while [ $args -gt 0 ]; do
    case $1 in
        %[fFuU]) replaced=1; arg="$target"; shift; set -- "$@" "$arg" ;;
        *) arg="$1"; shift; set -- "$@" "$arg" ;;
    esac
    args=$(( $args - 1 ))
done
[ $replaced -eq 1 ] || set -- "$@" "$target"
"$command_exec" "$@"
'''

# A stand-in for xdg-mime that keeps the defaults in a file of "TYPE=APP" lines.
FAKE_XDG_MIME = r'''#!/bin/sh
store="$XDG_CONFIG_HOME/defaults"
touch "$store"
case "$1" in
    query) grep "^$3=" "$store" | cut -d= -f 2- ;;
    default) app="$2"; shift 2
             for type in "$@"; do grep -v "^$type=" "$store" > "$store.new"; echo "$type=$app" >> "$store.new"
                                   mv "$store.new" "$store"; echo "$type" >> "$XDG_CONFIG_HOME/set"; done ;;
esac
'''


def exec_arguments(value):
    """The arguments of an Exec value as the desktop entry format defines them: the value's
    escapes undone, then words split at blanks, a quoted word taken whole with its \\", \\`, \\$
    and \\\\ undone, and %% made %."""
    text = value.replace("\\s", " ").replace("\\\\", "\x00").replace("\x00", "\\")
    words, word, quoted, i, started = [], "", False, 0, False
    while i < len(text):
        c = text[i]
        if quoted:
            if c == "\\" and i + 1 < len(text) and text[i + 1] in '"`$\\':
                word += text[i + 1]
                i += 1
            elif c == '"':
                quoted = False
            else:
                word += c
        elif c == '"':
            quoted = started = True
        elif c == " ":
            if started:
                words.append(word)
            word, started = "", False
        else:
            word += c
            started = True
        i += 1
    if started:
        words.append(word)
    return [w.replace("%%", "%") for w in words]


def write_program(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
    path.chmod(path.stat().st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


class InstallDesktopTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.home = Path(folder.name)
        self.data = self.home / "data"
        self.config = self.home / "config"
        self.config.mkdir()
        self.bin = self.home / "bin"
        write_program(self.bin / "xdg-mime", FAKE_XDG_MIME)
        # The databases of the types are not looked at here, and building them is slow.
        for database in ("update-mime-database", "update-desktop-database"):
            write_program(self.bin / database, "#!/bin/sh\n")
        self.env = dict(os.environ, XDG_DATA_HOME=str(self.data), XDG_CONFIG_HOME=str(self.config),
                        HOME=str(self.home), PATH=f"{self.bin}:{os.environ.get('PATH', '/usr/bin:/bin')}")

    def install(self, folder="build"):
        """Installs the entry for a stand-in program that writes down the program that ran (links
        followed) and the arguments it got."""
        program = self.home / folder / "velmaro"
        write_program(program, '#!/bin/sh\n{ readlink -f "$0"; for a in "$@"; do echo "$a"; done; } > "$HOME/ran"\n')
        subprocess.run([str(ROOT / "scripts/install-desktop.sh"), str(program)], env=self.env, check=True)
        return program

    def entry(self):
        return self.data / "applications/velmaro.desktop"

    def exec_value(self):
        lines = self.entry().read_text().splitlines()
        return next(line for line in lines if line.startswith("Exec=")).split("=", 1)[1]

    def open_generic(self, document):
        """The program that ran and its arguments when the generic xdg-open opened the document."""
        ran = self.home / "ran"
        if ran.exists():
            ran.unlink()
        subprocess.run(["sh", "-c", XDG_OPEN_GENERIC, "xdg-open", str(self.entry()), str(document)],
                       env=self.env, capture_output=True)
        return ran.read_text().splitlines() if ran.exists() else []

    def test_every_opener_starts_the_program_with_the_document(self):
        document = self.home / "Lute Book.qv3"
        document.write_text("")
        cases = [
            # the program's folder, the user's data folder, whether the entry quotes its path
            ("build", "data", False),
            ("my builds/release", "data", False),
            ("odd 'name' \"$HOME\" `x` \\ (1) & b; c", "data", False),
            ("100%", "data", False),
            ("my builds/release", "my data", True),
        ]
        for folder, data, quoted in cases:
            with self.subTest(folder=folder, data=data):
                self.data = self.home / data
                self.env["XDG_DATA_HOME"] = str(self.data)
                program = self.install(folder)
                value = self.exec_value()
                self.assertEqual(value.startswith('"'), quoted, value)
                # As the desktops and gio open read the entry.
                arguments = exec_arguments(value)
                self.assertEqual(arguments[1:], ["%F"], value)
                self.assertEqual(Path(arguments[0]).resolve(), program.resolve(), value)
                # As the generic xdg-open reads it, where it can: a path without quotes.
                if not quoted:
                    self.assertEqual(self.open_generic(document), [str(program.resolve()), str(document)], value)

    def test_the_default_application_is_set_only_where_there_is_none(self):
        (self.config / "defaults").write_text(f"{TYPES[1]}=other-editor.desktop\n")
        self.install()
        self.assertEqual((self.config / "set").read_text().split(), [TYPES[0], TYPES[2]])
        defaults = (self.config / "defaults").read_text()
        self.assertIn(f"{TYPES[1]}=other-editor.desktop", defaults, "the user's choice stays")

        # Installed again (every start of scripts/run.sh), with the user's choice made meanwhile.
        (self.config / "set").unlink()
        (self.config / "defaults").write_text(defaults.replace(f"{TYPES[0]}=velmaro.desktop", f"{TYPES[0]}=mine.desktop"))
        self.install()
        self.assertFalse((self.config / "set").exists(), "no default is set again")


if __name__ == "__main__":
    if len(sys.argv) > 1:
        ROOT = Path(sys.argv.pop(1)).resolve()
    unittest.main()
