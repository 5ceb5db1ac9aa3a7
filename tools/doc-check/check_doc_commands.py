#!/usr/bin/env python3
"""Runs every command line of a documentation page as a newcomer types it in a fresh clone after
the README's commands, so that the page cannot drift from the program and its tools.

    check_doc_commands.py ROOT BUILD PAGE

A command line is a line of a code block (indented by four blanks). The lines run one after the
other in a scratch folder that holds the clone's files (ROOT's, linked) with BUILD standing in
for `build/release`, the folder `scripts/run.sh` fills; outputs go to `build/examples/` there.
They run without a display and without a window system named, as on a machine without one; three
at a time, each after the earlier lines that name the files of `build/examples/` it names.

  - A synopsis, a line beginning with the name of a program of the build (`velmaro-render FILE
    [--section N] ...`): the program's `--help` must name each of its switches.
  - A command that builds or runs another build than BUILD (`cmake ...`, `build/fuzz/...`) is
    checked against the tree instead, as it needs a compiler and a build of its own: each
    `-DVELMARO_...` option must be an option of the CMake files, and each target named
    (`--target T`, or the program's file name) a target they define.
  - Every other line runs with bash and must end with the status 0; each file it names after
    `--out`, `--resave`, `--retext`, `--midi`, `--wav`, `--events` or `>` must exist afterwards and
    hold what its extension says (.png, .pdf, .svg, .wav, .mid). What it prints must fit a
    reader's screen, and what a program of the build writes on standard error must be its own:
    each line begins with the program's name.

Each failure is printed as "page:line: ..." and the exit status is 1.
"""

import concurrent.futures
import os
import re
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

DOCUMENTED_BUILD = "build/release"
EXAMPLES = "build/examples"
OUTPUT_SWITCHES = ("--out", "--resave", "--retext", "--midi", "--wav", "--events", ">")
MAGIC = {
    ".png": [b"\x89PNG\r\n\x1a\n"],
    ".pdf": [b"%PDF-"],
    ".svg": [b"<?xml", b"<svg"],
    ".wav": [b"RIFF"],
    ".mid": [b"MThd"],
}
ASSIGNMENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*=")
SWITCH = re.compile(r"(?<![\w-])(--[a-z][a-z0-9-]*|/[a-z]+\b)")
TIMEOUT_SECONDS = 300
# The lines a documented command may print: what a reader's terminal shows at once.
READER_LINES = 24
# As many commands at once as a build may use of a shared machine.
PARALLEL_RUNS = 3
# The folders whose CMake files define the options and targets.
CMAKE_FOLDERS = ("cmake", "src", "res", "tools", "tests", "bench")


