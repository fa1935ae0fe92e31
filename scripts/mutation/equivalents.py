"""Equivalent mutants: changes no input can tell from the code as it is, listed with the reason."""

import os
import re
import sys


def read_equivalents(path):
    """Lines "file<TAB>line's code<TAB>change<TAB>reason"; # starts a comment. A file written "file@N"
    names only the N-th line of that code in the file, for a line that stands more than once where only
    one of its places makes the change equivalent."""
    table = {}
    if not path or not os.path.exists(path):
        return table
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            if not raw.strip() or raw.lstrip().startswith("#"):
                continue
            parts = raw.rstrip("\n").split("\t")
            if len(parts) < 4:
                print(f"mutate: {path}:{n}: needs file, line, change and reason, tab-separated", file=sys.stderr)
                continue
            name, twin = parts[0].strip(), None
            place = re.fullmatch(r"(.+)@([0-9]+)", name)
            if place:
                name, twin = place.group(1), int(place.group(2))
            table[(name, parts[1].strip(), parts[2].strip(), twin)] = parts[3].strip()
    return table


def equivalent_reason(table, m):
    """The reason a mutant is listed as equivalent, or None: a line naming its place first."""
    reason = table.get((m.file, m.line_text, m.change, m.twin))
    return reason if reason is not None else table.get((m.file, m.line_text, m.change, None))
