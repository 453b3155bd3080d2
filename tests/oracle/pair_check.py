#!/usr/bin/env python3
"""Compares gearcalc-batch's pair lines with the Python model of the pair over generated pairs.

usage: pair_check.py BATCH [--cases N] [--seed S]

External (spur and helical) and internal pairs: given shifts, a given centre distance with x1, a
centre distance split by equal root sliding; thickness (space width) deviations, centre distance
allowances, typed tip, root and form diameters, other tools, and pairs that must be refused. Every
number must agree to 1e-9 relative (or 1e-9 of the pair's size where it is near zero), every
verdict exactly, except where the model's value lies within rounding of the verdict's threshold.
"""

import argparse
import json
import math
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pair  # noqa: E402


def text_or_number(rng, value, decimals):
    value = round(value, decimals)
    if rng.random() < 0.5:
        return value
    return ("%." + str(decimals) + "f") % value


def deviations(rng, scale, sign):
    a, b = sorted([round(rng.uniform(0, scale), 3), round(rng.uniform(0, scale), 3)])
    return (sign * a, sign * b) if sign > 0 else (-a, -b)


def external(rng):
    mn = rng.choice([1, 1.5, 2, 2.5, 3, 4, 5, 6, 0.8])
    beta = 0 if rng.random() < 0.5 else round(rng.uniform(8, 32), rng.choice([0, 1, 2]))
    z1 = rng.randint(10, 40)
    z2 = rng.randint(z1, 120)
    return mn, beta, z1, z2


def gear(rng, z, x, deviation_sign):
    g = {"z": z if rng.random() < 0.7 else str(z)}
    if x is not None:
        g["x"] = text_or_number(rng, x, 3)
    if rng.random() < 0.85:
        up, lo = deviations(rng, 0.2, deviation_sign)
        g["thickness_upper"], g["thickness_lower"] = (lo, up) if deviation_sign < 0 else (up, lo)
        if deviation_sign < 0:
            g["thickness_upper"], g["thickness_lower"] = up, lo
            g["thickness_upper"], g["thickness_lower"] = max(up, lo), min(up, lo)
    return g


def request(rng):
    internal = rng.random() < 0.35
    what = rng.choice(["shifts", "shifts", "a_x1", "split"])
    req = {"pair": "internal" if internal else "external", "pressure_angle": rng.choice([20, 20, 20, "20", 15, 25, 22.5])}
    if internal:
        mn = rng.choice([1, 1.5, 2, 2.5, 3, 4])
        z1 = rng.randint(14, 40)
        # Now and then few teeth apart, where the tips meet beyond the line of action.
        z2 = z1 + (rng.randint(3, 11) if rng.random() < 0.3 else rng.randint(12, 90))
        beta = 0
        x1 = round(rng.uniform(0, 0.6), 3)
        x2 = round(x1 + rng.uniform(0, 0.8), 3)
    else:
        mn, beta, z1, z2 = external(rng)
        x1 = round(rng.uniform(-0.2, 0.8), 3)
        x2 = round(rng.uniform(-0.3, 0.7), 3)
    req["normal_module"] = text_or_number(rng, mn, 3)
    if beta or rng.random() < 0.2:
        req["helix_angle"] = text_or_number(rng, beta, 2)
    if rng.random() < 0.6:
        req["face_width"] = text_or_number(rng, rng.uniform(5, 30) * mn, 1)
    if rng.random() < 0.6:
        up = round(rng.uniform(-0.01, 0.08), 3)
        req["centre_distance_upper"] = text_or_number(rng, up, 3)
        req["centre_distance_lower"] = text_or_number(rng, round(up - rng.uniform(0, 0.1), 3), 3)
    if rng.random() < 0.15:
        req["tool_dedendum"] = text_or_number(rng, rng.choice([1.25, 1.2, 1.3, 1.4]), 2)
    if rng.random() < 0.15:
        req["tool_tip_radius"] = text_or_number(rng, rng.choice([0.38, 0.25, 0.3, 0.2]), 2)
    g1 = gear(rng, z1, x1, -1)
    g2 = gear(rng, z2, x2, +1 if internal else -1)
    if what != "shifts":
        # A centre distance near the one of these shifts.
        p = pair.setup({**req, "gear1": {"z": z1, "x": x1}, "gear2": {"z": z2, "x": x2}})
        sx = x2 - x1 if internal else x1 + x2
        aw = pair.arc_inv(pair.inv(p.at) + 2 * math.tan(p.an) * sx / p.zs)
        req["centre_distance"] = text_or_number(rng, p.a0 * math.cos(p.at) / math.cos(aw), 3)
        g2.pop("x", None)
        if what == "split":
            g1.pop("x", None)
            req["split"] = "sliding"
    # Typed circles now and then.
    for g, z in ((g1, z1), (g2, z2)):
        d = z * mn / math.cos(math.radians(beta))
        if rng.random() < 0.12:
            ring = internal and g is g2
            g["tip_diameter"] = text_or_number(rng, d - 2 * mn * 0.8 if ring else d + 2 * mn * 0.95, 3)
        if rng.random() < 0.08:
            ring = internal and g is g2
            g["root_diameter"] = text_or_number(rng, d + 2.4 * mn if ring else d - 2.6 * mn, 3)
        if rng.random() < 0.08 and not (internal and g is g2):
            g["form_diameter"] = text_or_number(rng, d - 1.8 * mn, 3)
    req["gear1"], req["gear2"] = g1, g2
    return req


