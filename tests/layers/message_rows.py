#!/usr/bin/env python3
"""Every message row the code reads is named: no call reads a row by number.

The rows are named by the key column of each message table, from which the
build generates a header of constants per table (build/generated/righe).
Flagged in the programs' folders, the platform and the tests:
- a read of a message row with a number: m(359), M(12, "..."), msg(23, ":"), m(124 + i),
  st.Messaggi(92), testo(m, 171, "Ok"), messaggio(f, m, 111), and either row of
  m(c ? 277 : 278), RigaMessaggio{231}, r.messaggio = 213,
  for (int n : {415, 416, 417}) ... m(n);
- a constant that holds a row number by hand (kMsg..., kRiga..., kMessaggio...);
- a read through a wrapper: a function or lambda of the same file that hands one of
  its parameters to a message reader (or to another such wrapper), called with a
  number 1-999 in that parameter's place: nome(102), metri(112, 113 + i).

Usage: message_rows.py <source tree>
"""
import pathlib
import re
import sys

FOLDERS = ["vorn", "pirn", "qex", "wob", "ondaret", "dimensioni", "common", "platform", "tests"]
# The check's own fixtures break the rules on purpose.
SKIPPED = ["tests/layers/"]
READERS = r"(?:m|M|msg|m_|Messaggi|messaggio|testo|testoRiga)"
# Each row number a pattern finds is a group named r (or r2 for the second row).
ROW = r"(?P<r>\d+)"
PATTERNS = [
    re.compile(r"(?<![\w])(?:[A-Za-z_]\w*(?:\(\))?(?:\.|->))*" + READERS + r"\(\s*" + ROW + r"\s*[,)+-]"),
    re.compile(r"\btesto\(m, " + ROW + ","),
    re.compile(r"messaggio\(f, m, [^()]*\b" + ROW + r"\b"),
    re.compile(r"loaderProgress\(m, \w+, " + ROW + r"\)"),
    re.compile(r"(?<![\w.])(?:M|m|msg|Messaggi|x\.m|m_)\([^()?]*\? " + ROW + r" : (?P<r2>\d+)\)"),
    re.compile(r"constexpr int k(?:Msg|Riga|Messaggio)[A-Z]\w* = " + ROW + ";"),
    re.compile(r"RigaMessaggio\{" + ROW + r"\}"),
    re.compile(r"for \(int n : \{" + ROW + r", (?P<r2>\d{2,})"),
    re.compile(r"\br\.messaggio ==? (?P<r>[1-9]\d*)\b"),
    re.compile(r"\br\.messaggio = [^;?]*\? (?P<r>[1-9]\d*)\b"),
]
# Calls of the same shape that are not message reads: (pattern at the hit, files it holds in).
NOT_MESSAGES = [
    # the workbook's cell writer: testo(row, column, text)
    (re.compile(r"\bf\.testo\("), "vorn/reports/excel/foglio_calcolo.cpp"),
    # the error type's own test: its rows belong to no table, any number shows the joining
    (re.compile(r"RigaMessaggio\{\d+\}"), "tests/acoustics/errore_test.cpp"),
    # a table of that many empty rows
    (re.compile(r"(?<=MessageTable )m\(\d+\)"), ".*"),
    # the text of the browser's box i
    (re.compile(r"w->form10\(\)->testo\("), "tests/vorn_window/browsers_test.cpp"),
    # the lines of a project file
    (re.compile(r"for \(int n : \{1, 20, 25, 37\}"), "tests/pirn_files/fileprogettopirn_test.cpp"),
]
# The message table's own tests read a made-up table by number.
OWN_TESTS = re.compile(r"^TEST\(MessageTable, \w+\) \{$", re.M)

# A function or lambda with its parameters and the opening brace of its body:
# "QString nome(int n) const {", "auto metri = [&](int a, int b) {".
DEFINITION = re.compile(
    r"(?:\bauto\s+(?P<lambda>[A-Za-z_]\w*)\s*=\s*\[[^\]]*\]\s*|(?<![\w.>:])(?:[A-Za-z_]\w*::)*(?P<function>[A-Za-z_]\w*)\s*)"
    r"\((?P<params>[^()]*)\)\s*(?:const\s*)?(?:noexcept\s*)?(?:->\s*[\w:<>]+\s*)?\{"
)
NOT_FUNCTIONS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype"}
CALL = re.compile(r"(?<![\w.>:])(?P<name>[A-Za-z_]\w*)\s*\(")
LITERAL = re.compile(r"^\s*(?P<r>[1-9]\d{0,2})\s*(?:[+-][^,]*)?$")
TERNARY = re.compile(r"\?\s*(?P<r>[1-9]\d{0,2})\s*:\s*(?P<r2>[1-9]\d{0,2})\s*$")


