#!/usr/bin/env python3
"""Writes the same 1000 unit expressions in Tarvik's syntax and in GNU units' syntax.

usage: make_expressions.py TARVIK_FILE UNITS_FILE
The generator has a fixed seed, so both files are the same on every run: products, quotients,
powers, sums, square roots, sines and cosines, and ratio conversions. GNU units reads an
expression and then the unit wanted; an empty second line asks for the value in base units.
"""
import random
import sys


def number(rng):
    return "%.4g" % (10 ** rng.uniform(-1, 3))


def expression(rng):
    a, b = number(rng), number(rng)
    kind = rng.randrange(7)
    if kind == 0:
        return "%s{m}*%s{s}" % (a, b), "%s m * %s s" % (a, b)
    if kind == 1:
        return "%s{kg*m}/(%s{s^2})" % (a, b), "(%s kg m) / (%s s^2)" % (a, b)
    if kind == 2:
        power = rng.randint(2, 3)
        return "(%s{m})^%d" % (a, power), "(%s m)^%d" % (a, power)
    if kind == 3:
        return "%s{m/s}+%s{m/s}" % (a, b), "%s m/s + %s m/s" % (a, b)
    if kind == 4:
        return "@SQRT(%s{m^2})" % a, "sqrt(%s m^2)" % a
    if kind == 5:
        function = rng.choice(["SIN", "COS"])
        return "@%s(%s)" % (function, a), "%s(%s)" % (function.lower(), a)
    return "%s{ft}*0.3048{m/ft}" % a, "%s ft * 0.3048 m/ft" % a


def main():
    rng = random.Random(20261216)
    pairs = [expression(rng) for _ in range(1000)]
    with open(sys.argv[1], "w") as tarvik, open(sys.argv[2], "w") as units:
        for ours, theirs in pairs:
            tarvik.write(ours + "\n")
            units.write(theirs + "\n\n")


if __name__ == "__main__":
    main()