def command_lines(page):
    """(line number, text) of each line of the page's code blocks."""
    in_block = False
    previous_blank = True
    for number, line in enumerate(page.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("    ") and line.strip() and (in_block or previous_blank):
            in_block = True
            yield number, line.strip()
        elif line.strip():
            in_block = False
        previous_blank = not line.strip()


def programs(build):
    """The programs of a build by file name: the program at its top, the tools in tools/NAME/."""
    found = {}
    for path in [build / "velmaro"] + sorted((build / "tools").glob("*/*")):
        if path.is_file() and os.access(path, os.X_OK) and (path.name == "velmaro" or path.parent.name == path.name):
            found[path.name] = path
    return found


class CMakeTree:
    def __init__(self, root):
        files = [root / "CMakeLists.txt"]
        for folder in CMAKE_FOLDERS:
            files += sorted((root / folder).rglob("CMakeLists.txt")) + sorted((root / folder).rglob("*.cmake"))
        self.text = "\n".join(p.read_text(encoding="utf-8", errors="replace") for p in files)

    def has_option(self, name):
        return re.search(r"\boption\(\s*" + re.escape(name) + r"\b", self.text) is not None

    def has_target(self, name):
        defined = re.search(r"\badd_(?:executable|library|custom_target)\(\s*" + re.escape(name) + r"\b", self.text)
        listed = re.search(r"foreach\(\s*target\b[^)]*\b" + re.escape(name) + r"\b", self.text)
        return defined is not None or listed is not None


def environment(scratch):
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    env["HOME"] = str(scratch / "home")
    env["XDG_CONFIG_HOME"] = str(scratch / "home/.config")
    return env


def scratch_clone(root, build, scratch):
    for entry in root.iterdir():
        if entry.name not in ("build", ".git"):
            (scratch / entry.name).symlink_to(entry)
    (scratch / "build").mkdir()
    (scratch / DOCUMENTED_BUILD).symlink_to(build.resolve())
    (scratch / "home/.config").mkdir(parents=True)


def check_synopsis(words, program, env):
    result = subprocess.run([str(program), "--help"], env=env, capture_output=True, text=True, timeout=TIMEOUT_SECONDS)
    if result.returncode != 0:
        return [f"{program.name} --help ends with the status {result.returncode}: {result.stderr.strip()}"]
    shown = result.stdout + result.stderr
    return [f"{program.name} --help does not name {switch}"
            for switch in dict.fromkeys(SWITCH.findall(" ".join(words[1:]))) if switch not in shown]


def check_elsewhere(words, tree):
    faults = []
    if words[0] == "cmake":
        for word in words:
            option = re.match(r"-D(VELMARO_[A-Z0-9_]+)=", word)
            if option and not tree.has_option(option.group(1)):
                faults.append(f"no option {option.group(1)}")
        if "--target" in words:
            for target in words[words.index("--target") + 1:]:
                if target.startswith("-"):
                    break
                if not tree.has_target(target):
                    faults.append(f"no target {target}")
    elif not tree.has_target(Path(words[0]).name):
        faults.append(f"no target {Path(words[0]).name}")
    return faults


def outputs(words):
    for switch, value in zip(words, words[1:]):
        if switch in OUTPUT_SWITCHES:
            yield value


def check_output(path):
    if not path.is_file() or path.stat().st_size == 0:
        return f"{path.name} was not written"
    magic = MAGIC.get(path.suffix.lower())
    if magic:
        start = path.read_bytes()[:16]
        if not any(start.startswith(m) for m in magic):
            return f"{path.name} does not hold what its name says: {start[:16]!r}"
    return None


def run_command(line, words, scratch, env, program=None):
    """Runs the line; `program` names the program of the build it runs, if any."""
    result = subprocess.run(["bash", "-c", line], cwd=scratch, env=env, capture_output=True, text=True,
                            timeout=TIMEOUT_SECONDS)
    if result.returncode != 0:
        return [f"ends with the status {result.returncode}: {(result.stderr or result.stdout).strip()[-800:]}"]
    faults = [fault for fault in (check_output(scratch / output) for output in outputs(words)) if fault]
    printed = len((result.stdout + result.stderr).splitlines())
    if printed > READER_LINES:
        faults.append(f"prints {printed} lines, more than a screen: send them to a file or ask for fewer")
    if program:
        foreign = [text for text in result.stderr.splitlines() if not text.startswith(f"{program}: ")]
        if foreign:
            faults.append(f"writes on standard error what {program} does not name: {foreign[:3]}")
    return faults


def example_paths(words):
    return {w.rstrip("/") for w in words if w.startswith(EXAMPLES)}


def depends(later, earlier):
    """Whether a line waits for an earlier one: they name the same file of the examples' folder, or
    the earlier one names a folder that holds a file the later one names."""
    return any(a == b or a.startswith(b + "/") for a in later for b in earlier)


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    root, build, page = Path(argv[1]), Path(argv[2]), Path(argv[3])
    if not page.is_absolute():
        page = root / page
    known = programs(build)
    tree = CMakeTree(root)
    with tempfile.TemporaryDirectory() as folder:
        scratch = Path(folder)
        scratch_clone(root, build, scratch)
        env = environment(scratch)

        def check(line, words, waits):
            for earlier in waits:
                earlier.result()
            command = [w for w in words if not ASSIGNMENT.match(w)]
            if command[0] in known:
                return check_synopsis(command, known[command[0]], env)
            if command[0] == "cmake" or (command[0].startswith("build/")
                                         and not command[0].startswith(DOCUMENTED_BUILD + "/")):
                return check_elsewhere(command, tree)
            name = Path(command[0]).name
            ours = command[0].startswith(DOCUMENTED_BUILD + "/") and name in known
            return run_command(line, words, scratch, env, name if ours else None)

        # The lines run side by side, each after the earlier lines whose files it uses.
        checks = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=PARALLEL_RUNS) as pool:
            for number, line in command_lines(page):
                words = shlex.split(line)
                if not [w for w in words if not ASSIGNMENT.match(w)]:
                    continue
                paths = example_paths(words)
                waits = [future for _, _, earlier, future in checks if depends(paths, earlier)]
                checks.append((number, line, paths, pool.submit(check, line, words, waits)))
        faults = 0
        for number, line, _, future in checks:
            for fault in future.result():
                print(f"{page.relative_to(root)}:{number}: {line}\n    {fault}")
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
