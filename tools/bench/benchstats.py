"""Shared helpers of the benchmark runners: percentiles and the result lines run_all.sh collects."""

import math
import os


def percentile(values, fraction):
    """Nearest-rank percentile: the smallest value with at least `fraction` of the values at or below it."""
    ordered = sorted(values)
    rank = max(1, math.ceil(fraction * len(ordered)))
    return ordered[rank - 1]


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


def result_line(what, unit, program, reference, goal):
    """One line for run_all.sh: medians and 90th percentiles of program and reference, and their ratios."""
    pm, rm = median(program), median(reference)
    p9, r9 = percentile(program, 0.9), percentile(reference, 0.9)
    return "RESULT|{}|{}|{:.2f}|{:.2f}|{:.2f}|{:.2f}|{}".format(
        what, unit, pm, rm, pm / rm if rm else float("nan"), p9 / r9 if r9 else float("nan"), goal)


def load_average():
    """The machine's load average over 1, 5 and 15 minutes, as /proc/loadavg gives it."""
    one, five, fifteen = os.getloadavg()
    return "{:.2f} {:.2f} {:.2f}".format(one, five, fifteen)
