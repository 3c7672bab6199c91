#!/usr/bin/env python3
"""Late-bound calls of the library from Python against pure-Python peers, in one run:

  - clFunc.DigitoNit (the NIT check digit) against python-stdnum's
    stdnum.co.nit.calc_check_digit, for the same identifiers;
  - clNumLet.NumeroALetras with nlLetras (an amount in words) against num2words(...,
    lang="es_CO", to="currency"), for the same amounts;
  - clFunc.BoolToInt, the call of a member that does almost nothing: the cost of the
    late-bound call itself.

Prints nanoseconds per call (the best of several rounds) and how many times faster the
library's call is. Run by hand against a build:

    PYTHONPATH=build/python/module /usr/bin/python3 bench/python_calls.py

or `cmake --build build --target bench_python_calls`.
"""
import sys
import timeit
from decimal import Decimal

from num2words import num2words
from stdnum.co import nit

import brelmix

IDENTIFIERS = ["800123456", "890903938", "860034313", "900373913", "811007832"]
AMOUNTS = [Decimal("1234.50"), Decimal("21.00"), Decimal("1000000.99"), Decimal("457830.05"), Decimal("9.10")]
ROUNDS = 7


def per_call_ns(function, items, calls):
    """The best of several rounds, in nanoseconds per call of function(item)."""
    runs = timeit.repeat(lambda: [function(i) for i in items], number=calls, repeat=ROUNDS)
    return min(runs) / (calls * len(items)) * 1e9


def main():
    brelmix.set_locale("point")
    brelmix.set_message_box(lambda prompt, flags, title: None)
    f = brelmix.clFunc()
    words = brelmix.clNumLet()

    def amount_in_words(amount):
        words.NumeroALetras(amount)
        return words.nlLetras

    for identifier in IDENTIFIERS:  # both give the same digit before either is timed
        if f.DigitoNit(identifier) != int(nit.calc_check_digit(identifier)):
            sys.exit(f"{identifier}: DigitoNit and calc_check_digit differ")
    if amount_in_words(Decimal("1234.50")) != "MIL DOSCIENTOS TREINTA Y CUATRO PESOS CON 50/100 M/L. ":
        sys.exit("NumeroALetras does not write 1234.50 as expected")

    rows = [
        ("clFunc.BoolToInt (the call alone)", per_call_ns(f.BoolToInt, [True, False] * 5, 20000), None),
        ("clFunc.DigitoNit", per_call_ns(f.DigitoNit, IDENTIFIERS, 20000), None),
        ("  stdnum.co.nit.calc_check_digit", per_call_ns(nit.calc_check_digit, IDENTIFIERS, 5000), 1),
        ("clNumLet.NumeroALetras + nlLetras", per_call_ns(amount_in_words, AMOUNTS, 5000), None),
        ("  num2words(lang='es_CO', to='currency')", per_call_ns(
            lambda a: num2words(a, lang="es_CO", to="currency"), AMOUNTS, 200), 3),
    ]
    for name, ns, ours in rows:
        line = f"{name:42} {ns:10.1f} ns per call"
        if ours is not None:
            line += f"   brelmix is {ns / rows[ours][1]:.1f}x faster"
        print(line)


if __name__ == "__main__":
    main()
