#!/usr/bin/env python3
"""Late-bound calls of the library from Python against pure-Python peers, in one run:

  - clFunc.DigitoNit (the NIT check digit) against python-stdnum's
    stdnum.co.nit.calc_check_digit, for the same identifiers;
  - clNumLet.NumeroALetras with nlLetras (an amount in words, from a decimal.Decimal)
    against num2words(..., lang="es_CO", to="currency"), for the same amounts;
  - clFunc.BoolToInt, the call of a member that does almost nothing: the cost of the
    late-bound call itself.

Every timing is warmed up first; then each round times every workload once, in turn, so
that a busy moment of the machine falls on all of them alike. Prints the median
nanoseconds per call over the rounds (with the fastest and slowest round) and how many
times faster the library's call is than its peer. Run by hand against a build:

    PYTHONPATH=build/python/module /usr/bin/python3 bench/python_calls.py [rounds]

or `cmake --build build --target bench_python_calls`.
"""
import gc
import statistics
import sys
import time
from decimal import Decimal

from num2words import num2words
from stdnum.co import nit

import brelmix

IDENTIFIERS = ["800123456", "890903938", "860034313", "900373913", "811007832"]
AMOUNTS = [Decimal("1234.50"), Decimal("21.00"), Decimal("1000000.99"), Decimal("457830.05"), Decimal("9.10")]
ROUNDS = 15
ROUND_SECONDS = 0.02  # the length of one timing of one workload


class Workload:
    def __init__(self, name, function, items, peer_of=None, aim=None):
        self.name, self.function, self.items = name, function, items
        self.peer_of, self.aim = peer_of, aim  # the library's workload this one is the peer of
        self.repeat = 1
        self.samples = []

    def run(self):
        """Nanoseconds per call of one timing: `repeat` passes over the items."""
        function, items = self.function, self.items
        gc_was_enabled = gc.isenabled()
        gc.disable()
        try:
            start = time.perf_counter_ns()
            for _ in range(self.repeat):
                for item in items:
                    function(item)
            elapsed = time.perf_counter_ns() - start
        finally:
            if gc_was_enabled:
                gc.enable()
        return elapsed / (self.repeat * len(items))

    def warm_up(self):
        """Runs until a timing lasts about ROUND_SECONDS, which sets the passes per timing."""
        while True:
            ns = self.run() * self.repeat * len(self.items)
            if ns >= ROUND_SECONDS * 1e9:
                return
            self.repeat = max(self.repeat * 2, int(self.repeat * ROUND_SECONDS * 1e9 / max(ns, 1.0)))

    @property
    def median(self):
        return statistics.median(self.samples)


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else ROUNDS
    brelmix.set_locale("point")
    brelmix.set_message_box(lambda prompt, flags, title: None)
    f = brelmix.clFunc()
    words = brelmix.clNumLet()

    def amount_in_words(amount):
        words.NumeroALetras(amount)
        return words.nlLetras

    def peer_amount_in_words(amount):
        return num2words(amount, lang="es_CO", to="currency")

    for identifier in IDENTIFIERS:  # both give the same digit before either is timed
        if f.DigitoNit(identifier) != int(nit.calc_check_digit(identifier)):
            sys.exit(f"{identifier}: DigitoNit and calc_check_digit differ")
    if amount_in_words(Decimal("1234.50")) != "MIL DOSCIENTOS TREINTA Y CUATRO PESOS CON 50/100 M/L. ":
        sys.exit("NumeroALetras does not write 1234.50 as expected")

    call_alone = Workload("clFunc.BoolToInt (the call alone)", f.BoolToInt, [True, False] * 5)
    digit = Workload("clFunc.DigitoNit", f.DigitoNit, IDENTIFIERS)
    digit_peer = Workload("  stdnum.co.nit.calc_check_digit", nit.calc_check_digit, IDENTIFIERS, digit, 7)
    amount = Workload("clNumLet.NumeroALetras + nlLetras", amount_in_words, AMOUNTS)
    amount_peer = Workload("  num2words(lang='es_CO', to='currency')", peer_amount_in_words, AMOUNTS, amount, 100)
    workloads = [call_alone, digit, digit_peer, amount, amount_peer]

    for w in workloads:
        w.warm_up()
    for _ in range(rounds):
        for w in workloads:
            w.samples.append(w.run())

    print(f"{rounds} rounds, each workload timed once per round in turn; median (fastest-slowest) ns per call")
    for w in workloads:
        line = f"{w.name:42} {w.median:10.1f} ns  ({min(w.samples):.1f}-{max(w.samples):.1f})"
        if w.peer_of is not None:
            ratio = w.median / w.peer_of.median
            line += f"   brelmix is {ratio:.1f}x faster (aim {w.aim}x)"
        print(line)


if __name__ == "__main__":
    main()
