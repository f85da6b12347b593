#!/usr/bin/env python3
"""Measures the engine's accuracy against mpmath at 40 digits.

For each function it draws arguments across the domain, has tarvik-accuracy-probe evaluate
them, and reports the largest error in units in the last place (ulp) of the 80-bit result and
how many 16-digit results differ from the correctly rounded 16-digit text. It then checks
FormatGeneral against exact rounding on random 80-bit values at every N from 1 to 17.

usage: accuracy.py PROBE [--samples N] [--seed S]
"""
import argparse
import random
import subprocess
import sys
from fractions import Fraction

import mpmath
from mpmath import mp, mpf

mp.dps = 40


def exact_from_hex(text):
    """An exact Fraction from C's %La output, e.g. 0xc.90fdaa22168c235p-2."""
    sign = -1 if text.startswith("-") else 1
    body = text.lstrip("-")[2:]
    mantissa, exponent = body.split("p")
    whole, _, frac = mantissa.partition(".")
    value = Fraction(int(whole + frac, 16), 16 ** len(frac))
    return sign * value * Fraction(2) ** int(exponent)


def ulp_of(value):
    """The 80-bit ulp at the magnitude of an exact (mpf) value: 64-bit significand."""
    if value == 0:
        return mpf(2) ** -16445
    exponent = int(mpmath.floor(mpmath.log(abs(value), 2)))
    return mpf(2) ** max(exponent - 63, -16445)


def general_text(value, digits):
    """The general number format, rounding the exact value half to even."""
    value = Fraction(value)
    if value == 0:
        return "0"
    negative = value < 0
    magnitude = abs(value)
    exponent = len(str(magnitude.numerator)) - len(str(magnitude.denominator))
    while Fraction(10) ** exponent > magnitude:
        exponent -= 1
    while Fraction(10) ** (exponent + 1) <= magnitude:
        exponent += 1
    scaled = magnitude / Fraction(10) ** (exponent - digits + 1)
    q = round(scaled)  # exact ties go to the even integer
    if q == 10 ** digits:
        q //= 10
        exponent += 1
    significand = str(q).rstrip("0") or "0"
    sign = "-" if negative else ""
    if -5 <= exponent <= digits - 1:
        if exponent < 0:
            return sign + "0." + "0" * (-exponent - 1) + significand
        whole = exponent + 1
        if len(significand) <= whole:
            return sign + significand + "0" * (whole - len(significand))
        return sign + significand[:whole] + "." + significand[whole:]
    rest = "." + significand[1:] if len(significand) > 1 else ""
    return sign + significand[0] + rest + "E" + str(exponent)


def decimal_text(fraction):
    """Exact decimal expansion of a dyadic fraction."""
    sign = "-" if fraction < 0 else ""
    fraction = abs(fraction)
    power = 0
    while fraction.denominator != 1:
        fraction *= 10
        power += 1
    digits = str(fraction.numerator).rjust(power + 1, "0")
    return sign + (digits[:-power] + "." + digits[-power:] if power else digits)


def spread(rng, low, high):
    return rng.uniform(low, high)


def magnitudes(rng, low, high, signed=False):
    value = 10 ** rng.uniform(low, high)
    return -value if signed and rng.random() < 0.5 else value


RADIANS = mpmath.pi / 180

