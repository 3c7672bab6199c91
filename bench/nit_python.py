#!/usr/bin/env python3
"""The NIT check digit from Python, in one run: one late-bound call of the library
(clFunc.DigitoNit through the brelmix module) against python-stdnum's
stdnum.co.nit.calc_check_digit for the same identifiers. Prints both timings per call and
their ratio. Run by hand against a build:

    PYTHONPATH=build/python/module /usr/bin/python3 bench/nit_python.py

or `cmake --build build --target bench_nit_python`.
"""
import sys
import timeit

import brelmix
from stdnum.co import nit

IDENTIFIERS = ["800123456", "890903938", "860034313", "900373913", "811007832"]
CALLS = 20000
ROUNDS = 7


def best_per_call(statement):
    """The best of several rounds, in microseconds per call."""
    runs = timeit.repeat(statement, number=CALLS, repeat=ROUNDS)
    return min(runs) / (CALLS * len(IDENTIFIERS)) * 1e6


def main():
    brelmix.set_locale("point")
    f = brelmix.clFunc()
    for identifier in IDENTIFIERS:  # both give the same digit before either is timed
        ours, theirs = f.DigitoNit(identifier), int(nit.calc_check_digit(identifier))
        if ours != theirs:
            sys.exit(f"{identifier}: DigitoNit gives {ours}, calc_check_digit {theirs}")

    late_bound = best_per_call(lambda: [f.DigitoNit(i) for i in IDENTIFIERS])
    stdnum = best_per_call(lambda: [nit.calc_check_digit(i) for i in IDENTIFIERS])
    print(f"brelmix clFunc.DigitoNit (late bound): {late_bound:.3f} us per call")
    print(f"stdnum.co.nit.calc_check_digit:        {stdnum:.3f} us per call")
    print(f"ratio brelmix / stdnum:                {late_bound / stdnum:.2f}")


if __name__ == "__main__":
    main()
