#!/usr/bin/env python3
"""The include check on small trees built for each case."""

import tempfile
import unittest
from pathlib import Path

from check_layers import read_room_rules, violations

LAYERS = ["platform", "model", "render,midi", "dialogs", "pages", "view", "app"]


class CheckLayersTest(unittest.TestCase):
    def tree(self, files):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = Path(folder.name)
        for name, text in files.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return root

    def test_leftward_and_own_folder_includes_pass(self):
        root = self.tree({
            "src/view/View.cpp": '#include "view/View.h"\n#include "pages/Page.h"\n#include "platform/gui/Dc.h"\n',
            "src/platform/gui/Dc.cpp": '#include "platform/Profile.h"\n#include <QString>\n',
            "tests/view/ViewTest.cpp": '#include "ViewFixture.h"\n#include "support/ScratchProfile.h"\n',
            "tests/platform/ArchiveTest.cpp": '#include "support/ByteBuilder.h"\n',
            "tests/support/ScratchProfile.h": '#include "platform/Profile.h"\n',
            "tests/app/AppTest.cpp": '#include "view/ViewFixture.h"\n#include "app/CMainFrame.h"\n',
            "bench/Bench.cpp": '#include "app/CMainFrame.h"\n',
        })
        self.assertEqual(violations(root, LAYERS), [])

    def test_a_wrong_way_include_is_named_with_its_file_and_line(self):
        root = self.tree({
            "src/view/PageMode.cpp": '// page mode\n#include "view/View.h"\n#include "app/CMainFrame.h"\n',
            "tests/pages/PageTest.cpp": '#include "view/ViewFixture.h"\n',
            "tests/support/Helper.h": '#include "model/Piece.h"\n',
            "src/dialogs/Box.h": '#include "../view/View.h"\n',
        })
        found = violations(root, LAYERS)
        self.assertEqual(len(found), 4, found)
        self.assertTrue(found[0].startswith('src/dialogs/Box.h:1: #include "../view/View.h": dialogs may not use view'))
        self.assertTrue(found[1].startswith('src/view/PageMode.cpp:3: #include "app/CMainFrame.h": view may not use app'))
        self.assertIn("tests/pages/PageTest.cpp:1:", found[2])
        self.assertIn("tests/support/Helper.h:1:", found[3])

    def test_folders_of_one_rank_may_not_use_each_other(self):
        root = self.tree({"src/midi/Gen.cpp": '#include "render/Bar.h"\n#include "model/Bar.h"\n'})
        found = violations(root, LAYERS)
        self.assertEqual(len(found), 1, found)
        self.assertIn("midi may not use render", found[0])

    def test_room_rules_refuse_includes_between_rooms_kept_apart(self):
        root = self.tree({
            "rules.txt": "# rooms\napart view input clipboard\nuses view/undo . hosts\n",
            "src/view/input/Keys.cpp": '#include "view/View.h"\n#include "view/hosts/Shell.h"\n'
                                       '#include "view/clipboard/Clip.h"\n',
            "src/view/undo/Ring.cpp": '#include "view/hosts/Shell.h"\n#include "Ring.h"\n#include "../commands/Cmd.h"\n',
            "src/view/commands/Cmd.cpp": '#include "view/input/Keys.h"\n#include "view/clipboard/Clip.h"\n',
            "tests/view/input/KeysTest.cpp": '#include "view/clipboard/Clip.h"\n',
        })
        found = violations(root, LAYERS, read_room_rules(root / "rules.txt"))
        self.assertEqual(len(found), 2, found)
        self.assertTrue(found[0].startswith('src/view/input/Keys.cpp:3: #include "view/clipboard/Clip.h": '
                                            'view/input may not use view/clipboard (rooms clipboard, input of view'))
        self.assertTrue(found[1].startswith('src/view/undo/Ring.cpp:3: #include "../commands/Cmd.h": '
                                            'view/undo may not use view/commands (view/undo uses only ., hosts)'))

    def test_a_rule_that_cannot_be_read_is_refused(self):
        root = self.tree({"rules.txt": "apart view input\n"})
        with self.assertRaises(ValueError):
            read_room_rules(root / "rules.txt")


if __name__ == "__main__":
    unittest.main()
