#!/usr/bin/env python3
"""The include check on small trees: each rule it enforces, and a tree that keeps them."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import check_includes  # noqa: E402


def make_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as handle:
            handle.write(text)


KEPT = {
    "core/run/run_state.h": "#pragma once\n#include <string>\n",
    "core/values/store.cpp": '#include "core/run/run_state.h"\n',
    "platform/shared/text.h": '#include <QString>\n#include "core/run/run_state.h"\n',
    "windows/objects/table.cpp": '#include <QWidget>\n#include "platform/shared/text.h"\n',
    "media/sound.cpp": '#include "core/run/run_state.h"\n',
    "app/main.cpp": '#include "windows/objects/table.cpp"\n#include "media/sound.cpp"\n',
}


class Check_Includes_Test(unittest.TestCase):
    def problems_with(self, extra):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {**KEPT, **extra})
            return check_includes.problems(root)

    def test_a_tree_that_keeps_the_rules_passes(self):
        self.assertEqual(self.problems_with({}), [])

    def test_each_broken_rule_is_reported(self):
        cases = [
            ("core/values/picture.h", "#include <QImage>\n", "the core sees no Qt header"),
            ("core/values/keys.h", "#include <Qt>\n", "the core sees no Qt header"),
            ("core/values/table.cpp", '#include "windows/objects/table.cpp"\n', "a part above it"),
            ("core/values/module.cpp", '#include "platform/shared/text.h"\n', "a part above it"),
            ("platform/services.cpp", '#include "windows/objects/table.cpp"\n', "a part above it"),
            ("windows/objects/beep.cpp", '#include "media/sound.cpp"\n', "modules apart"),
            ("media/frame.cpp", '#include "windows/objects/table.cpp"\n', "modules apart"),
            ("windows/objects/main.cpp", '#include "app/main.cpp"\n', "a part above it"),
            ("host/run.cpp", "\n", "is not a part"),
            ("core/values/near.cpp", '#include "store.cpp"\n', "relative to its folder"),
        ]
        for path, text, reason in cases:
            with self.subTest(path=path):
                found = self.problems_with({path: text})
                self.assertEqual(len(found), 1, found)
                self.assertIn(reason, found[0])


if __name__ == "__main__":
    unittest.main()
