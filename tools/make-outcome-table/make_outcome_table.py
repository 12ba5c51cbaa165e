#!/usr/bin/env python3
"""Keeps the table of learning outcomes in step with the catalogue.

content/outcomes.md lists every outcome of phases A, B and C (and the phase D topics that some activities
teach as enrichment) with its code, element and Indonesian text. This fills each row's last column with the
activities whose "CP" member names the code, in catalogue order, and copies the tables into README.md
between the markers "<!-- outcomes:begin -->" and "<!-- outcomes:end -->".

  make_outcome_table.py           rewrite both files
  make_outcome_table.py --check   change nothing; exit 1 when either file is out of date
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TABLE = ROOT / "content" / "outcomes.md"
ITEMS = ROOT / "content" / "ruzar" / "items.js"
README = ROOT / "README.md"
ROW = re.compile(r"^\| ([A-D]\.[A-Z]{3}\.\d+) \| ([^|]+?) \| ([^|]+?) \|[^\n]*\|$")
BEGIN, END = "<!-- outcomes:begin -->", "<!-- outcomes:end -->"


def catalogue():
    text = ITEMS.read_text(encoding="utf-8")
    return json.loads(text[text.index("["):text.rindex("]") + 1])


def filled(table, items):
    covering = {}
    for item in items:
        for code in item.get("CP") or []:
            covering.setdefault(code, []).append(item["ID"])
    out = []
    for line in table.split("\n"):
        m = ROW.match(line)
        if m:
            ids = ", ".join(covering.get(m.group(1), [])) or "\u2014"
            line = f"| {m.group(1)} | {m.group(2)} | {m.group(3)} | {ids} |"
        out.append(line)
    return "\n".join(out)


def tables_only(table):
    """The part of the table file that README shows: everything from the first phase heading on."""
    start = table.index("\n## ") + 1
    return table[start:].strip("\n").replace("\n## ", "\n#### ").replace("## ", "#### ", 1)


def main():
    check = "--check" in sys.argv[1:]
    table = TABLE.read_text(encoding="utf-8")
    readme = README.read_text(encoding="utf-8")
    new_table = filled(table, catalogue())
    if BEGIN not in readme or END not in readme:
        print(f"README.md lacks {BEGIN} ... {END}", file=sys.stderr)
        return 1
    head, rest = readme.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    new_readme = head + BEGIN + "\n" + tables_only(new_table) + "\n" + END + tail
    stale = [p.name for p, old, new in ((TABLE, table, new_table), (README, readme, new_readme)) if old != new]
    if check:
        for name in stale:
            print(f"{name} is out of date; run tools/make-outcome-table/make_outcome_table.py", file=sys.stderr)
        return 1 if stale else 0
    TABLE.write_text(new_table, encoding="utf-8")
    README.write_text(new_readme, encoding="utf-8")
    for name in stale:
        print(f"wrote {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
