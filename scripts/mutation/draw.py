"""The draw: every mutant of the sources, in an order fixed by the seed."""

import os
import random
import sys

from .mutants import area_of, mutants_of
from .tokens import LexError


def source_files(root, paths):
    files = []
    for p in paths:
        full = os.path.join(root, p)
        if os.path.isfile(full):
            files.append((os.path.relpath(full, root), os.path.dirname(p) or "."))
            continue
        for d, subdirs, names in os.walk(full):
            subdirs.sort()
            for name in sorted(names):
                if name.endswith(".cpp"):
                    files.append((os.path.relpath(os.path.join(d, name), root), p))
    return files


def all_mutants(root, paths):
    by_area = {}
    for rel, base in source_files(root, paths):
        with open(os.path.join(root, rel), encoding="utf-8", errors="surrogateescape") as f:
            text = f.read()
        try:
            ms = mutants_of(text, rel, area_of(rel, base))
        except LexError as e:
            print(f"mutate: {rel}: {e}; skipped", file=sys.stderr)
            continue
        for m in ms:
            by_area.setdefault(m.area, []).append(m)
    return by_area


def draw(by_area, seed):
    """All mutants in the order of the draw: the areas take turns, each area's mutants shuffled, so any
    first N spread over the areas (an area runs out only when all its mutants are drawn)."""
    rng = random.Random(seed)
    queues = []
    for area in sorted(by_area):
        ms = list(by_area[area])
        rng.shuffle(ms)
        queues.append(ms)
    order = []
    while any(queues):
        for q in queues:
            if q:
                order.append(q.pop())
    return order
