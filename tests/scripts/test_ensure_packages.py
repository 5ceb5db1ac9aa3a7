#!/usr/bin/env python3
"""scripts/ensure-packages.sh as a user who is not root, with stand-ins for the package tools, id
and sudo: it names the missing packages and the command that installs them before it tries, and
where neither root's rights nor sudo are to be had it stops with that command and status 1,
installing nothing. (What it runs as root is checked by test_run_script.py.)

    test_ensure_packages.py ROOT
"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from command_folder import PACKAGE_TOOL_STAND_INS, command_folder, logging_stand_in

ROOT = Path(__file__).resolve().parents[2]
MISSING = "cmake xvfb"
ROOT_COMMAND = "apt-get update && apt-get install -y --no-install-recommends cmake xvfb"

STAND_INS = {
    **PACKAGE_TOOL_STAND_INS,
    # A user who is not root.
    "id": '#!/bin/sh\n[ "$1" = -u ] && { echo 1000; exit 0; }\nexec /usr/bin/id "$@"\n',
}
# sudo for a user it lets install, and for one it refuses.
SUDO = logging_stand_in("sudo", 'exec "$@"')
REFUSING_SUDO = logging_stand_in("sudo", 'echo "user is not in the sudoers file." >&2\nexit 1')


class EnsurePackagesTest(unittest.TestCase):
    def run_script(self, sudo):
        """Runs the script as user 1000, with the given sudo stand-in or none; the commands it ran
        and its result."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        top = Path(folder.name)
        stand_ins = dict(STAND_INS)
        if sudo:
            stand_ins["sudo"] = sudo
        path = command_folder(top / "bin", hidden={"sudo"}, stand_ins=stand_ins)
        result = subprocess.run([str(ROOT / "scripts/ensure-packages.sh")],
                                env={"PATH": path, "HOME": str(top), "MISSING_PACKAGES": MISSING},
                                capture_output=True, text=True, timeout=60)
        log = top / "commands"
        return (log.read_text().splitlines() if log.exists() else []), result

    def test_without_root_or_sudo_it_names_the_command_for_root_and_fails(self):
        commands, result = self.run_script(sudo=None)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual([line.split(" ", 1)[0] for line in commands], ["dpkg-query"], "nothing is installed")
        self.assertIn(f"not installed: {MISSING}", result.stdout)
        self.assertIn("sudo is not installed", result.stderr)
        self.assertIn(f'as root (log in as root, or type "su -" first) with:\n    {ROOT_COMMAND}\n', result.stderr)

    def test_with_sudo_it_says_what_it_runs_before_running_it(self):
        commands, result = self.run_script(sudo=SUDO)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(f"not installed: {MISSING}", result.stdout)
        self.assertIn(f"sudo apt-get update && sudo apt-get install -y --no-install-recommends {MISSING}",
                      result.stdout)
        self.assertEqual(commands[1:], ["sudo apt-get update -q", "apt-get update -q",
                                        f"sudo apt-get install -y -q --no-install-recommends {MISSING}",
                                        f"apt-get install -y -q --no-install-recommends {MISSING}"])

    def test_where_sudo_refuses_it_names_the_command_for_root_and_fails(self):
        commands, result = self.run_script(sudo=REFUSING_SUDO)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(commands[1:], ["sudo apt-get update -q"])
        self.assertIn("not in the sudoers file", result.stderr)
        self.assertIn("Updating the package lists failed.\nInstall them as root", result.stderr)
        self.assertIn(f'as root (log in as root, or type "su -" first) with:\n    {ROOT_COMMAND}\n', result.stderr)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        ROOT = Path(sys.argv.pop(1)).resolve()
    unittest.main()
