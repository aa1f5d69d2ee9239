#!/usr/bin/env python3
"""The tree has one number reader: runtime::parseNumber (and parseSingle beside it).

Flagged in the product folders, outside platform/runtime:
- a function that turns text into a number under a reader's name: parse*, readNumber*,
  readSingle*, leggiNumero*, LeggiNumero* returning double, float or an optional or
  expected of one;
- a direct conversion: toDouble(, toFloat(, std::stod/stof/stold(, strtod/strtof(, atof(.
Each conversion in the allowed list is allowed; Qt callers hand the reader
text.toStdString().

Usage: number_readers.py <source tree> [allowed list]. Each line of the list is
"<file> <conversion as written, e.g. toDouble(&ok)> # reason"; a line whose conversion is gone fails the
check too, so the list only shrinks.
"""
import pathlib
import re
import sys

import lista_eccezioni

FOLDERS = ["vorn", "pirn", "qex", "wob", "ondaret", "dimensioni", "common", "platform", "acoustics",
           "ambienti", "graphics3d"]
OWN = ["platform/runtime/"]
NUMBER = r"(?:double|float|std::optional<(?:double|float)>|std::expected<(?:double|float),[^>]*>)"
READER = re.compile(r"^\s*(?:\[\[nodiscard\]\]\s*)?(?:static\s+|inline\s+)*" + NUMBER +
                    r"\s+(?:\w+::)*(?P<name>(?:parse|readNumber|readSingle|leggiNumero|LeggiNumero)\w*)\s*\(")
CONVERSION = re.compile(r"\b(?:toDouble|toFloat)\([^()]*\)|\b(?:std::)?(?:stod|stof|stold|strtod|strtof|atof)\(")
COMMENT = re.compile(r"//.*$")


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    allowed_path = (pathlib.Path(sys.argv[2]) if len(sys.argv) > 2
                    else pathlib.Path(__file__).with_name("number_readers_allowed.txt"))
    allowed, problem = lista_eccezioni.leggi(allowed_path, ragione_richiesta=True)
    if problem:
        print(problem)
        return 1
    out, seen = [], set()
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            rel = path.relative_to(root).as_posix()
            if any(rel.startswith(o) for o in OWN):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
                code = COMMENT.sub("", line)
                reader = READER.match(code)
                if reader:
                    out.append(f"{rel}:{number}: a number reader beside runtime::parseNumber: {reader.group('name')}")
                for hit in CONVERSION.finditer(code):
                    conversion = hit.group(0).strip()
                    if (rel, conversion) in allowed:
                        seen.add((rel, conversion))
                        continue
                    out.append(f"{rel}:{number}: a number read outside runtime::parseNumber: {conversion}")
    out += lista_eccezioni.superate(allowed, seen, "no longer converts")
    for line in out:
        print(line)
    return 1 if out else 0


if __name__ == "__main__":
    sys.exit(main())