REFUSED = [
    # x1, x2 and a
    {"pair": "external", "normal_module": 2, "pressure_angle": 20, "centre_distance": 60,
     "gear1": {"z": 20, "x": 0.1}, "gear2": {"z": 40, "x": 0.1}},
    # inv αwt ≤ 0
    {"pair": "external", "normal_module": 2, "pressure_angle": 20, "gear1": {"z": 12, "x": -1.5},
     "gear2": {"z": 13, "x": -1.5}},
    # a below the base circles' reach
    {"pair": "external", "normal_module": 2, "pressure_angle": 20, "centre_distance": 50,
     "gear1": {"z": 20, "x": 0}, "gear2": {"z": 40}},
    {"pair": "internal", "normal_module": 2, "pressure_angle": 20, "centre_distance": 15,
     "gear1": {"z": 20, "x": 0}, "gear2": {"z": 40}},
    # a with neither x1 nor the split
    {"pair": "external", "normal_module": 2, "pressure_angle": 20, "centre_distance": 61,
     "gear1": {"z": 20}, "gear2": {"z": 40, "x": 0.2}},
    # helical internal
    {"pair": "internal", "normal_module": 2, "pressure_angle": 20, "helix_angle": 10,
     "gear1": {"z": 20, "x": 0}, "gear2": {"z": 60, "x": 0}},
    # texts without a number
    {"pair": "external", "normal_module": "abc", "pressure_angle": 20, "gear1": {"z": 20, "x": 0},
     "gear2": {"z": 40, "x": 0}},
    {"pair": "external", "normal_module": 2, "pressure_angle": 20, "gear1": {"z": 20, "x": "x"},
     "gear2": {"z": 40, "x": 0}},
    {"pair": "internal", "normal_module": 2, "pressure_angle": 20, "gear1": {"z": 20, "x": 0},
     "gear2": {"z": 40, "x": 0, "thickness_upper": "+"}},
    # other bad input
    {"pair": "internal", "normal_module": 2, "pressure_angle": 20, "gear1": {"z": 40, "x": 0},
     "gear2": {"z": 20, "x": 0}},
    {"pair": "external", "normal_module": -2, "pressure_angle": 20, "gear1": {"z": 20, "x": 0},
     "gear2": {"z": 40, "x": 0}},
    {"pair": "external", "normal_module": 2, "pressure_angle": 20, "split": "sliding",
     "gear1": {"z": 20}, "gear2": {"z": 40}},
]