FUNCTIONS = [
    # name, keyword, mode, reference, argument generator
    ("LN", "@LN(", "R", mpmath.log, lambda r: magnitudes(r, -300, 300)),
    ("LN near 1", "@LN(", "R", mpmath.log, lambda r: 1 + spread(r, -1e-3, 1e-3)),
    ("LOG10", "@LOG10(", "R", mpmath.log10, lambda r: magnitudes(r, -300, 300)),
    ("EXP", "@EXP(", "R", mpmath.exp, lambda r: spread(r, -690, 690)),
    ("SIN", "@SIN(", "R", mpmath.sin, lambda r: spread(r, -10, 10)),
    ("COS", "@COS(", "R", mpmath.cos, lambda r: spread(r, -10, 10)),
    ("TAN", "@TAN(", "R", mpmath.tan, lambda r: spread(r, -1.5, 1.5)),
    ("SIN large", "@SIN(", "R", mpmath.sin, lambda r: spread(r, -1e6, 1e6)),
    ("ARCTAN", "@ARCTAN(", "R", mpmath.atan, lambda r: magnitudes(r, -10, 10, True)),
    ("ARCSIN", "@ARCSIN(", "R", mpmath.asin, lambda r: spread(r, -1, 1)),
    ("ARCCOS", "@ARCCOS(", "R", mpmath.acos, lambda r: spread(r, -1, 1)),
    ("SINH", "@SINH(", "R", mpmath.sinh, lambda r: spread(r, -700, 700)),
    ("COSH", "@COSH(", "R", mpmath.cosh, lambda r: spread(r, -700, 700)),
    ("SQRT", "@SQRT(", "R", mpmath.sqrt, lambda r: magnitudes(r, -300, 300)),
    ("TDEGFTOTDEGC", "@TDEGFTOTDEGC(", "R", lambda x: (x - 32) / mpf("1.8"),
     lambda r: spread(r, -400, 1000)),
    ("TDEGCTOTDEGK", "@TDEGCTOTDEGK(", "R", lambda x: x + mpf("273.16"),
     lambda r: spread(r, -200, 1000)),
    ("SIN degrees", "@SIN(", "D", lambda x: mpmath.sin(x * RADIANS),
     lambda r: spread(r, -720, 720)),
    ("COS degrees", "@COS(", "D", lambda x: mpmath.cos(x * RADIANS),
     lambda r: spread(r, -720, 720)),
    ("TAN degrees", "@TAN(", "D", lambda x: mpmath.tan(x * RADIANS), lambda r: spread(r, -89, 89)),
    ("ARCTAN degrees", "@ARCTAN(", "D", lambda x: mpmath.atan(x) / RADIANS,
     lambda r: magnitudes(r, -10, 10, True)),
]


def ask(probe, lines):
    result = subprocess.run([probe], input="\n".join(lines) + "\n", capture_output=True,
                            text=True, check=True)
    return result.stdout.splitlines()


def measure_functions(probe, rng, samples):
    rows = []
    for name, keyword, mode, reference, generate in FUNCTIONS:
        texts = ["%.20g" % generate(rng) for _ in range(samples)]
        requests = []
        for text in texts:
            requests.append("E R " + text)
            requests.append("E %s %s%s)" % (mode, keyword, text))
        answers = ask(probe, requests)
        worst = 0.0
        worst_argument = ""
        misrounded = 0
        for text, argument_line, result_line in zip(texts, answers[0::2], answers[1::2]):
            x = mpf(exact_from_hex(argument_line.split()[0]).numerator) / \
                exact_from_hex(argument_line.split()[0]).denominator
            exact = reference(x)
            hex_text, shown = result_line.split()
            got = exact_from_hex(hex_text)
            error = abs(mpf(got.numerator) / got.denominator - exact) / ulp_of(exact)
            if error > worst:
                worst, worst_argument = float(error), text
            expected = general_text(Fraction(mpmath.nstr(exact, 40, strip_zeros=False,
                                                         min_fixed=-mpmath.inf,
                                                         max_fixed=mpmath.inf)), 16)
            if shown != expected:
                misrounded += 1
        rows.append((name, samples, worst, worst_argument, misrounded))
    return rows


def random_extended(rng):
    significand = rng.getrandbits(63) | (1 << 63)
    exponent = rng.randint(-400, 400) - 63
    value = Fraction(significand) * Fraction(2) ** exponent
    return -value if rng.random() < 0.5 else value


def measure_format(probe, rng, samples):
    values = [random_extended(rng) for _ in range(samples)]
    # Exact ties: small integers and halves at low digit counts.
    values += [Fraction(k, 2) for k in range(1, 200, 2)] + [Fraction(k, 8) for k in range(1, 80)]
    requests = []
    expected = []
    for value in values:
        text = decimal_text(value)
        for digits in range(1, 18):
            requests.append("F %d %s" % (digits, text))
            expected.append(general_text(value, digits))
    answers = ask(probe, requests)
    wrong = [(r, a, e) for r, a, e in zip(requests, answers, expected) if a != e]
    return len(requests), wrong


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("probe")
    parser.add_argument("--samples", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=20261216)
    args = parser.parse_args()
    rng = random.Random(args.seed)

    print("function          samples  max ulp   16-digit misrounded   worst argument")
    for name, samples, worst, argument, misrounded in measure_functions(args.probe, rng,
                                                                         args.samples):
        print("%-17s %7d  %7.3f   %19d   %s" % (name, samples, worst, misrounded, argument))

    checked, wrong = measure_format(args.probe, rng, args.samples)
    print("\nFormatGeneral: %d values at every N from 1 to 17 (%d texts) checked against exact"
          " rounding, %d differ" % (checked // 17, checked, len(wrong)))
    for request, answer, want in wrong[:10]:
        print("  %s -> %s (expected %s)" % (request[:60], answer, want))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
