#!/usr/bin/env python3
"""Writes LINES mixed request lines for gearcalc-batch to standard output: both sheets, every
button, typed texts for the checks, keys in any order, and refused lines of every kind (bad JSON,
unknown keys, boxes and buttons, wrong types, keys given twice, NUL bytes, huge numbers). With a
SWEEPS fraction, that share of the lines are sweeps of the profile shift over strongly negative
shifts too, where about half the gears have no span or pin position and a step of the run fails.
usage: bench/batch_mixed_lines.py [LINES] [SEED] [SWEEPS]"""
import json
import math
import random
import sys

FORM2_BUTTONS = ["Option1", "Option2", "Option3", "Option4", "变位系数A", "齿厚A", "公法线A", "跨棒距A",
                 "Command1", "Command2"]
FORM5_BUTTONS = ["Option1", "Option2", "Option3", "M1", "S", "X", "Command1"]


def num(rng, low, high, digits):
    return f"{rng.uniform(low, high):.{digits}f}"


def inv(a):
    return math.tan(a) - a


def inv_inverse(value):
    a = 0.5
    for _ in range(40):
        a -= (inv(a) - value) / math.tan(a) ** 2
    return a


def measures(z, m, alpha, beta, x, dp):
    """Span and dimension over pins of a real gear, so that the known-W and known-M runs mostly
    find one (the sheets' own formulas are not needed for that)."""
    an, b = math.radians(alpha), math.radians(beta)
    at = math.atan(math.tan(an) / math.cos(b))
    d = z * m / math.cos(b)
    db = d * math.cos(at)
    k = max(2, round(z * alpha / 180 + 0.5 + 2 * x * math.tan(an) / math.pi))
    w = m * math.cos(an) * ((k - 0.5) * math.pi + z * inv(at)) + 2 * x * m * math.sin(an)
    st = m / math.cos(b) * (math.pi / 2 + 2 * x * math.tan(an))
    bb = math.atan(math.tan(b) * math.cos(at))
    am = inv_inverse(inv(at) + st / d + dp / (m * z * math.cos(an)) - math.pi / z)
    big = db / math.cos(am) * (1 if z % 2 == 0 else math.cos(math.pi / (2 * z))) + dp
    return k, w, big, bb


def form2(rng):
    z = rng.randint(6, 120)
    m = rng.choice(["1", "1.5", "2", "2.5", "3", "4", num(rng, 0.5, 8, 3)])
    helix = rng.choice(["0", "0", "8", "15", num(rng, 0, 40, 2)])
    button = rng.choice(["变位系数A", "齿厚A", "公法线A", "跨棒距A"])
    alpha = rng.choice(["20", "20", "14.5", "25"])
    boxes = {"齿数": str(z), "模数": m, "压力角": alpha, "螺旋角": helix}
    x = rng.uniform(-0.2, 0.8)
    dp = round(1.7 * float(m), 2)
    k, w, big, _ = measures(z, float(m), float(alpha), float(helix), x, dp)
    if button == "变位系数A":
        boxes["变项A"] = f"{x:.3f}"
    elif button == "齿厚A":
        boxes["变项A"] = f"{float(m) * (math.pi / 2 + 2 * x * math.tan(math.radians(float(alpha)))):.4f}"
    elif button == "公法线A":
        boxes["变项A"] = str(k)
        boxes["变项B"] = f"{w:.3f}"
    else:
        boxes["变项A"] = str(dp)
        boxes["变项B"] = f"{big:.3f}"
    if rng.random() < 0.5:
        boxes["Text1"] = num(rng, -0.1, 0, 3)
        boxes["Text2"] = num(rng, -0.2, -0.1, 3)
    clicks = [rng.choice(["Option1", "Option2", "Option3", "Option4"]), button]
    if rng.random() < 0.3:  # the re-checks, mostly with their pin and span typed
        clicks += rng.sample(["Command1", "Command2"], rng.randint(1, 2))
        if rng.random() < 0.9:
            boxes["Text7"] = num(rng, 2, 8, 2)
            boxes["Text11"] = str(rng.randint(2, 8))
    return {"sheet": "Form2", "boxes": boxes, "clicks": clicks}


def form5(rng):
    z = rng.randint(20, 200)
    button = rng.choice(["M1", "S", "X"])
    boxes = {"Text1": str(z), "Text2": rng.choice(["1", "2", "2.5", num(rng, 0.5, 6, 3)]),
             "Text3": rng.choice(["20", "20", "25"])}
    m, a = float(boxes["Text2"]), math.radians(float(boxes["Text3"]))
    x = rng.uniform(-0.2, 0.8)
    e = m * (math.pi / 2 + 2 * x * math.tan(a))
    if button == "X":
        boxes["Text4"] = f"{x:.3f}"
    elif button == "S":
        boxes["Text4"] = f"{e:.4f}"
        boxes["Text5"] = num(rng, 0, 0.1, 3)
        boxes["Text6"] = num(rng, -0.1, 0, 3)
    else:  # between pins of an internal gear
        dp = round(1.7 * m, 2)
        d = m * z
        db = d * math.cos(a)
        am = inv_inverse(inv(a) + e / d - dp / db)
        boxes["Text4"] = str(dp)
        boxes["Text5"] = f"{db / math.cos(am) * (1 if z % 2 == 0 else math.cos(math.pi / (2 * z))) - dp:.3f}"
        boxes["Text6"] = num(rng, 0, 0.2, 3)
        boxes["Text7"] = num(rng, 0, 0.1, 3)
    clicks = [rng.choice(["Option1", "Option2", "Option3"]), button]
    if rng.random() < 0.3:
        clicks.append("Command1")
        if rng.random() < 0.9:
            boxes["Text12"] = num(rng, 2, 6, 2)
    return {"sheet": "Form5", "boxes": boxes, "clicks": clicks}


