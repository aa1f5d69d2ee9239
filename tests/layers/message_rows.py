#!/usr/bin/env python3
"""Every message row the code reads is named: no call reads a row by number.

The rows are named by the key column of each message table, from which the
build generates a header of constants per table (build/generated/righe).
Flagged in the programs' folders:
- a read of a message row with a number: m(359), M(12, "..."), msg(23, ":"), m(124 + i),
  st.Messaggi(92), testo(m, 171, "Ok"), messaggio(f, m, 111), and either row of
  m(c ? 277 : 278), RigaMessaggio{231}, r.messaggio = 213,
  for (int n : {415, 416, 417}) ... m(n);
- a constant that holds a row number by hand (kMsg..., kRiga..., kMessaggio...).

Usage: message_rows.py <source tree>
"""
import pathlib
import re
import sys

FOLDERS = ["vorn", "pirn", "qex", "wob", "ondaret", "dimensioni", "common"]
READERS = r"(?:m|M|msg|m_|Messaggi|messaggio|testo|testoRiga)"
PATTERNS = [
    re.compile(r"(?<![\w])(?:[A-Za-z_]\w*(?:\(\))?(?:\.|->))*" + READERS + r"\(\s*\d+\s*[,)+-]"),
    re.compile(r"\btesto\(m, \d+,"),
    re.compile(r"messaggio\(f, m, [^()]*\b\d+\b"),
    re.compile(r"loaderProgress\(m, \w+, \d+\)"),
    re.compile(r"(?<![\w.])(?:M|m|msg|Messaggi|x\.m|m_)\([^()?]*\? \d+ : \d+\)"),
    re.compile(r"constexpr int k(?:Msg|Riga|Messaggio)[A-Z]\w* = \d+;"),
    re.compile(r"RigaMessaggio\{\d+\}"),
    re.compile(r"for \(int n : \{\d{2,}, \d{2,}"),
    re.compile(r"\br\.messaggio ==? [1-9]\d*\b"),
    re.compile(r"\br\.messaggio = [^;?]*\? [1-9]\d*\b"),
]
# Calls of the same shape that are not message reads.
NOT_MESSAGES = [
    # the workbook's cell writer: testo(row, column, text)
    (re.compile(r"\bf\.testo\(\d+"), "vorn/reports/excel/foglio_calcolo.cpp"),
]


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    found = []
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            rel = path.relative_to(root).as_posix()
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
                for pattern in PATTERNS:
                    for hit in pattern.finditer(line):
                        if any(p.match(line, hit.start()) and rel == f for p, f in NOT_MESSAGES):
                            continue
                        found.append(f"{rel}:{number}: a message row by number: {hit.group(0)}")
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
