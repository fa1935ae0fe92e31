"""The coverage of the table: per choice, how many kitchens drew it."""

from .choices import NOT_DRAWN, choice_table, drawn_choices


def coverage(kitchens):
    """Per choice of the table, how many of the kitchens drew it."""
    counts = {key: 0 for key in choice_table()}
    for k in kitchens:
        count_drawn(counts, k)
    return counts


def count_drawn(counts, k):
    """Adds the choices kitchen k drew to counts (of coverage)."""
    for key in drawn_choices(k):
        if key in counts:
            counts[key] += 1


def print_coverage(kitchens, title, excused=None):
    """Prints the coverage of the kitchens; False when a drawable choice was drawn by none of them. A choice of
    excused (choice: the known faults it is drawn with) is named with them, not counted as never drawn."""
    counts = coverage(kitchens)
    excused = excused or {}
    print(title)
    never = []
    for key, n in counts.items():
        if key in NOT_DRAWN:
            print("     -  %s (not drawn: %s)" % (key, NOT_DRAWN[key]))
        elif not n and key in excused:
            print("     -  %s (not drawn: only with the known faults %s)" % (key, ", ".join(excused[key])))
        else:
            print("  %4d  %s%s" % (n, key, "" if n else "  NEVER DRAWN"))
            if not n:
                never.append(key)
    drawable = len(counts) - len([k for k in counts if k in NOT_DRAWN])
    left = len([k for k in counts if k in excused and not counts[k] and k not in NOT_DRAWN])
    print("%d of %d choices drawn%s%s" % (drawable - len(never) - left, drawable,
                                           ", %d only with known faults" % left if left else "",
                                           "; never: " + "; ".join(never) if never else ""))
    return not never
