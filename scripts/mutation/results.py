"""Results: the file of JSON lines, a line per mutant judged, and the summary by area."""

import json
import os
import sys


def read_results(paths):
    results = {}
    for path in paths:
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            for raw in f:
                if raw.strip():
                    r = json.loads(raw)
                    results[r["key"]] = r
    return results


def line_of(r):
    where = f'{r["file"]}:{r["line"]}'
    change = r["change"]
    if r["status"] == "killed":
        what = f'killed by {r["by"]}'
    elif r["status"] == "equivalent":
        what = f'equivalent ({r["by"]})'
    elif r["status"] == "survived" and r.get("by"):
        what = f'survived ({r["by"]})'
    elif r["status"] == "not-compiled":
        what = "does not compile, drawn again"
    else:
        what = r["status"]
    secs = f' [{r["seconds"]:.0f} s]' if r.get("seconds") else ""
    return f"{where}: {change}: {what}{secs}"


def summary(results, out=sys.stdout):
    areas = {}
    for r in results:
        a = areas.setdefault(r["area"], {"killed": 0, "survived": 0, "equivalent": 0, "not-compiled": 0,
                                         "error": 0, "seeds": set()})
        a[r["status"]] = a.get(r["status"], 0) + 1
        a["seeds"].add(str(r.get("seed", "")))
    print("area | seed | mutants | killed | equivalent | survived | score", file=out)
    total = {"killed": 0, "survived": 0, "equivalent": 0, "not-compiled": 0}
    for name in sorted(areas):
        a = areas[name]
        m = a["killed"] + a["survived"]
        score = f'{100.0 * a["killed"] / m:.0f}%' if m else "-"
        print(f'{name} | {",".join(sorted(a["seeds"]))} | {m + a["equivalent"]} | {a["killed"]} | '
              f'{a["equivalent"]} | {a["survived"]} | {score}', file=out)
        for k in total:
            total[k] += a.get(k, 0)
    m = total["killed"] + total["survived"]
    if total["not-compiled"]:
        print(f'not compiled (drawn again): {total["not-compiled"]}', file=out)
    score = 100.0 * total["killed"] / m if m else 0.0
    print(f'score: {total["killed"]} killed of {m} ({total["equivalent"]} equivalent), {score:.1f}%', file=out)