# Where the model's value lies this close to a verdict's threshold, either verdict is right.
THRESHOLDS = {
    "clearance_1": "tip_clearance_1", "clearance_2": "tip_clearance_2",
    "backlash": "circumferential_backlash_min",
    "tip_1": "tip_thickness_1", "tip_2": "tip_thickness_2", "tip_interference": "tip_interference_gs",
}


def close(a, b, floor):
    if a is None or b is None:
        return a is None and b is None
    return abs(a - b) <= 1e-9 * max(abs(a), abs(b)) or abs(a - b) <= floor


def differing(got, want):
    """The fields in which the tool's answer and the model's differ."""
    floor = 1e-9 * want["reference_centre_distance"]
    wrong = []
    for name in pair.FIELDS:
        a, b = got[name], want[name]
        if isinstance(b, str) or isinstance(a, str):
            near = name in THRESHOLDS and want[THRESHOLDS[name]] is not None and abs(want[THRESHOLDS[name]]) <= floor
            if a != b and not near:
                wrong.append(name)
        elif not close(a, b, floor):
            wrong.append(name)
    return wrong


def form_circles_as(req, got):
    """The request with the tool's root form circles typed for the external gears that have none
    typed; None when there is no such gear."""
    changed = dict(req)
    found = False
    for i, key in ((1, "gear1"), (2, "gear2")):
        if req["pair"] == "internal" and i == 2:
            continue
        gear = dict(req.get(key, {}))
        form = got["root_form_diameter_%d" % i]
        if gear.get("form_diameter") is None and form is not None:
            gear["form_diameter"] = form
            changed[key] = gear
            found = True
    return changed if found else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("batch")
    parser.add_argument("--cases", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    requests = [request(rng) for _ in range(args.cases)] + REFUSED
    lines = "".join(json.dumps(r, ensure_ascii=False) + "\n" for r in requests)
    done = subprocess.run([args.batch], input=lines.encode(), capture_output=True, check=False)
    answers = done.stdout.decode().splitlines()
    if len(answers) != len(requests):
        print("%d answers for %d requests" % (len(answers), len(requests)))
        return 1
    faults, kinds = 0, {"ok": 0, "refused": 0}
    for n, (req, line) in enumerate(zip(requests, answers), 1):
        got = json.loads(line)
        status, want = pair.compute(req)
        kinds[status] += 1
        must_refuse = n > args.cases
        if status == "refused" or must_refuse:
            if "error" not in got or (must_refuse and status != "refused"):
                faults += 1
                print("line %d: the model %s (%s), the tool answered %s" % (n, status, want, line[:200]))
            continue
        if "pair" not in got:
            faults += 1
            print("line %d: the model answers, the tool says %s\n  %s" % (n, line, json.dumps(req)))
            continue
        got = got["pair"]
        if list(got) != pair.FIELDS:
            faults += 1
            print("line %d: fields %s" % (n, list(got)))
            continue
        wrong = differing(got, want)
        if wrong:
            # An undercut flank's involute may start a hair above its base circle, where the rolls
            # there, and what follows from them, turn on the form circle's last digits (the form
            # circle itself is held to 1e-9 above): the model is asked again with the tool's.
            forms = form_circles_as(req, got)
            if forms is not None:
                status, again = pair.compute(forms)
                if status == "ok":
                    want = again
                    kept = differing(got, again)
                    wrong = [name for name in wrong if name in kept or name.startswith("root_form_diameter")]
        for name in wrong:
            faults += 1
            print("line %d: %s is %r, the model %r\n  %s" % (n, name, got[name], want[name], json.dumps(req)))
        if faults > 30:
            break
    print("%d pairs (%d answered, %d refused by the model), %d faults" %
          (len(requests), kinds["ok"], kinds["refused"], faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
