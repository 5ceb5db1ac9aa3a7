#!/usr/bin/env python3
"""scripts/install-desktop.sh, run into a scratch home with a PATH of its own: the desktop entry's
Exec line as the openers read it, the default application set only where the user has none, what
the script tells when a helper's package is missing (a bare Debian 12, or xdg-utils without its
recommended packages), an installation left alone when nothing changed, and, where this machine
has them, the real xdg-open and gio open starting the program with each kind of document.

    test_install_desktop.py ROOT
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from command_folder import command_folder, logging_stand_in, write_program

ROOT = Path(__file__).resolve().parents[2]
TYPES = ["application/x-velmaro-document", "application/x-velmaro-document-v2", "application/x-velmaro-template"]
# The helpers the script registers the documents with, by the package that brings them; hidden from
# the script unless a test provides them.
HELPERS = {
    "xdg-utils": "xdg-mime",
    "libfile-mimeinfo-perl": "mimetype",
    "shared-mime-info": "update-mime-database",
    "desktop-file-utils": "update-desktop-database",
}
HIDDEN = set(HELPERS.values()) | {"xdg-open", "mimeopen", "gio"}
# What xdg-open and gio open need of this machine for the real test.
OPENERS = ["xdg-open", "xdg-mime", "mimetype", "gio", "update-mime-database"]
# The variables by which xdg-open would take a desktop for there.
DESKTOP_VARIABLES = ["XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                     "MATE_DESKTOP_SESSION_ID", "LXQT_SESSION_CONFIG", "BROWSER", "WAYLAND_DISPLAY"]
LAUNCH_SECONDS = 30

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
FAKE_XDG_MIME = r'''store="$XDG_CONFIG_HOME/defaults"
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


def stand_ins(missing=()):
    """Stand-ins for the helpers of the packages that are not missing, each noting its call."""
    bodies = {"xdg-mime": FAKE_XDG_MIME, "mimetype": 'echo "mimetype 0.33"'}
    return {helper: logging_stand_in(helper, bodies.get(helper, ""))
            for package, helper in HELPERS.items() if package not in missing}


class InstallDesktopTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.top = Path(folder.name)
        self.fresh_home("home")

    def fresh_home(self, name, missing=(), real=False, hidden=()):
        """A scratch home; the helpers stand in (the packages `missing` left out) unless `real`, where
        this machine's own serve, less the `hidden` commands."""
        self.home = self.top / name
        self.data = self.home / "data"
        self.config = self.home / "config"
        self.config.mkdir(parents=True)
        path = command_folder(self.home / "bin", hidden=set(hidden) if real else HIDDEN,
                              stand_ins=None if real else stand_ins(missing))
        self.env = {key: value for key, value in os.environ.items() if key not in DESKTOP_VARIABLES}
        self.env.update(XDG_DATA_HOME=str(self.data), XDG_CONFIG_HOME=str(self.config), HOME=str(self.home), PATH=path)

    def install(self, folder="build"):
        """Installs the entry for a stand-in program that writes down the program that ran (links
        followed) and the arguments it got; what the script said on standard error."""
        program = self.home / folder / "velmaro"
        write_program(program, '#!/bin/sh\n{ readlink -f "$0"; for a in "$@"; do echo "$a"; done; } > "$HOME/ran"\n')
        result = subprocess.run([str(ROOT / "scripts/install-desktop.sh"), str(program)], env=self.env,
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.program = program
        return result.stderr

    def entry(self):
        return self.data / "applications/velmaro.desktop"

    def exec_value(self):
        lines = self.entry().read_text().splitlines()
        return next(line for line in lines if line.startswith("Exec=")).split("=", 1)[1]

    def commands(self):
        """The helpers' calls since the last look."""
        log = self.home / "commands"
        calls = log.read_text().splitlines() if log.exists() else []
        log.unlink(missing_ok=True)
        return calls

    def ran(self, timeout=0):
        """The program that ran and its arguments, waiting up to `timeout` seconds for them."""
        ran = self.home / "ran"
        deadline = time.monotonic() + timeout
        while not ran.exists() and time.monotonic() < deadline:
            time.sleep(0.1)
        time.sleep(0.1)
        lines = ran.read_text().splitlines() if ran.exists() else []
        ran.unlink(missing_ok=True)
        return lines

    def open_generic(self, document):
        """The program that ran and its arguments when the generic xdg-open opened the document."""
        subprocess.run(["sh", "-c", XDG_OPEN_GENERIC, "xdg-open", str(self.entry()), str(document)],
                       env=self.env, capture_output=True)
        return self.ran()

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
                self.install(folder)
                program = self.program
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

        # Installed again for another build, with the user's choice made meanwhile.
        (self.config / "set").unlink()
        (self.config / "defaults").write_text(defaults.replace(f"{TYPES[0]}=velmaro.desktop", f"{TYPES[0]}=mine.desktop"))
        self.install("other build")
        set_again = (self.config / "set").read_text().split() if (self.config / "set").exists() else []
        self.assertNotIn(TYPES[0], set_again)
        self.assertNotIn(TYPES[1], set_again)
        defaults = (self.config / "defaults").read_text()
        self.assertIn(f"{TYPES[0]}=mine.desktop", defaults)
        self.assertIn(f"{TYPES[1]}=other-editor.desktop", defaults)

    def test_what_cannot_be_registered_is_told_and_the_rest_is_installed(self):
        cases = [
            ("a bare Debian 12", set(HELPERS)),
            ("xdg-utils without its recommended packages", {"libfile-mimeinfo-perl"}),
            ("every helper there", set()),
        ]
        for state, missing in cases:
            with self.subTest(state):
                self.fresh_home(state, missing)
                for start in ("first", "next"):
                    told = self.install()
                    for package, helper in HELPERS.items():
                        self.assertEqual(package in told, package in missing, f"{start} start: {told}")
                        if package in missing:
                            self.assertIn(helper, told)
                    self.assertTrue(self.entry().is_file())
                    self.assertTrue((self.data / "mime/packages/velmaro.xml").is_file())
                    chosen = (self.config / "defaults").read_text().split() if (self.config / "defaults").exists() else []
                    self.assertEqual(chosen, [] if "xdg-utils" in missing else [f"{t}=velmaro.desktop" for t in TYPES])

    def test_an_installation_as_it_would_be_made_is_left_alone(self):
        self.install()
        self.assertTrue(self.commands(), "the first installation registers the types")
        self.assertEqual(self.install(), "")
        self.assertEqual(self.commands(), [], "nothing changed, nothing is registered again")

        changes = [
            ("the program moved", lambda: self.install("moved")),
            ("the entry was removed", lambda: (self.entry().unlink(), self.install("moved"))),
        ]
        for change, make in changes:
            with self.subTest(change):
                make()
                self.assertTrue(self.commands())
                self.assertEqual(exec_arguments(self.exec_value())[0], str(self.program))

    def test_xdg_open_and_gio_open_start_the_program_with_each_document(self):
        """This machine's own openers, as after the README's command; and gio open on a machine
        without the programs' database, where only the default application chosen leads to the
        program."""
        missing = [command for command in OPENERS if not shutil.which(command)]
        if missing:
            self.skipTest("not installed here: " + ", ".join(missing))
        sample = (ROOT / "tests/data/pavana.qv3").read_bytes()
        cases = [
            ("after-readme", (), ["Lute Book.qv3", "old.qv2", "start.qvt"], [["xdg-open"], ["gio", "open"]]),
            ("without-programs-database", {"update-desktop-database"}, ["Lute Book.qv3"], [["gio", "open"]]),
        ]
        for state, hidden, names, openers in cases:
            with self.subTest(state):
                # A home without blanks: xdg-mime splits the data folders at them.
                self.fresh_home(state, real=True, hidden=hidden)
                # A display xdg-open believes in; neither opener draws on it.
                self.env["DISPLAY"] = ":0"
                told = self.install()
                self.assertNotIn("xdg-mime", told)
                self.assertNotIn("mimetype", told)
                if shutil.which("desktop-file-validate"):
                    check = subprocess.run(["desktop-file-validate", str(self.entry())], capture_output=True, text=True)
                    self.assertEqual(check.stdout + check.stderr, "", "the entry validates")
                for name in names:
                    document = self.home / name
                    document.write_bytes(sample)
                    for opener in openers:
                        result = subprocess.run(opener + [str(document)], env=self.env, capture_output=True, text=True,
                                                timeout=LAUNCH_SECONDS)
                        self.assertEqual(result.returncode, 0, f"{opener} {name}: {result.stderr}")
                        self.assertEqual(self.ran(LAUNCH_SECONDS), [str(self.program), str(document)], f"{opener} {name}")

if __name__ == "__main__":
    if len(sys.argv) > 1:
        ROOT = Path(sys.argv.pop(1)).resolve()
    unittest.main()