def body_end(text, start):
    """The index just past the brace that closes the one opening at start."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return i + 1
    return len(text)


def arguments(text, start):
    """The top-level arguments of the call whose "(" is at start: (begin, end) of each."""
    depth = 0
    spans = []
    begin = start + 1
    for i in range(start, len(text)):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                spans.append((begin, i))
                return spans
        elif c == "," and depth == 1:
            spans.append((begin, i))
            begin = i + 1
        elif c in ";" and depth <= 1:
            break
    return []


def parameter_names(params):
    names = []
    for p in params.split(","):
        p = p.split("=")[0].strip()
        word = re.search(r"([A-Za-z_]\w*)\s*$", p)
        names.append(word.group(1) if word and re.search(r"\bint\b|\bqsizetype\b|\bsize_t\b", p) else None)
    return names


def not_message(rel, text, pos):
    return any(p.match(text, pos) and re.fullmatch(f, rel) for p, f in NOT_MESSAGES)


def wrappers(rel, text):
    """The functions of the file that read a message row given as a parameter: name -> parameter places."""
    found = {}
    definitions = []
    for d in DEFINITION.finditer(text):
        name = d.group("lambda") or d.group("function")
        if name in NOT_FUNCTIONS:
            continue
        definitions.append((name, parameter_names(d.group("params")), d.end() - 1, body_end(text, d.end() - 1)))
    readers = READERS
    changed = True
    while changed:
        changed = False
        for name, params, begin, end in definitions:
            for place, param in enumerate(params):
                if param is None or place in found.get(name, set()):
                    continue
                called = re.compile(r"(?<![\w])(?:[A-Za-z_]\w*(?:\(\))?(?:\.|->))*" + readers +
                                    r"\((?:[^();]*,\s*)?" + re.escape(param) + r"\s*[,)+-]")
                if any(not not_message(rel, text, c.start()) for c in called.finditer(text, begin, end)):
                    found.setdefault(name, set()).add(place)
                    changed = True
        names = sorted(n for n in found if not re.fullmatch(READERS, n))
        readers = READERS if not names else r"(?:" + READERS[3:-1] + "|" + "|".join(names) + ")"
    return {n: p for n, p in found.items() if not re.fullmatch(READERS, n)}


def scan_text(rel, text):
    """Each read by number: (line, shown text, [(start, end) of each row number in the file's text])."""
    found = []
    starts = [0]
    for line in text.splitlines(keepends=True):
        starts.append(starts[-1] + len(line))

    def line_of(pos):
        lo, hi = 0, len(starts) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if starts[mid] <= pos:
                lo = mid
            else:
                hi = mid - 1
        return lo

    own = [(t.start(), body_end(text, t.end() - 1)) for t in OWN_TESTS.finditer(text)]
    lines = text.splitlines()
    for number, line in enumerate(lines, start=1):
        base = starts[number - 1]
        for pattern in PATTERNS:
            for hit in pattern.finditer(line):
                if not_message(rel, line, hit.start()) or any(b <= base < e for b, e in own):
                    continue
                rows = [(base + hit.start(g), base + hit.end(g)) for g in ("r", "r2") if g in pattern.groupindex
                        and hit.group(g) is not None]
                found.append((number, hit.group(0), rows))
    through = wrappers(rel, text)
    if through:
        for call in CALL.finditer(text):
            places = through.get(call.group("name"))
            if not places or any(b <= call.start() < e for b, e in own):
                continue
            spans = arguments(text, call.end() - 1)
            rows = []
            for place in sorted(places):
                if place >= len(spans):
                    continue
                b, e = spans[place]
                argument = text[b:e]
                shape = LITERAL.match(argument) or TERNARY.search(argument)
                if not shape:
                    continue
                rows += [(b + shape.start(g), b + shape.end(g)) for g in ("r", "r2")
                         if g in shape.re.groupindex and shape.group(g) is not None]
            if rows:
                number = line_of(call.start()) + 1
                shown = text[call.start():spans[-1][1] + 1].split("\n")[0]
                found.append((number, "through " + call.group("name") + ": " + shown, rows))
    found.sort(key=lambda f: f[0])
    return found


def scan(root, folders=None):
    """Every read by number under root: (path relative to root, line, shown text, row spans)."""
    found = []
    for folder in folders or FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            rel = path.relative_to(root).as_posix()
            if root == ROOT_OF_TREE[0] and any(rel.startswith(s) for s in SKIPPED):
                continue
            text = path.read_text(encoding="utf-8")
            for number, shown, rows in scan_text(rel, text):
                found.append((rel, number, shown, rows))
    return found


# Only a scan of the tree skips the fixtures: a scan of a fixture reads it whole.
ROOT_OF_TREE = [None]


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    if (root / "tests" / "layers" / "message_rows.py").exists():
        ROOT_OF_TREE[0] = root
    found = scan(root)
    for rel, number, shown, _ in found:
        print(f"{rel}:{number}: a message row by number: {shown}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
