#!/usr/bin/env python3
"""Writes the databases a release shipped under the suite's own name as text
sources (schema.sql and one TSV per table, the format zumaro_datagen reads),
so that the upgrade tests rebuild a data folder that release seeded from
files in the tree.

Usage: tests/upgrade/dump_release.py <release's share/ZUMAROpro> <out folder>
"""
import os
import sqlite3
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from template_digests import shipped_databases  # noqa: E402


def field(value):
    if value is None:
        return "\\N"
    if isinstance(value, float):
        return repr(value)
    if isinstance(value, bytes):
        raise SystemExit("a blob cannot be written as a table source")
    text = str(value)
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def dump(database, out):
    os.makedirs(out, exist_ok=True)
    con = sqlite3.connect(f"file:{database}?mode=ro", uri=True)
    statements = [sql for (sql,) in con.execute(
        "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY type DESC, name")]
    with open(os.path.join(out, "schema.sql"), "w", encoding="utf-8", newline="\n") as f:
        f.write(";\n".join(statements) + ";\n")
    for (table,) in con.execute("SELECT name FROM sqlite_master WHERE type = 'table' "
                                "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"):
        quoted = '"' + table.replace('"', '""') + '"'
        columns = [row[1] for row in con.execute(f"PRAGMA table_info({quoted})")]
        with open(os.path.join(out, table + ".tsv"), "w", encoding="utf-8", newline="\n") as f:
            f.write("\t".join(columns) + "\n")
            for row in con.execute(f"SELECT * FROM {quoted} ORDER BY rowid"):
                f.write("\t".join(field(v) for v in row) + "\n")


def main():
    share, out = sys.argv[1], sys.argv[2]
    for relative in shipped_databases(share):
        dump(os.path.join(share, relative), os.path.join(out, relative))


if __name__ == "__main__":
    main()
