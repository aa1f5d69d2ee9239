#!/usr/bin/env python3
"""No window of the six programs hands out its controls: a control that carries
its control name (Text5, Combo3, Label12, SSTab1 ...) is a private member of the
class that owns it, reached from outside by meaning or through the table of names.

Flagged in the headers of the folders below: a data member named as a control
(a pointer, an array of them or a list of them) in a public part of a class or
struct. Member functions (Combo1_Click) are not controls.

Usage: public_controls.py <source tree>
"""
import pathlib
import re
import sys

FOLDERS = ["vorn/window", "pirn", "ondaret", "dimensioni", "wob", "qex"]
CONTROL = (r"(?:Text|Combo|Check|Command|Label|Frame|Option|List|Picture|DataGrid|MSFlexGrid|Image|"
           r"Shape|Line|SSTab|Toolbar|HScroll|VScroll|Timer|prnFrame)\d+")
# A declaration: a type, then one or more names, each maybe with an initializer.
DECLARATION = re.compile(r"^\s*(?:static\s+|inline\s+|mutable\s+|const\s+)*[\w:<>,\s*&]+?[\s*&]"
                         r"(" + CONTROL + r")\s*(?:=|;|\{|\[|,)")
MORE_NAMES = re.compile(r",\s*\*?\s*(" + CONTROL + r")\s*(?:=|;|\{|,)")
SCOPE = re.compile(r"^\s*(?:template\s*<[^>]*>\s*)?(class|struct)\s+(\w+)[^;]*$")
ACCESS = re.compile(r"^\s*(public|private|protected)\s*:")


def code(line):
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    return line.split("//", 1)[0]


def check(path, rel):
    found = []
    # [depth at which the scope opened, access now]; a nested scope is as public as its outer one.
    scopes = []
    depth = 0
    pending = None
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        line = code(raw)
        opened = SCOPE.match(line)
        if opened:
            pending = "public" if opened.group(1) == "struct" else "private"
        access = ACCESS.match(line)
        if access and scopes:
            scopes[-1][1] = access.group(1)
        elif (scopes and all(s[1] == "public" for s in scopes) and depth == scopes[-1][0] + 1
              and "(" not in line.split("=")[0]):
            names = []
            first = DECLARATION.match(line)
            if first:
                names.append(first.group(1))
                names += MORE_NAMES.findall(line[first.end(1):])
            for name in names:
                found.append(f"{rel}:{number}: a public control: {name}")
        for ch in line:
            if ch == "{":
                if pending:
                    scopes.append([depth, pending])
                    pending = None
                depth += 1
            elif ch == "}":
                depth -= 1
                while scopes and depth <= scopes[-1][0]:
                    scopes.pop()
        if line.rstrip().endswith(";"):
            pending = None
    return found


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    found = []
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*.h")):
            found += check(path, path.relative_to(root).as_posix())
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
