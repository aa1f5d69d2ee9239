#!/usr/bin/env python3
"""Writes common/modelli_precedenti.cpp: the content digest of every version of
every template that the history of data/templates holds, and of every database
the suite ships under its own name as each release given by --databases built
it, so that a data folder can tell a file as shipped (replaced at the next
start) from one the user edited (kept). The databases' digests already in the
file are kept: a release adds its own.

The digests are those of common/aggiorna_dati.cpp. A template's: SHA-256 over
the package entries in name order, each as name, "\\n", its length, "\\n", its
bytes. A database's (database_digest): SHA-256 over its tables, whatever
SQLite wrote around them.

Usage (from the tree's root):
  scripts/template_digests.py [revision] [--databases <release's share/ZUMAROpro>]...
"""
import argparse
import glob
import hashlib
import io
import os
import re
import sqlite3
import struct
import subprocess
import zipfile

OUTPUT = "common/modelli_precedenti.cpp"


def git(*args):
    return subprocess.run(["git", *args], check=True, capture_output=True).stdout


def digest(entries):
    h = hashlib.sha256()
    for name in sorted(entries):
        data = entries[name]
        h.update(name.encode() + b"\n" + str(len(data)).encode() + b"\n" + data)
    return h.hexdigest()


def blob(sha):
    return git("cat-file", "blob", sha)


def shipped_databases(share):
    """The databases of a defaults folder the suite ships under its own name, as
    BasiSpedite in common/aggiorna_dati.cpp lists them."""
    base = os.path.join(share, "Databases", "Database")
    found = [f"Databases/Database/{name}" for name in ("Database_teorico.db", "DatabaseSorgenti.db")
             if os.path.isfile(os.path.join(base, name))]
    for path in sorted(glob.glob(os.path.join(glob.escape(base), "*", "*.db"))):
        found.append("Databases/Database/" + os.path.relpath(path, base).replace(os.sep, "/"))
    return found


def database_digest(path):
    """Tables in name order, each as "T" name, then "C" name tab type per column,
    then its rows in rowid order, each value tagged by its storage class."""
    h = hashlib.sha256()
    con = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    tables = [t for (t,) in con.execute("SELECT name FROM sqlite_master WHERE type = 'table' "
                                        "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name")]
    for table in tables:
        h.update(b"T" + table.encode() + b"\n")
        quoted = '"' + table.replace('"', '""') + '"'
        for row in con.execute(f"PRAGMA table_info({quoted})"):
            h.update(b"C" + row[1].encode() + b"\t" + row[2].encode() + b"\n")
        for row in con.execute(f"SELECT * FROM {quoted} ORDER BY rowid"):
            for v in row:
                if v is None:
                    h.update(b"N\n")
                elif isinstance(v, int):
                    h.update(b"I" + str(v).encode() + b"\n")
                elif isinstance(v, float):
                    h.update(b"R" + format(struct.unpack("<Q", struct.pack("<d", v))[0], "016x").encode() + b"\n")
                else:
                    data = v.encode() if isinstance(v, str) else bytes(v)
                    h.update((b"S" if isinstance(v, str) else b"B") + str(len(data)).encode() + b"\n" + data + b"\n")
            h.update(b"E\n")
    con.close()
    return h.hexdigest()


def known_databases():
    """The database rows the file already holds."""
    try:
        text = open(OUTPUT, encoding="utf-8").read()
    except FileNotFoundError:
        return set()
    section = text.split("BasiPrecedenti", 1)[1] if "BasiPrecedenti" in text else ""
    rows = re.findall(r'\{\s*((?:"[^"]*"\s*)+),\s*"([0-9a-f]{64})"\s*\}', section)
    # clang-format may split a long path into adjacent literals.
    return {("".join(re.findall(r'"([^"]*)"', path)), digest) for path, digest in rows}


def rows_of(found):
    return "\n".join(f'    {{"{n}", "{d}"}},' for n, d in sorted(found))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("revision", nargs="?", default="HEAD")
    parser.add_argument("--databases", action="append", default=[])
    args = parser.parse_args()
    revision = args.revision
    databases = known_databases()
    for share in args.databases:
        for relative in shipped_databases(share):
            databases.add((relative, database_digest(os.path.join(share, relative))))
    found = set()
    for commit in git("rev-list", revision, "--", "data/templates").decode().split():
        templates = {}
        for line in git("ls-tree", "-r", commit, "data/templates").decode().splitlines():
            meta, path = line.split("\t", 1)
            sha = meta.split()[2]
            parts = path.split("/")
            if len(parts) < 3:
                continue
            name = parts[2]
            if not name.lower().endswith((".docx", ".xlsx")):
                continue
            if len(parts) == 3:  # a packed template kept as it is
                with zipfile.ZipFile(io.BytesIO(blob(sha))) as z:
                    templates[name] = {i.filename: z.read(i) for i in z.infolist() if not i.is_dir()}
            else:
                templates.setdefault(name, {})["/".join(parts[3:])] = blob(sha)
        for name, entries in templates.items():
            found.add((name, digest(entries)))
    rows = rows_of(found)
    with open(OUTPUT, "w", encoding="utf-8") as out:
        out.write(f"""// Generated by scripts/template_digests.py: do not edit by hand.
#include "common/aggiorna_dati.h"

namespace ZumaroCommonModule {{

// Every template the earlier releases shipped, by name and content digest.
const std::vector<ModelloPrecedente>& ModelliPrecedenti() {{
    static const std::vector<ModelloPrecedente> modelli = {{
{rows}
    }};
    return modelli;
}}

// Every database the earlier releases shipped under the suite's own name, by
// path in the data folder and content digest.
const std::vector<BasePrecedente>& BasiPrecedenti() {{
    static const std::vector<BasePrecedente> basi = {{
{rows_of(databases)}
    }};
    return basi;
}}

}} // namespace ZumaroCommonModule
""")
    subprocess.run(["clang-format", "-i", OUTPUT], check=True)


if __name__ == "__main__":
    main()
