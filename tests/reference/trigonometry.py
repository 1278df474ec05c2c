#!/usr/bin/env python3
"""Reference sines and cosines for the run-time library's tests, worked out with exact
rationals and decimal arithmetic of 80 digits, never with a maths library's sine.

  trigonometry.py dial OUT    every angle the dial stores, with cos and sin times 2^100,
                              rounded to integers, as C++ rows
  trigonometry.py sweep OUT   angles over several ranges, with cos and sin to 30 digits

An angle as the dial stores it is worked out as the processor does: each step rounded to
a 64-bit significand (halves to even), the result stored with a 40-bit significand
(halves away from zero).
"""
import decimal
import sys
from fractions import Fraction

decimal.getcontext().prec = 80
D = decimal.Decimal


def rounded(q, bits, halves_away):
    """q to the nearest number with a significand of `bits` bits."""
    if q == 0:
        return Fraction(0)
    sign = -1 if q < 0 else 1
    a = abs(q)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    scaled = a * Fraction(2) ** (bits - 1 - e)  # in [2^(bits-1), 2^bits)
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and (halves_away or whole % 2)):
        whole += 1
    return sign * whole * Fraction(2) ** (e - bits + 1)


def ext(q):
    return rounded(q, 64, halves_away=False)


def real48(q):
    return rounded(q, 40, halves_away=True)


# The constants as the compiler reads their literals.
TWO_PI = ext(Fraction("6.283185307179586477"))
ONE_TWELFTH = ext(Fraction("0.083333333333333333336"))
ONE_SIXTIETH = ext(Fraction("0.016666666666666666667"))
THREE_HALVES_PI = ext(Fraction("4.712388980384689858"))


def dial_angles():
    angles = set()
    for i in range(12):
        angles.add(real48(ext(ext(i * TWO_PI) * ONE_TWELFTH)))
    hands = set()
    for n in range(60):
        hands.add(real48(ext(ext(n * TWO_PI) * ONE_SIXTIETH)))
    for hour in range(24):
        for minute in range(60):
            hour_part = ext(hour + ext(minute * ONE_SIXTIETH))
            hands.add(real48(ext(ext(hour_part * TWO_PI) * ONE_TWELFTH)))
    # Each hand's angle turned to the canvas's zero at three o'clock.
    for phi in hands:
        angles.add(real48(ext(phi + THREE_HALVES_PI)))
    return sorted(angles)


def pi():
    """pi to the context's precision (the decimal module's documented recipe)."""
    decimal.getcontext().prec += 2
    three = D(3)
    lasts, t, s, n, na, d, da = 0, three, 3, 1, 0, 0, 24
    while s != lasts:
        lasts = s
        n, na = n + na, na + 8
        d, da = d + da, da + 32
        t = (t * n) / d
        s += t
    decimal.getcontext().prec -= 2
    return +s


PI = pi()


def cos_sin(q):
    """cos q and sin q as decimals, q reduced by whole turns first."""
    x = D(q.numerator) / D(q.denominator)
    turns = (x / (2 * PI)).to_integral_value(decimal.ROUND_HALF_EVEN)
    x -= turns * 2 * PI
    c, s = D(0), D(0)
    term, n = D(1), 0
    while True:
        if n % 2 == 0:
            c += term if n % 4 == 0 else -term
        else:
            s += term if n % 4 == 1 else -term
        n += 1
        term = term * x / n
        if n > 10 and abs(term) < D(10) ** -75:
            return c, s


def hex_literal(q):
    """An exact C++ long double literal for a dyadic rational."""
    if q == 0:
        return "0.0L"
    sign = "-" if q < 0 else ""
    a = abs(q)
    e = a.denominator.bit_length() - 1  # a power of two
    return f"{sign}0x{a.numerator:x}p-{e}L"


def split128(v):
    """v as the signed high and unsigned low 64 bits of a 128-bit integer."""
    u = v % (1 << 128)
    hi, lo = u >> 64, u & ((1 << 64) - 1)
    if hi >= 1 << 63:
        hi -= 1 << 64
    return f"{hi}LL, 0x{lo:x}ULL"


def dial(out):
    scale = D(2) ** 100
    for q in dial_angles():
        c, s = cos_sin(q)
        fixed = [int((v * scale).to_integral_value(decimal.ROUND_HALF_EVEN)) for v in (c, s)]
        out.write(f"{{{hex_literal(q)}, {{{split128(fixed[0])}}}, {{{split128(fixed[1])}}}}},\n")


def sweep_angles():
    angles = [Fraction(k, 512) for k in range(-7 * 512, 7 * 512 + 1)]  # the dial's turns
    angles += [k * Fraction(8001, 8) for k in range(-1000, 1001)]  # far out, to 1e6
    # Either side of each multiple of pi/2 up to 40, where the quarter changes.
    for k in range(1, 41):
        near = ext(Fraction(PI * k / 2))
        ulp = near - ext(near * (1 - Fraction(1, 1 << 66)))
        angles += [near + j * ulp for j in range(-3, 4)]
        angles += [-(near + j * ulp) for j in range(-3, 4)]
    angles += [Fraction(1, 1 << e) for e in (40, 80, 300, 1000)]
    angles += [-Fraction(1, 1 << e) for e in (40, 80, 300, 1000)]
    return angles


def sweep(out):
    for q in sweep_angles():
        c, s = cos_sin(q)
        out.write(f"{{{hex_literal(q)}, {c:.30e}L, {s:.30e}L}},\n")


if __name__ == "__main__":
    kind, path = sys.argv[1], sys.argv[2]
    with open(path, "w") as out:
        {"dial": dial, "sweep": sweep}[kind](out)
