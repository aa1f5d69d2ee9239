#!/usr/bin/env python3
"""The key of clang-tidy's cache (scripts/tidy.py): a unit is analysed again
whenever what clang-tidy would read changes, and only then; another clone at
another path reads the same entries; an empty cache analyses everything."""
import json
import os
import shutil
import stat
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tidy  # noqa: E402

CXX = os.environ.get("CXX") or shutil.which("c++") or "g++"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class TidyCache(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.tmp)
        self.clone = self.make_clone(os.path.join(self.tmp, "clone"))
        self.cache = os.path.join(self.tmp, "cache")
        # Stands for clang-tidy: counts its runs and reports one finding in the unit it was given.
        self.runs = os.path.join(self.tmp, "runs")
        fake = os.path.join(self.tmp, "fake-clang-tidy")
        write(fake, '#!/bin/sh\necho run >> "%s"\nfor a; do [ "$a" = -- ] && break; f="$a"; done\n'
                    'echo "$f:2:1: warning: fake finding [fake-check]"\n' % self.runs)
        os.chmod(fake, os.stat(fake).st_mode | stat.S_IXUSR)
        self.real_tidy = tidy.TIDY
        tidy.TIDY = fake
        self.addCleanup(setattr, tidy, "TIDY", self.real_tidy)

    def make_clone(self, root):
        write(os.path.join(root, ".clang-tidy"), "Checks: 'bugprone-*'\n")
        write(os.path.join(root, "lib", "a.h"), "#pragma once\ninline int twice(int x) { return 2 * x; }\n")
        write(os.path.join(root, "lib", "a.cpp"), '#include "lib/a.h"\nint f() { return twice(3); }\n')
        return root

    def entry(self, root, flags=("-O2",)):
        build = os.path.join(root, "build")
        os.makedirs(build, exist_ok=True)
        entry = {"directory": build, "file": os.path.join(root, "lib", "a.cpp"),
                 "arguments": [CXX, "-I" + root, *flags, "-std=c++17", "-o", "lib/a.o", "-c",
                               os.path.join(root, "lib", "a.cpp")]}
        with open(os.path.join(build, "compile_commands.json"), "w", encoding="utf-8") as f:
            json.dump([entry], f)
        return entry

    def key(self, root=None, flags=("-O2",), version="clang-tidy 19.1.7"):
        root = root or self.clone
        build = os.path.join(root, "build")
        return tidy.digest(self.entry(root, flags), tidy.settings(root, version), tidy.marks(root, build))

    def analyse(self, root):
        build = os.path.join(root, "build")
        self.entry(root)
        return tidy.analyse(build, root, "lib/a.cpp", self.entry(root),
                            tidy.settings(root, "clang-tidy 19.1.7"), self.cache)

    def count_runs(self):
        if not os.path.exists(self.runs):
            return 0
        with open(self.runs, encoding="utf-8") as f:
            return len(f.readlines())

    def test_key_follows_what_clang_tidy_reads(self):
        base = self.key()
        self.assertEqual(self.key(), base)
        changes = [
            ("the unit", "lib/a.cpp", '#include "lib/a.h"\nint f() { return twice(4); }\n'),
            ("an included header", "lib/a.h", "#pragma once\ninline int twice(int x) { return x + x; }\n"),
            ("a comment (a NOLINT)", "lib/a.h",
             "#pragma once\ninline int twice(int x) { return 2 * x; } // NOLINT\n"),
            ("the checks", ".clang-tidy", "Checks: 'bugprone-*,misc-*'\n"),
        ]
        for what, rel, text in changes:
            path = os.path.join(self.clone, rel)
            with open(path, encoding="utf-8") as f:
                before = f.read()
            write(path, text)
            self.assertNotEqual(self.key(), base, what)
            write(path, before)
            self.assertEqual(self.key(), base, what + " put back")
        # A folder's own .clang-tidy, even where this unit does not lie.
        write(os.path.join(self.clone, "tests", ".clang-tidy"), "Checks: '-*'\n")
        self.assertNotEqual(self.key(), base, "a new .clang-tidy")
        os.remove(os.path.join(self.clone, "tests", ".clang-tidy"))
        self.assertEqual(self.key(), base)
        self.assertNotEqual(self.key(flags=("-O0",)), base, "the optimisation flags")
        self.assertNotEqual(self.key(flags=("-O2", "-DEXTRA=1")), base, "a definition")
        self.assertNotEqual(self.key(version="clang-tidy 19.1.8"), base, "clang-tidy's version")

    def test_another_clone_at_another_path_shares_the_key_and_the_findings(self):
        other = self.make_clone(os.path.join(self.tmp, "a", "much", "longer", "path", "of", "clone"))
        self.assertEqual(self.key(other), self.key())

        rel, output, cached = self.analyse(self.clone)
        self.assertFalse(cached)
        self.assertEqual(self.count_runs(), 1)
        self.assertIn(os.path.join(self.clone, "lib", "a.cpp") + ":2:1: warning: fake finding", output)

        rel, output, cached = self.analyse(other)
        self.assertTrue(cached)
        self.assertEqual(self.count_runs(), 1)
        # The finding names the file of the clone that asked.
        self.assertIn(os.path.join(other, "lib", "a.cpp") + ":2:1: warning: fake finding", output)
        self.assertNotIn(self.clone + os.sep, output)

        # An edit in one clone is analysed there; the other still reads its own entry.
        write(os.path.join(other, "lib", "a.cpp"), '#include "lib/a.h"\nint g() { return twice(5); }\n')
        self.assertFalse(self.analyse(other)[2])
        self.assertEqual(self.count_runs(), 2)
        self.assertTrue(self.analyse(self.clone)[2])

    def test_an_empty_or_missing_cache_analyses_again(self):
        self.assertFalse(self.analyse(self.clone)[2])
        self.assertTrue(self.analyse(self.clone)[2])
        shutil.rmtree(self.cache)
        rel, output, cached = self.analyse(self.clone)
        self.assertFalse(cached)
        self.assertIn("fake finding", output)
        self.assertEqual(self.count_runs(), 2)

    def test_the_cache_lies_in_the_users_cache_folder(self):
        saved = {k: os.environ.get(k) for k in ("SUITE_TIDY_CACHE", "XDG_CACHE_HOME", "HOME")}

        def restore():
            for k, v in saved.items():
                if v is None:
                    os.environ.pop(k, None)
                else:
                    os.environ[k] = v
        self.addCleanup(restore)
        os.environ.pop("SUITE_TIDY_CACHE", None)
        os.environ.pop("XDG_CACHE_HOME", None)
        os.environ["HOME"] = "/home/someone"
        self.assertEqual(tidy.cache_folder(), "/home/someone/.cache/zumaro-suite/clang-tidy")
        os.environ["XDG_CACHE_HOME"] = "/var/cache/someone"
        self.assertEqual(tidy.cache_folder(), "/var/cache/someone/zumaro-suite/clang-tidy")
        os.environ["SUITE_TIDY_CACHE"] = "/elsewhere"
        self.assertEqual(tidy.cache_folder(), "/elsewhere")


