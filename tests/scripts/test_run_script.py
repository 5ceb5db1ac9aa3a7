#!/usr/bin/env python3
"""scripts/run.sh in a scratch copy of the clone, with stand-ins for the package tools, CMake,
xvfb-run, the desktop entry's helpers and the program: what a start does, told by the commands it
runs. A first start configures, builds and installs the desktop entry; a second start with nothing
to do asks the package database once, configures nothing and installs nothing.

    test_run_script.py ROOT
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from command_folder import PACKAGE_TOOL_STAND_INS, command_folder, logging_stand_in

ROOT = Path(__file__).resolve().parents[2]
# What run.sh and the scripts it calls read of the clone.
COPIED = ["scripts", "res/desktop", "res/icons/velmaro.svg", "CMakeLists.txt"]
VIRTUAL_DISPLAY = ":99"
AUTHORITY = "/tmp/xvfb-run.test/Xauthority"

STAND_INS = {
    **PACKAGE_TOOL_STAND_INS,
    "sudo": logging_stand_in("sudo", 'exec "$@"'),
    # Configuring writes the build file; building writes the program, a stand-in noting its call.
    "cmake": logging_stand_in("cmake", r'''
if [ "$1" = --build ]; then
    printf '#!/bin/sh\necho "velmaro $*" >> "$HOME/commands"\n' > "$2/velmaro"
    chmod +x "$2/velmaro"
else
    while [ $# -gt 0 ]; do
        if [ "$1" = -B ]; then mkdir -p "$2" && touch "$2/build.ninja"; fi
        shift
    done
fi'''),
    "xvfb-run": logging_stand_in("xvfb-run", f'''
[ "$1" = -a ] && shift
DISPLAY={VIRTUAL_DISPLAY} XAUTHORITY={AUTHORITY} exec "$@"'''),
    "xdg-mime": logging_stand_in("xdg-mime"),
    "mimetype": logging_stand_in("mimetype"),
    "update-mime-database": logging_stand_in("update-mime-database"),
    "update-desktop-database": logging_stand_in("update-desktop-database"),
}
DESKTOP_HELPERS = ("xdg-mime", "mimetype", "update-mime-database", "update-desktop-database")


class RunScriptTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        top = Path(folder.name)
        self.clone = top / "clone"
        for name in COPIED:
            source, target = ROOT / name, self.clone / name
            target.parent.mkdir(parents=True, exist_ok=True)
            if source.is_dir():
                shutil.copytree(source, target)
            else:
                shutil.copy2(source, target)
        self.home = top / "home"
        self.home.mkdir()
        path = command_folder(top / "bin", stand_ins=STAND_INS)
        self.env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        self.env.update(HOME=str(self.home), XDG_DATA_HOME=str(self.home / "data"),
                        XDG_CONFIG_HOME=str(self.home / "config"), PATH=path, MISSING_PACKAGES="")

    def start(self, *arguments, **variables):
        """Runs scripts/run.sh; the commands it ran, by name, and what it printed."""
        log = self.home / "commands"
        log.unlink(missing_ok=True)
        result = subprocess.run([str(self.clone / "scripts/run.sh"), *arguments], env={**self.env, **variables},
                                capture_output=True, text=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)
        return log.read_text().splitlines(), result.stdout + result.stderr

    def calls(self, commands, name):
        return [line for line in commands if line.split(" ", 1)[0] == name]

    def test_a_second_start_with_nothing_to_do_configures_and_installs_nothing(self):
        build = self.clone / "build/release"
        commands, _ = self.start("a.qv3", DISPLAY=":5")
        self.assertEqual(len(self.calls(commands, "dpkg-query")), 1, commands)
        self.assertEqual(self.calls(commands, "cmake"),
                         [f"cmake -S {self.clone} -B {build} -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMARO_TESTS=OFF",
                          f"cmake --build {build}"])
        for helper in DESKTOP_HELPERS:
            self.assertTrue(self.calls(commands, helper), f"the first start runs {helper}")
        self.assertEqual(commands[-1], "velmaro a.qv3")

        commands, _ = self.start("b.qv3", DISPLAY=":5")
        self.assertEqual([line.split(" ", 1)[0] for line in commands], ["dpkg-query", "cmake", "velmaro"], commands)
        self.assertEqual(commands[1:], [f"cmake --build {build}", "velmaro b.qv3"])

        # A build folder made afresh is configured again; the entry stays as it is.
        shutil.rmtree(build)
        commands, _ = self.start(DISPLAY=":5")
        self.assertEqual(len(self.calls(commands, "cmake")), 2, commands)
        for helper in DESKTOP_HELPERS:
            self.assertEqual(self.calls(commands, helper), [])

    def test_only_the_missing_packages_are_installed(self):
        commands, _ = self.start(DISPLAY=":5", MISSING_PACKAGES="xdg-utils cmake")
        self.assertEqual(len(self.calls(commands, "dpkg-query")), 1)
        install = [line for line in self.calls(commands, "apt-get") if " install " in line]
        self.assertEqual(install, ["apt-get install -y -q --no-install-recommends cmake xdg-utils"])

    def test_without_a_display_the_program_runs_on_a_virtual_display_it_names(self):
        commands, printed = self.start("a.qv3")
        self.assertTrue(self.calls(commands, "xvfb-run"))
        self.assertEqual(commands[-1], "velmaro a.qv3")
        for told in (f"display {VIRTUAL_DISPLAY}", f"DISPLAY={VIRTUAL_DISPLAY} XAUTHORITY={AUTHORITY}", "Ctrl+C ends it"):
            self.assertIn(told, printed)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        ROOT = Path(sys.argv.pop(1)).resolve()
    unittest.main()
