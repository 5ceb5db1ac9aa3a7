#!/usr/bin/env python3
"""The spelling check on small catalogues made for each case."""

import contextlib
import io
import tempfile
import unittest
from pathlib import Path
from xml.sax.saxutils import escape

from check_spelling import main

HEADER = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1">\n'


class CheckSpellingTest(unittest.TestCase):
    def run_check(self, messages, own_words="Rebeam\n"):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        catalogue = Path(folder.name) / "template.ts"
        body = "".join(f"<message><source>{escape(source)}</source>{translation}</message>\n"
                       for source, translation in messages)
        catalogue.write_text(HEADER + f"<context><name>Menu</name>\n{body}</context>\n</TS>\n", encoding="utf-8")
        words = Path(folder.name) / "words.txt"
        words.write_text("# own words\n" + own_words, encoding="utf-8")
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = main(["check_spelling.py", str(catalogue), str(words)])
        return code, out.getvalue()

    def test_english_texts_and_own_words_pass(self):
        code, out = self.run_check([
            ("Tr&anscription Options", '<translation type="unfinished"></translation>'),
            ("Re&beam Notes && the Colours of %1 in *.qv3 (Ctrl+Shift+Z), a 2nd built-in staff's 8va", ""),
            ("<b>Half</b> Note", ""),
        ])
        self.assertEqual((code, out), (0, ""))

    def test_a_misspelt_word_fails_with_its_text(self):
        code, out = self.run_check([
            ("Trascription Options", ""),
            ("Print in two colums", ""),
            ("Rebeam", ""),
        ], own_words="")
        self.assertEqual(code, 1)
        for line in ['Trascription: Menu: "Trascription Options"', 'colums: Menu: "Print in two colums"',
                     'Rebeam: Menu: "Rebeam"']:
            self.assertIn(line, out)

    def test_a_vanished_text_is_not_checked(self):
        code, _ = self.run_check([("Trascription Options", '<translation type="vanished">x</translation>'),
                                  ("Options", "")])
        self.assertEqual(code, 0)


if __name__ == "__main__":
    unittest.main()
