#!/usr/bin/env python3
"""No code that feeds a calculation, a save or a report asks a widget what it shows.

Whether a row is in use, which model runs, whether a report may be made: the
program's state says it, not isHidden(), isVisible(), isEnabled() or isChecked()
of a control, nor whether a tab is offered (isTabVisible(), isTabEnabled()). In
Vorn the run's check reads the document too: no walk of the widget tree for the
boxes shown (ui::checkBoxes) in its glue; the other programs' windows still check
their boxes so. Checked in the files of each program that build a calculation's
input, read or write a project, or fill a report (the glue files of the window
folders, found under the folder wherever they sit in it) and in the libraries of
the models, the project files, the reports and the print, whole.

Usage: widget_state.py <source tree> [exceptions file]. Each line of the
exceptions file is "<file> <read>" (the read as written, e.g. appro->isChecked()),
a read still being removed; a line whose read is gone fails the check too, so
the list only shrinks.
"""
import pathlib
import re
import sys

import lista_eccezioni

# Per program: files of its window folder (by name, anywhere under the folder) and whole folders.
GLUE = {
    "vorn": ("vorn/window", ["form1_models.cpp", "form1_project*.cpp", "form1_stampa.cpp",
                             "form1_word.cpp", "form1_excel.cpp", "form1_inputs.cpp"]),
    "pirn": ("pirn/window", ["torbin_results.cpp", "torbin_progetto.cpp", "torbin_stampa.cpp",
                             "progetto_pirn.cpp"]),
    "qex": ("qex/window", ["formcalcolo_calcolo.cpp", "formcalcolo.cpp", "formcalcolo_geometria.cpp",
                           "formcalcolo_regole.cpp", "esportaword.cpp", "formsorgente.cpp"]),
    "wob": ("wob", ["esporta.cpp", "form1.cpp", "form2.cpp"]),
    "ondaret": ("ondaret/window", ["form3_salva.cpp"]),
}
WHOLE = [
    "vorn/models", "vorn/rules", "vorn/documento", "vorn/project", "vorn/reports", "vorn/scheda",
    "vorn/teorico",
    "pirn/engine", "pirn/geometria", "pirn/reports", "pirn/print",
    "qex/calcoli", "qex/core", "qex/reports",
    "wob/core", "ondaret/core", "dimensioni/core",
]
READ = re.compile(r"\b(?:isHidden|isVisible|isVisibleTo|isEnabled|isChecked|isTabVisible|isTabEnabled)"
                  r"\s*\([^()]*\)")
# Read in Vorn's files only.
READ_VORN = re.compile(r"\bcheckBoxes\s*\([^()]*\)")
COMMENT = re.compile(r"//.*$")


def receiver(line, end):
    """Where the object whose state is read starts: menu.at(QStringLiteral("x"))->isChecked()."""
    i = end
    while i > 0:
        c = line[i - 1]
        if c in ")]":
            depth, j = 0, i - 1
            while j >= 0:
                depth += line[j] in ")]"
                depth -= line[j] in "(["
                if depth == 0:
                    break
                j -= 1
            i = j
        elif c.isalnum() or c in "_.:" or (c == ">" and line[i - 2:i] == "->") or (c == "-" and line[i:i + 1] == ">"):
            i -= 1
        else:
            break
    return i


def files(root):
    found = set()
    for folder, names in GLUE.values():
        if not (root / folder).is_dir():
            continue
        for name in names:
            matched = sorted(p for p in (root / folder).rglob(name) if p.is_file())
            if not matched:
                yield None, f"{folder}/**/{name}: no such file: the list of glue files is out of date"
            found.update(matched)
    for folder in WHOLE:
        found.update(p for p in (root / folder).rglob("*") if p.suffix in (".h", ".cpp"))
    for path in sorted(found):
        yield path, None


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    exceptions_path = (pathlib.Path(sys.argv[2]) if len(sys.argv) > 2
                       else pathlib.Path(__file__).with_name("widget_state_exceptions.txt"))
    allowed, _ = lista_eccezioni.leggi(exceptions_path)
    out = []
    seen = set()
    for path, problem in files(root):
        if problem:
            out.append(problem)
            continue
        rel = path.relative_to(root).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
            code = COMMENT.sub("", line)
            hits = list(READ.finditer(code))
            if rel.startswith("vorn/"):
                hits += READ_VORN.finditer(code)
            for hit in sorted(hits, key=lambda h: h.start()):
                read = code[receiver(code, hit.start()):hit.end()]
                if (rel, read) in allowed:
                    seen.add((rel, read))
                    continue
                out.append(f"{rel}:{number}: widget state in code that feeds a calculation, a save or a report: "
                           f"{read}")
    out += lista_eccezioni.superate(allowed, seen, "no longer reads")
    for line in out:
        print(line)
    return 1 if out else 0


if __name__ == "__main__":
    sys.exit(main())
