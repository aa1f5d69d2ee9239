#!/usr/bin/env python3
"""No window class is handed to another window, a report or a file reader.

Checked on the includes of headers and sources, followed through the tree's
own headers, and on forward declarations:
- no file of a program outside its window folder (reports, print, project
  files, readers, cores) includes a window header of that program;
- no file of a window folder but the main window's own (<main>.*, <main>_*.*)
  includes its program's main-window header or declares its class.

Usage: window_includes.py <source tree> [exceptions file]. Each line of the
exceptions file is a header still breaking a rule, with a comment saying it
is being removed; a line whose header no longer breaks one fails the check
too, so the list only shrinks.
"""
import pathlib
import re
import sys

# Program: (window folders or files, main-window header, main-window class).
PROGRAMS = {
    "vorn": (["vorn/window/"], "vorn/window/finestra/form1.h", "Form1"),
    "pirn": (["pirn/window/"], "pirn/window/torbin.h", "TORBIN"),
    "qex": (["qex/window/"], "qex/window/mdiformmain.h", "MDIFormMain"),
    "ondaret": (["ondaret/window/"], "ondaret/window/form1.h", "Form1"),
    "dimensioni": (["dimensioni/window/"], "dimensioni/window/dimensioni2.h", "Dimensioni2"),
    # Wob's windows sit at the top of its folder, beside the export.
    "wob": (["wob/form1.", "wob/form2.", "wob/icone."], "wob/form1.h", "Form1"),
}
# Folders beside the main window's that hold its own member functions.
OWN_FOLDERS = {"vorn": ("vorn/window/relazioni",)}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    exceptions_path = (pathlib.Path(sys.argv[2]) if len(sys.argv) > 2
                       else pathlib.Path(__file__).with_name("window_includes_exceptions.txt"))
    files = {p.relative_to(root).as_posix() for prog in PROGRAMS
             for pattern in ("*.h", "*.cpp") for p in (root / prog).rglob(pattern)}
    # The program itself starts its main window.
    files -= {prog + "/main.cpp" for prog in PROGRAMS}

    includes = {}

    def direct(h):
        if h not in includes:
            found = []
            text = (root / h).read_text(encoding="utf-8", errors="replace")
            for name in INCLUDE.findall(text):
                for candidate in (name, (pathlib.PurePosixPath(h).parent / name).as_posix()):
                    if (root / candidate).is_file():
                        found.append(candidate)
                        break
            includes[h] = found
        return includes[h]

    def reaches(h, wanted):
        """The include chain from h to the first header `wanted` accepts, or None."""
        seen, stack = {h}, [(h, [h])]
        while stack:
            current, chain = stack.pop()
            for inc in direct(current):
                if inc in seen:
                    continue
                seen.add(inc)
                if wanted(inc):
                    return chain + [inc]
                stack.append((inc, chain + [inc]))
        return None

    def in_window(h, folders):
        return any(h.startswith(f) for f in folders)

    broken = {}
    for prog, (folders, main_header, main_class) in PROGRAMS.items():
        main_folder, main_name = main_header.rsplit("/", 1)
        main_stem = main_name.rsplit(".", 1)[0]
        declares = re.compile(r"^\s*class\s+" + main_class + r"\s*;", re.MULTILINE)
        for h in sorted(x for x in files if x.startswith(prog + "/")):
            if not in_window(h, folders):
                chain = reaches(h, lambda inc: in_window(inc, folders))
                if chain:
                    broken[h] = "includes a window header: " + " -> ".join(chain)
                continue
            folder, name = h.rsplit("/", 1)
            stem = name.rsplit(".", 1)[0]
            if folder in (main_folder, *OWN_FOLDERS.get(prog, ())) and (
                    stem == main_stem or stem.startswith(main_stem + "_")):
                continue  # the main window's own files
            chain = reaches(h, lambda inc: inc == main_header)
            if chain:
                broken[h] = "includes the main window's header: " + " -> ".join(chain)
            elif declares.search((root / h).read_text(encoding="utf-8", errors="replace")):
                broken[h] = f"declares the main window's class {main_class}"

    known = {}
    problems = []
    for number, line in enumerate(exceptions_path.read_text(encoding="utf-8").splitlines(), 1):
        path, _, comment = line.partition("#")
        path = path.strip()
        if not path:
            continue
        if "being removed" not in comment:
            problems.append(f"{exceptions_path.name}:{number}: '{path}' needs a comment saying it is being removed")
        known[path] = number

    for h, why in sorted(broken.items()):
        if h not in known:
            problems.append(f"{h} {why}")
    for h, number in sorted(known.items(), key=lambda kv: kv[1]):
        if h not in broken:
            problems.append(f"{exceptions_path.name}:{number}: {h} no longer breaks a rule: remove the line")

    for h in sorted(set(broken) & set(known)):
        print(f"known, being removed: {h} {broken[h]}")
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
