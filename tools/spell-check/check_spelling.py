#!/usr/bin/env python3
"""Fails when an English text of the program holds a word that neither the English dictionaries
nor the program's own word list know.

    check_spelling.py CATALOGUE.ts WORDS.txt

CATALOGUE.ts is a catalogue source whose <source> texts are the program's English texts (the
template that the build refreshes from the sources). Markup, mnemonic marks, fields ("%1", "%d"),
file patterns ("*.mid"), keys ("Ctrl+N") and words with digits are left out; the rest are looked up with
hunspell in the American and British English dictionaries, and then in WORDS.txt (one word a
line, "#" comments): names, terms of music and lute tablature, abbreviations. Every unknown word
is printed with the texts it occurs in, and the exit code is 1.
"""

import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

DICTIONARIES = "en_US,en_GB"
MARKUP = re.compile(r"<[^<>]*>")
FIELD = re.compile(r"%(L?[0-9]{1,2}|[a-z]|%)")
# File patterns and extensions ("*.qv3", ".mid", "*.*"), as in the file dialogs' filters.
FILE_PATTERN = re.compile(r"\*?\.[\w*]+")
# Keys as the menus and the keyboard map write them.
KEY = re.compile(r"\b(?:Ctrl|Alt|Shift)\+\S+")
# Words with their hyphens and apostrophes ("built-in", "staff's"); those with digits ("2nd", "8va",
# "G5", "(5b)") are numbers, keys or pitches and are not looked up.
WORD = re.compile(r"[^\W_]+(?:[-'\u2019][^\W_]+)*")


def english_texts(catalogue):
    """The source texts of a catalogue with their context, leaving out vanished messages."""
    root = ElementTree.parse(catalogue).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("vanished", "obsolete"):
                continue
            source = message.findtext("source", default="")
            if source:
                yield name, source


def words_of(text):
    text = MARKUP.sub(" ", text)
    text = FIELD.sub(" ", text)
    text = KEY.sub(" ", text)
    text = FILE_PATTERN.sub(" ", text)
    # "&&" is an ampersand, a single "&" marks the mnemonic inside a word.
    text = text.replace("&&", " ").replace("&", "")
    return [word for word in WORD.findall(text) if not any(c.isdigit() for c in word)]


def own_words(path):
    words = set()
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            words.add(line)
    return words


def unknown_to_hunspell(words):
    hunspell = shutil.which("hunspell")
    if not hunspell:
        sys.exit("check_spelling.py: hunspell is not installed (scripts/packages.txt lists it)")
    result = subprocess.run([hunspell, "-d", DICTIONARIES, "-l"], input="\n".join(sorted(words)) + "\n",
                            capture_output=True, text=True, encoding="utf-8")
    if result.returncode != 0 or result.stderr.strip():
        sys.exit("check_spelling.py: hunspell failed: " + result.stderr.strip())
    return set(result.stdout.split())


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    catalogue, word_list = argv[1], argv[2]
    where = {}
    for context, text in english_texts(catalogue):
        for word in words_of(text):
            where.setdefault(word, []).append((context, text))
    if not where:
        sys.exit(f"check_spelling.py: {catalogue} holds no English text")
    known = own_words(word_list)
    looked_up = [word for word in where if word not in known]
    # hunspell names the parts of a word with hyphens or apostrophes that it does not know.
    unknown = sorted(part for part in unknown_to_hunspell(looked_up) if part not in known)
    for part in unknown:
        words = [word for word in looked_up if part in re.split(r"[-'\u2019]", word)]
        for word in words:
            for context, text in where[word][:3]:
                shown = text.replace("\n", "\\n")
                print(f'{part}: {context}: "{shown}"')
    if unknown:
        print(f"{len(unknown)} word(s) unknown: spell them right, or add the program's own words to {word_list}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