@unittest.skipUnless(shutil.which(tidy.TIDY), "needs " + tidy.TIDY)
class TidyBatch(unittest.TestCase):
    """Units analysed as one report every finding of every unit, the clashing ones too."""

    def test_every_units_findings_whether_or_not_the_units_clash(self):
        tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, tmp)
        root, cache = os.path.join(tmp, "clone"), os.path.join(tmp, "cache")
        write(os.path.join(root, ".clang-tidy"), "Checks: '-*,bugprone-assignment-in-if-condition'\n")
        flaw = "int flawed_{0}(int x) {{ if ((x = 2)) {{ return x; }} return 0; }}\n"
        sources = {
            "lib/a.cpp": "namespace { int twice(int x) { return 2 * x; } }\nint a() { return twice(1); }\n",
            "lib/b.cpp": "namespace { int twice(int x) { return x + x; } }\nint b() { return twice(2); }\n"
                         + flaw.format("b"),
            "lib/c.cpp": flaw.format("c"),
        }
        build = os.path.join(root, "build")
        os.makedirs(build)
        todo = {}
        for rel, text in sources.items():
            write(os.path.join(root, rel), text)
            todo[rel] = {"directory": build, "file": os.path.join(root, rel),
                         "arguments": [CXX, "-std=c++17", "-o", rel + ".o", "-c", os.path.join(root, rel)]}
        config = tidy.settings(root, "clang-tidy 19.1.7")
        keys = {rel: tidy.digest(e, config, tidy.marks(root, build)) for rel, e in todo.items()}
        for expect_cached in (False, True):
            results = tidy.analyse_batch(build, root, sorted(todo), todo, config, cache, keys)
            text = "\n".join(out for _, out, _ in results)
            for rel in ("lib/b.cpp", "lib/c.cpp"):
                self.assertIn(os.path.join(root, rel) + ":3:" if rel == "lib/b.cpp" else
                              os.path.join(root, rel) + ":1:", text)
            self.assertEqual(text.count("[bugprone-assignment-in-if-condition]"), 2, text)
            self.assertNotIn("error:", text)
            self.assertTrue(all(cached == expect_cached for _, _, cached in results))


if __name__ == "__main__":
    unittest.main()