def odd_texts(rng):
    return rng.choice(["", "abc", "&H1F", "1e5", "-0", " 12", "1,5", "３", "\"q\"\\", "\t", "1e308", "齿"])


def good(rng):
    request = form2(rng) if rng.random() < 0.55 else form5(rng)
    if rng.random() < 0.05:  # a text that is no number, in some box
        box = rng.choice(list(request["boxes"]))
        request["boxes"][box] = odd_texts(rng)
    if rng.random() < 0.2:
        request["tip_diameter"] = num(rng, 10, 400, rng.choice([1, 2, 3]))
    if rng.random() < 0.1:
        request["root_diameter"] = num(rng, 5, 380, 2)
    if rng.random() < 0.05:
        request["clicks"] = rng.choices(FORM2_BUTTONS if request["sheet"] == "Form2" else FORM5_BUTTONS,
                                        k=rng.randint(0, 6))
    items = list(request.items())
    if rng.random() < 0.2:
        rng.shuffle(items)  # the sheet after the boxes or clicks
    return json.dumps(dict(items), ensure_ascii=rng.random() < 0.1,
                      separators=rng.choice([(",", ":"), (", ", ": ")]))


def bad(rng):
    base = good(rng)
    kind = rng.randrange(20)
    if kind == 0:
        return base[: rng.randrange(len(base))]  # cut short
    if kind == 1:
        return base.replace('"sheet"', '"Sheet"', 1)
    if kind == 2:
        return base.replace('"boxes"', '"boxes": {"齿数": "3"}, "boxes"', 1)
    if kind == 3:
        return base.replace('"clicks": [', '"clicks": ["Command3", ', 1).replace('"clicks":[', '"clicks":["校核",', 1)
    if kind == 4:
        return base.replace('"clicks": [', '"clicks": ["Nope", ', 1).replace('"clicks":[', '"clicks":["M1",', 1)
    if kind == 5:
        return base.replace('"Form2"', '"Form3"').replace('"Form5"', '"Form55"')
    if kind == 6:
        return base.replace('"boxes": {', '"boxes": {"Text99": "1", ', 1).replace('"boxes":{', '"boxes":{"Z":1,', 1)
    if kind == 7:
        return base.replace('"boxes": {', '"boxes": {"Text3": 5, ', 1).replace('"boxes":{', '"boxes":{"Text1":[1],', 1)
    if kind == 8:
        return base[:-1] + ', "x": 1e999}'
    if kind == 9:
        return base[:-1] + ', "zz": {"a": 1, "a": 2}, "yy": 0}'
    if kind == 10:
        return base + " {}"
    if kind == 11:
        return base.replace(",", ",\x00", 1)
    if kind == 12:
        return "[" + base + "]"
    if kind == 13:
        return base.replace('"clicks": [', '"clicks": [null, ', 1).replace('"clicks":[', '"clicks":[7,', 1)
    if kind == 14:
        return base.replace('"sheet": "', '"sheet": ["', 1).replace('"sheet":"', '"sheet":{"', 1)
    if kind == 15:
        return base[:-1] + ', "sheet": "Form2"}'
    if kind == 16:
        return base.replace('"', "'", 2)
    if kind == 17:
        return base[:-1] + ', "' + "长" * rng.randint(1, 30) + '": true, "b": 1, "a": 2}'
    if kind == 18:
        return base.replace('"boxes"', '"box\\u0065s"', 1)
    return base[:-1] + ', "clicks": 5}'


def sweep(rng):
    """One gear of a sweep of x over -2.5..1 (Form2) or -2..1 (Form5) and of the teeth."""
    if rng.random() < 0.55:
        z, x = rng.randint(6, 60), rng.uniform(-2.5, 1)
        boxes = {"齿数": str(z), "模数": rng.choice(["1", "2", "3"]), "压力角": "20",
                 "螺旋角": rng.choice(["0", "15"]), "变项A": f"{x:.3f}"}
        request = {"sheet": "Form2", "boxes": boxes, "clicks": [rng.choice(["Option1", "Option2"]), "变位系数A"]}
    else:
        z, x = rng.randint(10, 80), rng.uniform(-2, 1)
        boxes = {"Text1": str(z), "Text2": rng.choice(["1", "2", "3"]), "Text3": "20", "Text4": f"{x:.3f}"}
        request = {"sheet": "Form5", "boxes": boxes, "clicks": [rng.choice(["Option1", "Option3"]), "X"]}
    return json.dumps(request, ensure_ascii=False)


def main():
    lines = int(sys.argv[1]) if len(sys.argv) > 1 else 300000
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 17)
    sweeps = float(sys.argv[3]) if len(sys.argv) > 3 else 0.0
    out = sys.stdout.buffer
    for _ in range(lines):
        if sweeps and rng.random() < sweeps:
            line = sweep(rng)
        else:
            line = bad(rng) if rng.random() < 0.08 else good(rng)
        out.write(line.encode("utf-8", "surrogatepass") + b"\n")


main()
