#!/usr/bin/env python3
"""Writes the table of every labelled formula's exact double for tests/formula_bits_test.cpp.

Each formula is evaluated here by the Python model's own operations (sheets.py), independently of
the C++. For every formula a few regroupings that a slip could produce (another degree conversion,
another association, a term formed in another order) are tried as well, and rows are chosen from
generated gears until each regrouping gives a different double on at least one row, so that a
regrouped formula in the C++ fails the test. Failing rows are listed by hand, one fact each.

usage: formula_bits.py [OUTPUT]   (default: tests/formulas/formula_bits.inc; "-" for stdout)
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sheets  # noqa: E402
from sheets import F, PI, Fail, acos, atan, cos, even, rad1, rad2, round16, rounded, sin, tan, inv_step  # noqa: E402

P = F(PI)


def inv_deg(a):
    return tan(rad1(a)) - P * (a / 180)


def four_steps(c, start):
    phi = F(start)
    for _ in range(4):
        phi = inv_step(c, phi)
    return phi


def four_steps_regrouped(c, start):
    phi = F(start)
    for _ in range(4):
        phi = acos(sin(rad1(phi)) / (c + rad2(phi))) * (180 / P)
    return phi


# ---- the formulas, by label: (inputs, the formula, regroupings) -------------------------------
# Inputs are names of a generated gear's quantities (see gear() below).

def E13(z, D, dp):
    if even(z):
        return D + dp
    return D * cos(((90 / z) * P) / 180) + dp


def I5M(z, D, dp):
    if even(z):
        return D - dp
    return cos(rad1(90 / z)) * D - dp


def I7(ia, e, dp, z, m, a, pin, nominal):
    invM = (ia + e / (z * m)) - (dp / (z * m)) / cos(P * (a / 180))
    aM = four_steps(invM, a)
    D = (cos(rad1(a)) * (z * m)) / cos(rad1(aM))
    return rounded(I5M(z, D, pin) - nominal, 3)


def Q1(z, m, a, N):
    if even(z):
        c = (cos(rad1(a)) * (z * m)) / N
    else:
        c = (cos(rad1(90 / z)) * (cos(rad1(a)) * (z * m))) / N
    return 180 * (acos(c) / P)


def Q1_alpha_quotient_first(z, m, a, N):
    if even(z):
        c = (cos(rad2(a)) * (z * m)) / N
    else:
        c = (cos(rad1(90 / z)) * (cos(rad2(a)) * (z * m))) / N
    return 180 * (acos(c) / P)


FORMULAS = {
    "E1": (["a", "b"], lambda a, b: tan(rad1(a)) / cos(rad1(b)), [
        lambda a, b: tan(rad2(a)) / cos(rad1(b)),
        lambda a, b: tan(rad1(a)) / cos(rad2(b)),
    ]),
    "E2": (["tau"], lambda t: t - atan(t), []),
    "E3": (["a"], lambda a: tan(rad1(a)) - P * (a / 180), [
        lambda a: tan(rad2(a)) - P * (a / 180),
        lambda a: tan(rad1(a)) - (P * a) / 180,
    ]),
    "E4": (["z", "invt", "invn"], lambda z, i, n: (z * i) / n, [
        lambda z, i, n: z * (i / n),
        lambda z, i, n: (z / n) * i,
    ]),
    "E5": (["zv", "a", "x"], lambda zv, a, x: (zv * cos(rad1(a))) / (zv + 2 * x), [
        lambda zv, a, x: zv * (cos(rad1(a)) / (zv + 2 * x)),
        lambda zv, a, x: (zv / (zv + 2 * x)) * cos(rad1(a)),
        lambda zv, a, x: (zv * cos(rad2(a))) / (zv + 2 * x),
        lambda zv, a, x: cos(rad1(a)) / ((zv + 2 * x) / zv),
    ]),
    "E6": (["zv", "cax"], lambda zv, c: ((((zv / 180) * acos(c)) * 180) / P) + 0.5, [
        lambda zv, c: ((zv * acos(c)) / P) + 0.5,
        lambda zv, c: ((zv / 180) * ((acos(c) * 180) / P)) + 0.5,
        lambda zv, c: (((zv * acos(c)) / 180) * 180) / P + 0.5,
    ]),
    "E6.k": (["zv", "cax"], lambda zv, c: F(round16(((((zv / 180) * acos(c)) * 180) / P) + 0.5)), []),
    "E7": (["m", "a", "x"], lambda m, a, x: m * (P / 2 + (2 * x) * tan(rad2(a))), [
        lambda m, a, x: m * (P / 2 + (2 * x) * tan(rad1(a))),
        lambda m, a, x: m * (P / 2) + m * ((2 * x) * tan(rad2(a))),
    ]),
    "E8": (["m", "a", "k", "z", "invt", "x"],
           lambda m, a, k, z, i, x: (m * cos(rad1(a))) * ((k - 0.5) * P + z * i) + ((2 * m) * x) * sin(rad1(a)), [
        lambda m, a, k, z, i, x: (m * cos(rad1(a))) * ((k * P - 0.5 * P) + z * i) + ((2 * m) * x) * sin(rad1(a)),
        lambda m, a, k, z, i, x: m * (cos(rad1(a)) * ((k - 0.5) * P + z * i)) + ((2 * m) * x) * sin(rad1(a)),
        lambda m, a, k, z, i, x: (m * cos(rad2(a))) * ((k - 0.5) * P + z * i) + ((2 * m) * x) * sin(rad1(a)),
        lambda m, a, k, z, i, x: (m * cos(rad1(a))) * ((k - 0.5) * P + z * i) + ((2 * m) * x) * sin(rad2(a)),
    ]),
    "E9": (["m"], lambda m: 1.728 * m, []),
    "E10": (["invt", "dp", "m", "z", "a", "x"],
            lambda i, dp, m, z, a, x: ((i + dp / ((m * z) * cos(rad1(a)))) + ((2 * x) * tan(rad1(a))) / z) - P / (2 * z), [
        lambda i, dp, m, z, a, x: ((i + (dp / (m * z)) / cos(rad1(a))) + ((2 * x) * tan(rad1(a))) / z) - P / (2 * z),
        lambda i, dp, m, z, a, x: (i + (dp / ((m * z) * cos(rad1(a))) + ((2 * x) * tan(rad1(a))) / z)) - P / (2 * z),
        lambda i, dp, m, z, a, x: ((i + dp / ((m * z) * cos(rad1(a)))) + (2 * x) * (tan(rad1(a)) / z)) - P / (2 * z),
        lambda i, dp, m, z, a, x: ((i + dp / ((m * z) * cos(rad2(a)))) + ((2 * x) * tan(rad1(a))) / z) - P / (2 * z),
    ]),
    "E11": (["invM", "a"], lambda c, a: four_steps(c, a), [lambda c, a: four_steps_regrouped(c, a)]),
    "E12": (["m", "b", "z", "tau", "aM"], lambda m, b, z, t, aM: (((m / cos(rad1(b))) * z) * cos(atan(t))) / cos(rad1(aM)), [
        lambda m, b, z, t, aM: ((m / cos(rad1(b))) * (z * cos(atan(t)))) / cos(rad1(aM)),
        lambda m, b, z, t, aM: (((m * z) / cos(rad1(b))) * cos(atan(t))) / cos(rad1(aM)),
        lambda m, b, z, t, aM: (((m / cos(rad1(b))) * z) * cos(atan(t))) / cos(rad2(aM)),
    ]),
    "E13": (["z", "D", "dp"], E13, [
        lambda z, D, dp: D * cos(((90 / z) * P) / 180) + dp,
    ]),
    "T1": (["s", "m", "a"], lambda s, m, a: (s - (0.5 * P) * m) / ((2 * m) * tan(rad1(a))), [
        lambda s, m, a: (s - (0.5 * P) * m) / ((2 * m) * tan(rad2(a))),
    ]),
    "B1": (["W", "k", "m", "a", "b", "z"],
           lambda w, k, m, a, b, z: (w - (m * cos(rad1(a))) * ((k - 0.5) * P + z * (lambda t: t - atan(t))(tan(rad1(a)) / cos(rad1(b))))) / ((2 * m) * sin(rad1(a))), [
        lambda w, k, m, a, b, z: (w - (m * cos(rad1(a))) * ((k * P - 0.5 * P) + z * (lambda t: t - atan(t))(tan(rad1(a)) / cos(rad1(b))))) / ((2 * m) * sin(rad1(a))),
        lambda w, k, m, a, b, z: (w - m * (cos(rad1(a)) * ((k - 0.5) * P + z * (lambda t: t - atan(t))(tan(rad1(a)) / cos(rad1(b)))))) / ((2 * m) * sin(rad1(a))),
    ]),
    "sOfX": (["m", "a", "x"], lambda m, a, x: m * (P * 0.5) + tan(rad1(a)) * (m * (x * 2)), [
        lambda m, a, x: m * (P * 0.5) + tan(rad2(a)) * (m * (x * 2)),
        lambda m, a, x: m * (P * 0.5) + (tan(rad1(a)) * m) * (x * 2),
        lambda m, a, x: m * (P * 0.5 + tan(rad1(a)) * (x * 2)),
    ]),
    "P1.d": (["z", "m", "b"], lambda z, m, b: (z * m) / cos(rad1(b)), [
        lambda z, m, b: z * (m / cos(rad1(b))),
        lambda z, m, b: (z * m) / cos(rad2(b)),
    ]),
    "P1.cat": (["a", "b"], lambda a, b: cos(atan(tan(rad1(a)) / cos(rad1(b)))), [
        lambda a, b: cos(atan(tan(rad2(a)) / cos(rad1(b)))),
    ]),
    "P1.c": (["z", "cat", "d", "N"], lambda z, cat, d, N: (cat * d) / N if even(z) else (cos((P * (90 / z)) / 180) * (cat * d)) / N, [
        lambda z, cat, d, N: cat * (d / N) if even(z) else (cos((P * (90 / z)) / 180) * (cat * d)) / N,
        lambda z, cat, d, N: (cat * d) / N if even(z) else ((cos((P * (90 / z)) / 180) * cat) * d) / N,
        lambda z, cat, d, N: (cat * d) / N if even(z) else cos((P * (90 / z)) / 180) * ((cat * d) / N),
    ]),
    "P1.angle": (["c"], lambda c: (acos(c) * 180) / P, [lambda c: acos(c) * (180 / P), lambda c: 180 * (acos(c) / P)]),
    "P1.inv": (["aM"], inv_deg, [lambda aM: tan(rad2(aM)) - P * (aM / 180), lambda aM: tan(rad1(aM)) - (P * aM) / 180]),
    "P2.q": (["dpA", "a", "z", "m"], lambda dp, a, z, m: dp / (cos(rad1(a)) * (z * m)), [
        lambda dp, a, z, m: dp / ((cos(rad1(a)) * z) * m),
        lambda dp, a, z, m: (dp / cos(rad1(a))) / (z * m),
    ]),
    "P2.h": (["z"], lambda z: (P / 2) / z, []),
    "P2.x": (["invM", "invt", "q", "h", "z", "a"], lambda iM, i, q, h, z, a: (((((iM - i) - q) + h) * z) / 2) / tan(rad1(a)), [
        lambda iM, i, q, h, z, a: (((iM - (i + q)) + h) * z / 2) / tan(rad1(a)),
        lambda iM, i, q, h, z, a: (((((iM - i) - q) + h) * z) / 2) / tan(rad2(a)),
    ]),
    "I1": (["m", "a", "x"], lambda m, a, x: m * (P * 0.5) + tan(rad2(a)) * (m * (x * 2)), [
        lambda m, a, x: m * (P * 0.5) + tan(rad1(a)) * (m * (x * 2)),
        lambda m, a, x: m * (P * 0.5) + (tan(rad2(a)) * m) * (x * 2),
        lambda m, a, x: m * (P * 0.5 + tan(rad2(a)) * (x * 2)),
    ]),
    "I2": (["m"], lambda m: m * 1.728, []),
    "I3.inv": (["a"], inv_deg, [lambda a: tan(rad2(a)) - P * (a / 180), lambda a: tan(rad1(a)) - (P * a) / 180]),
    "I3.invM": (["ia", "e", "dp", "z", "m", "a"], lambda ia, e, dp, z, m, a: (ia + e / (z * m)) - (dp / (z * m)) / cos(P * (a / 180)), [
        lambda ia, e, dp, z, m, a: ia + (e / (z * m) - (dp / (z * m)) / cos(P * (a / 180))),
        lambda ia, e, dp, z, m, a: (ia + e / (z * m)) - dp / ((z * m) * cos(P * (a / 180))),
        lambda ia, e, dp, z, m, a: (ia + e / (z * m)) - (dp / (z * m)) / cos((P * a) / 180),
        lambda ia, e, dp, z, m, a: (ia + (e / z) / m) - (dp / (z * m)) / cos(P * (a / 180)),
    ]),
    "I4": (["iM", "a"], lambda c, a: four_steps(c, a), [lambda c, a: four_steps_regrouped(c, a)]),
    "I5.D": (["a", "z", "m", "aM5"], lambda a, z, m, aM: (cos(rad1(a)) * (z * m)) / cos(rad1(aM)), [
        lambda a, z, m, aM: ((cos(rad1(a)) * z) * m) / cos(rad1(aM)),
        lambda a, z, m, aM: cos(rad1(a)) * ((z * m) / cos(rad1(aM))),
        lambda a, z, m, aM: (cos(rad1(a)) * (z * m)) / cos(rad2(aM)),
    ]),
    "I5.M": (["z", "D5", "dp"], I5M, [
        lambda z, D, dp: cos(rad1(90 / z)) * D - dp,
    ]),
    "I6": (["e", "m", "a"], lambda e, m, a: (e - (P * m) / 2) / (tan(rad2(a)) * (m * 2)), [
        lambda e, m, a: (e - (P * m) / 2) / (tan(rad1(a)) * (m * 2)),
    ]),
    "I7": (["ia", "e", "dp", "z", "m", "a", "pin", "nominal"], I7, []),
    "Q1": (["z", "m", "a", "N5"], Q1, [
        Q1_alpha_quotient_first,
        lambda z, m, a, N: (180 * acos((cos(rad1(a)) * (z * m)) / N)) / P if even(z) else (180 * acos((cos(rad1(90 / z)) * (cos(rad1(a)) * (z * m))) / N)) / P,
        lambda z, m, a, N: 180 * (acos(cos(rad1(a)) * ((z * m) / N)) / P) if even(z) else 180 * (acos((cos(rad1(90 / z)) * (cos(rad1(a)) * (z * m))) / N) / P),
        lambda z, m, a, N: 180 * (acos((cos(rad1(a)) * (z * m)) / N) / P) if even(z) else 180 * (acos(((cos(rad1(90 / z)) * cos(rad1(a))) * (z * m)) / N) / P),
    ]),
    "Q2": (["aM5", "ia", "dpA", "a", "z", "m"],
           lambda aM, ia, dp, a, z, m: (((tan(rad1(aM)) - P * (aM / 180)) - ia) + dp / (cos(rad1(a)) * (z * m))) * (z * m), [
        lambda aM, ia, dp, a, z, m: ((tan(rad1(aM)) - P * (aM / 180)) - (ia - dp / (cos(rad1(a)) * (z * m)))) * (z * m),
        lambda aM, ia, dp, a, z, m: (((tan(rad1(aM)) - P * (aM / 180)) - ia) + (dp / cos(rad1(a))) / (z * m)) * (z * m),
        lambda aM, ia, dp, a, z, m: (((tan(rad2(aM)) - P * (aM / 180)) - ia) + dp / (cos(rad1(a)) * (z * m))) * (z * m),
        lambda aM, ia, dp, a, z, m: (((tan(rad1(aM)) - P * (aM / 180)) - ia) + dp / (cos(rad1(a)) * (z * m))) * z * m,
    ]),
}

# Rows that fail, one fact each: (label, why, inputs by name).
FAILING = [
    ("E4", "a zero normal involute divides by zero", {"z": 20, "invt": 0.0149, "invn": 0.0}),
    ("E5", "z' + 2x = 0 divides by zero", {"zv": 2.0, "a": 20, "x": -1.0}),
    ("E6", "a span cosine of 1 has no arc cosine", {"zv": 20.0, "cax": 1.0}),
    ("E6", "a span cosine beyond -1 has no arc cosine", {"zv": 20.0, "cax": -1.5}),
    ("E6.k", "a span beyond 16 bits fails its rounding", {"zv": 1e6, "cax": 0.5}),
    ("E10", "no teeth divides by zero", {"invt": 0.0149, "dp": 3.456, "m": 2, "z": 0, "a": 20, "x": 0}),
    ("E10", "no module divides by zero", {"invt": 0.0149, "dp": 3.456, "m": 0, "z": 20, "a": 20, "x": 0}),
    ("E11", "a zero pin-centre involute fails from zero", {"invM": 0.0, "a": 0.0}),
    ("T1", "a zero pressure angle divides by zero", {"s": 3.5, "m": 2, "a": 0}),
    ("B1", "a zero module divides by zero", {"W": 15.6, "k": 3, "m": 0, "a": 20, "b": 0, "z": 20}),
    ("P1.c", "M equal to dp divides by zero", {"z": 20, "cat": 0.94, "d": 40.0, "N": 0.0}),
    ("P1.angle", "a cosine above 1 has no arc cosine", {"c": 1.2}),
    ("P2.q", "no teeth divides by zero", {"dpA": 3.456, "a": 20, "z": 0, "m": 2}),
    ("P2.h", "no teeth divides by zero", {"z": 0}),
    ("P2.x", "a zero pressure angle divides by zero", {"invM": 0.03, "invt": 0.0149, "q": 0.09, "h": 0.078, "z": 20, "a": 0}),
    ("I3.invM", "no teeth divides by zero", {"ia": 0.0149, "e": 3.8, "dp": 3.456, "z": 0, "m": 2, "a": 20}),
    ("I6", "a zero pressure angle divides by zero", {"e": 3.8, "m": 2, "a": 0}),
    ("Q1", "a pin-centre circle inside the base circle has no arc cosine", {"z": 60, "m": 2, "a": 20, "N5": 100.0}),
    ("Q1", "N = 0 divides by zero", {"z": 60, "m": 2, "a": 20, "N5": 0.0}),
    ("Q2", "no teeth divides by zero", {"aM5": 22.0, "ia": 0.0149, "dpA": 3.456, "a": 20, "z": 0, "m": 2}),
]


def pin_chain(z, m, a, b, x, dp):
    """The pin-centre diameter D of a known-x run, as E10 to E12 form it."""
    tau = tan(rad1(a)) / cos(rad1(b))
    invt = tau - atan(tau)
    invM = ((invt + dp / ((m * z) * cos(rad1(a)))) + ((2 * x) * tan(rad1(a))) / z) - P / (2 * z)
    aM = four_steps(invM, a)
    return (((m / cos(rad1(b))) * z) * cos(atan(tau))) / cos(rad1(aM))


# Rows pinned by hand where a regrouping shows in a box text, with the texts it must show:
# (label, why, inputs by name, the box text, the regrouping, the regrouping's box text).
def pinned_rows():
    z, m = F(14.55), F(0.5941235576928827)
    dp = F(float("%.15g" % float(1.728 * m)))
    D = pin_chain(z, m, F(20), F(0), F(0), dp)
    return [("E13", "the odd form's factor at a z that is not whole shows in M's third decimal",
             {"z": z, "D": D, "dp": dp}, "10.001", lambda z, D, dp: D * cos(rad2(90 / z)) + dp, "10")]


def gear(rng):
    """A generated gear and the quantities that the formulas take from it, as the runs form them."""
    g = {}
    # Small pinions too. (The two groupings of rad(90/z) give the same cosine for every odd whole z
    # up to 60, so no row can tell them apart, and none is tried.)
    g["z"] = F(rng.choice([rng.randint(8, 160), rng.randint(8, 160), rng.randint(8, 160) + 0.5, rng.choice([5, 7, 9, 11, 13])]))
    g["m"] = F(round(rng.choice([rng.uniform(0.3, 12), rng.choice([1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10])]), 3))
    g["a"] = F(rng.choice([14.5, 15, 17.5, 20, 20, 22.5, 25, 28, 30, round(rng.uniform(10, 35), 4)]))
    g["b"] = F(rng.choice([0, 0, 8, 10, 12, 15, 20, 30, round(rng.uniform(0, 40), 4)]))
    g["x"] = F(round(rng.uniform(-0.5, 1.0), 4))
    z, m, a, b, x = g["z"], g["m"], g["a"], g["b"], g["x"]
    g["tau"] = tan(rad1(a)) / cos(rad1(b))
    g["invt"] = g["tau"] - atan(g["tau"])
    g["invn"] = inv_deg(a)
    g["zv"] = (z * g["invt"]) / g["invn"]
    g["cax"] = (g["zv"] * cos(rad1(a))) / (g["zv"] + 2 * x)
    g["k"] = F(round16(((((g["zv"] / 180) * acos(g["cax"])) * 180) / P) + 0.5))
    g["dp"] = F(float("%.15g" % float(1.728 * m))) if rng.random() < 0.5 else F(round(rng.uniform(1.4, 2.0) * float(m), 3))
    g["dpA"] = g["dp"]
    g["invM"] = ((g["invt"] + g["dp"] / ((m * z) * cos(rad1(a)))) + ((2 * x) * tan(rad1(a))) / z) - P / (2 * z)
    g["aM"] = four_steps(g["invM"], a)
    g["D"] = (((m / cos(rad1(b))) * z) * cos(atan(g["tau"]))) / cos(rad1(g["aM"]))
    g["s"] = F(round(float(m * (P / 2 + (2 * x) * tan(rad2(a)))) + rng.uniform(-0.2, 0.2), 4))
    g["W"] = F(round(float((m * cos(rad1(a))) * ((g["k"] - 0.5) * P + z * g["invt"])) + rng.uniform(-0.3, 0.3), 3))
    g["d"] = (z * m) / cos(rad1(b))
    g["cat"] = cos(atan(tan(rad1(a)) / cos(rad1(b))))
    g["N"] = F(round(float(E13(z, g["D"], g["dp"])) + rng.uniform(-0.2, 0.2), 3)) - g["dp"]
    g["c"] = g["cat"] * g["d"] / g["N"]
    g["q"] = g["dp"] / (cos(rad1(a)) * (z * m))
    g["h"] = (P / 2) / z
    # the internal gear
    g["ia"] = inv_deg(a)
    g["e"] = m * (P * 0.5) + tan(rad2(a)) * (m * (x * 2)) + F(round(rng.uniform(-0.1, 0.1), 3))
    g["iM"] = (g["ia"] + g["e"] / (z * m)) - (g["dp"] / (z * m)) / cos(P * (a / 180))
    g["aM5"] = four_steps(g["iM"], a)
    g["D5"] = (cos(rad1(a)) * (z * m)) / cos(rad1(g["aM5"]))
    g["pin"] = g["dp"]
    g["nominal"] = rounded(I5M(z, g["D5"], g["pin"]), 3)
    g["N5"] = F(round(float(I5M(z, g["D5"], g["pin"])) + rng.uniform(-0.2, 0.2), 3)) + g["dp"]
    return g


def evaluate(fn, args):
    try:
        return fn(*args)
    except (Fail, ZeroDivisionError, ValueError, OverflowError):
        return None


def choose_rows(label, names, formula, mutants, rng, budget=3000):
    rows, alive = [], list(range(len(mutants)))
    plain = 0
    for _ in range(budget):
        if not alive and plain >= 3:
            break
        try:
            g = gear(rng)
        except (Fail, ZeroDivisionError, ValueError, OverflowError):
            continue
        args = [g[n] for n in names]
        want = evaluate(formula, args)
        if want is None:
            continue
        killed = [i for i in alive if evaluate(mutants[i], args) != want]
        if killed or plain < 3:
            rows.append((args, want))
            alive = [i for i in alive if i not in killed]
            if not killed:
                plain += 1
    if alive:
        # Multiplying or dividing by 2 is exact, so a regrouping that only moves a 2 is no fault.
        UNSEEN.append("%s: regroupings %s give the same double on every generated gear" % (label, alive))
    return rows


UNSEEN = []


def hexfloat(v):
    v = float(v)
    if v == 0:
        return "-0.0" if math.copysign(1, v) < 0 else "0.0"
    return v.hex()


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "formulas", "formula_bits.inc")
    rng = random.Random(20261222)
    lines = ["// Written by tests/oracle/formula_bits.py from the Python model; do not edit by hand.",
             "// {label, {inputs}, expected double or failure}", "// clang-format off"]
    for label, (names, formula, mutants) in FORMULAS.items():
        for args, want in choose_rows(label, names, formula, mutants, rng):
            lines.append('{"%s", {%s}, %s},' % (label, ", ".join(hexfloat(a) for a in args), hexfloat(want)))
    for label, _why, inputs in FAILING:
        names, formula, _ = FORMULAS[label]
        args = [F(inputs[n]) for n in names]
        if evaluate(formula, args) is not None:
            raise SystemExit("%s: the failing row %s does not fail" % (label, inputs))
        lines.append('{"%s", {%s}, fails},' % (label, ", ".join(hexfloat(a) for a in args)))
    for label, why, inputs, text, regrouped, regrouped_text in pinned_rows():
        names, formula, _ = FORMULAS[label]
        args = [F(inputs[n]) for n in names]
        want = formula(*args)
        shown = [sheets.text(rounded(f(*args), 3)) for f in (formula, regrouped)]
        if shown != [text, regrouped_text]:
            raise SystemExit("%s: the pinned row (%s) shows %s" % (label, why, shown))
        lines.append('{"%s", {%s}, %s},' % (label, ", ".join(hexfloat(a) for a in args), hexfloat(want)))
    if UNSEEN:
        raise SystemExit("\n".join(UNSEEN))
    lines.append("// clang-format on")
    text = "\n".join(lines) + "\n"
    if out_path == "-":
        sys.stdout.write(text)
    else:
        with open(out_path, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
