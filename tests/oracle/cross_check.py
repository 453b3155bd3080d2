#!/usr/bin/env python3
"""Compares gearcalc-batch with the Python model of the sheets over generated cases.

usage: cross_check.py BATCH [--cases N] [--seed S]

Realistic spur, helical and internal gears (odd, even and non-whole z), the inverse runs fed with
the forward runs' results, re-checks with other pins and spans, failing inputs and odd texts. Every
box text and every error flag must agree.
"""

import argparse
import json
import random
import subprocess
import sys

import checks
import sheets

ODD_TEXTS = ["", " 2 0 ", "12abc", "1,5", "1.2.3", ".5", "2D1", "&HFFFF", "&O17", "+0.05", "1e400", "-",
             "1e", "0", "-0", "abc", "&H8000", "1e-400", "3.50", "\t7\n", "-1e308", "1.7976931348623157e308"]


def num_text(rng, lo, hi, decimals):
    value = round(rng.uniform(lo, hi), decimals)
    return ("%." + str(decimals) + "f") % value


def teeth(rng):
    kind = rng.random()
    if kind < 0.08:
        return str(rng.randint(5, 16))  # undercut at small shifts
    if kind < 0.45:
        return str(rng.randint(8, 150))
    if kind < 0.9:
        return str(2 * rng.randint(4, 75) + 1)
    return num_text(rng, 8, 150, 1)


def gear2(rng):
    beta = "0" if rng.random() < 0.5 else num_text(rng, 0, 40, rng.choice([0, 1, 2]))
    return {"齿数": teeth(rng), "模数": rng.choice(["0.5", "1", "1.25", "1.5", "2", "2.5", "3", "4", "5", "6", "8", "10",
                                                  num_text(rng, 0.3, 12, 3)]),
            "压力角": rng.choice(["20", "20", "14.5", "15", "22.5", "25", num_text(rng, 10, 30, 2)]), "螺旋角": beta}


def gear5(rng):
    return {"Text1": str(rng.randint(24, 200)) if rng.random() < 0.9 else num_text(rng, 24, 200, 1),
            "Text2": rng.choice(["1", "1.5", "2", "2.5", "3", "4", "5", num_text(rng, 0.5, 8, 3)]),
            "Text3": rng.choice(["20", "20", "14.5", "25", num_text(rng, 12, 28, 1)])}


def deviations(rng, scale):
    up = num_text(rng, -scale, scale, 3)
    lo = num_text(rng, -2 * scale, float(up), 3)
    return up, lo


def spoil(rng, boxes):
    """Now and then replaces a box's text with an odd one."""
    if rng.random() < 0.15:
        name = rng.choice(list(boxes))
        boxes[name] = rng.choice(ODD_TEXTS)
    return boxes


def first_requests(rng, n):
    for _ in range(n):
        sheet = rng.choice(["Form2", "Form2", "Form5"])
        if sheet == "Form2":
            boxes = gear2(rng)
            click = rng.choice(["变位系数A", "齿厚A", "公法线A", "跨棒距A", "Command1", "Command2"])
            up, lo = deviations(rng, 0.12)
            m = float(boxes["模数"])
            if click == "变位系数A":
                boxes["变项A"] = num_text(rng, -1, 1.5, rng.choice([1, 2, 3, 4]))
            elif click == "齿厚A":
                boxes.update({"变项A": num_text(rng, 1.2 * m, 2.1 * m, 3), "Text1": up, "Text2": lo})
            elif click == "公法线A":
                boxes.update({"变项A": str(rng.randint(2, 8)) if rng.random() < 0.9 else num_text(rng, 2, 8, 1),
                              "变项B": num_text(rng, 5 * m, 25 * m, 3), "Text1": up, "Text2": lo})
            elif click == "跨棒距A":
                z = float(boxes["齿数"])
                boxes.update({"变项A": rng.choice([str(1.728 * m), num_text(rng, 1.5 * m, 2.0 * m, 3)]),
                              "变项B": num_text(rng, (z + 2) * m, (z + 5) * m, 3), "Text1": up, "Text2": lo})
            else:
                boxes.update({"Text4": num_text(rng, 1.2 * m, 2.1 * m, 4), "Text5": up, "Text6": lo,
                              "Text7": pin_text(rng, m), "Text11": str(rng.randint(1, 9))})
            clicks = [click]
            if rng.random() < 0.4:
                clicks.append(rng.choice(["Command1", "Command2", "Option2"]))
        else:
            boxes = gear5(rng)
            click = rng.choice(["X", "S", "M1", "Command1"])
            up, lo = deviations(rng, 0.12)
            m = float(boxes["Text2"])
            z = float(boxes["Text1"])
            if click == "X":
                boxes["Text4"] = num_text(rng, -1, 1.5, rng.choice([1, 2, 3, 4]))
            elif click == "S":
                boxes.update({"Text4": num_text(rng, 1.0 * m, 2.3 * m, 4), "Text5": up, "Text6": lo})
            elif click == "M1":
                boxes.update({"Text4": rng.choice([str(1.728 * m), num_text(rng, 1.5 * m, 2.0 * m, 3)]),
                              "Text5": num_text(rng, (z - 5) * m, (z - 1) * m, 3), "Text6": up, "Text7": lo})
            else:
                boxes.update({"Text9": num_text(rng, 1.0 * m, 2.3 * m, 4), "Text10": up, "Text11": lo,
                              "Text12": pin_text(rng, m)})
            clicks = [click]
            if rng.random() < 0.3:
                clicks.append(rng.choice(["Command1", "Option3"]))
        yield {"sheet": sheet, "boxes": spoil(rng, boxes), "clicks": clicks}


def module(text):
    try:
        return abs(float(sheets.number(text))) or 2.0
    except sheets.Fail:
        return 2.0


def pin_text(rng, m):
    """Small, usual and large pins: from 0.6·m, many of which cannot rest, to 4·m."""
    lo, hi = rng.choice([(0.6, 1.4), (1.4, 2.1), (1.4, 2.1), (2.1, 4.0)])
    return num_text(rng, lo * float(m), hi * float(m), rng.choice([1, 2, 3]))


def typed_size(rng, text):
    """A size typed over the sheet's: on it, within or just beyond the boxes' tolerance, or another."""
    try:
        value = float(sheets.number(text))
    except (sheets.Fail, ValueError):
        value = 50.0
    kind = rng.random()
    if kind < 0.15:
        return ""
    if kind < 0.3:
        return rng.choice(ODD_TEXTS)
    if kind < 0.8:
        by = rng.choice([0.0, 0.0004, -0.0009, 0.0011, -0.0015, 0.01, -0.3])
        return "%.4f" % (value + by)
    return num_text(rng, 0.5 * abs(value), 1.5 * abs(value) + 1, 3)


def follow_up(rng, request, answer):
    """The inverse runs fed with a forward run's results, and re-checks with other pins or spans."""
    boxes = dict(answer["boxes"])
    if request["sheet"] == "Form2":
        m = module(boxes["模数"])
        choice = rng.choice(["s", "w", "m", "pin", "span", "pin", "other pin", "other span", "typed m", "typed w"])
        if choice == "s":
            boxes.update({"变项A": boxes["Text4"], "Text1": boxes["Text5"], "Text2": boxes["Text6"]})
            clicks = ["齿厚A"]
        elif choice == "w":
            boxes.update({"变项A": boxes["Text11"], "变项B": boxes["Text12"], "Text1": boxes["Text13"],
                          "Text2": boxes["Text14"]})
            clicks = ["公法线A"]
        elif choice == "m":
            boxes.update({"变项A": boxes["Text7"], "变项B": boxes["Text8"], "Text1": boxes["Text9"],
                          "Text2": boxes["Text10"]})
            clicks = ["跨棒距A"]
        elif choice == "pin":
            boxes["Text7"] = pin_text(rng, m)
            clicks = ["Command1"]
        elif choice == "span":
            boxes["Text11"] = rng.choice([str(rng.randint(1, 10)), num_text(rng, 1, 9, 1)])
            clicks = ["Command2"]
        elif choice == "other pin":  # M left from the pin before
            boxes["Text7"] = pin_text(rng, m)
            clicks = []
        elif choice == "other span":  # W left from the span before
            boxes["Text11"] = str(rng.randint(1, 10))
            clicks = []
        elif choice == "typed m":
            boxes["Text8"] = typed_size(rng, boxes["Text8"])
            clicks = []
        else:
            boxes["Text12"] = typed_size(rng, boxes["Text12"])
            clicks = []
    else:
        m = module(boxes["Text2"])
        choice = rng.choice(["s", "m", "pin", "pin", "other pin", "typed m"])
        if choice == "s":
            boxes.update({"Text4": boxes["Text9"], "Text5": boxes["Text10"], "Text6": boxes["Text11"]})
            clicks = ["S"]
        elif choice == "m":
            boxes.update({"Text4": boxes["Text12"], "Text5": boxes["Text13"], "Text6": boxes["Text14"],
                          "Text7": boxes["Text15"]})
            clicks = ["M1"]
        elif choice == "pin":
            boxes["Text12"] = pin_text(rng, m)
            clicks = ["Command1"]
        elif choice == "other pin":
            boxes["Text12"] = pin_text(rng, m)
            clicks = []
        else:
            boxes["Text13"] = typed_size(rng, boxes["Text13"])
            clicks = []
    return {"sheet": request["sheet"], "boxes": boxes, "clicks": clicks}


def ask(batch, requests, with_checks=False):
    lines = "".join(json.dumps(r, ensure_ascii=False) + "\n" for r in requests)
    command = [batch, "--checks"] if with_checks else [batch]
    done = subprocess.run(command, input=lines.encode("utf-8"), stdout=subprocess.PIPE, check=False)
    return [json.loads(line) for line in done.stdout.decode("utf-8").splitlines()]


def close(got, want):
    if want is None or got is None or isinstance(want, (bool, str)):
        return got == want
    return abs(got - want) <= 1e-9 * max(1.0, abs(want))


TYPED_KEYS = ["tip_diameter", "root_diameter", "tool_dedendum", "tool_tip_radius", "form_diameter"]


def typed_inputs(rng, request):
    """Now and then the texts typed beside the sheet: tip, root, the rack, the root form circle."""
    if rng.random() < 0.3:
        request["tip_diameter"] = num_text(rng, 10, 400, rng.choice([1, 2, 3]))
    if rng.random() < 0.3:
        request["root_diameter"] = num_text(rng, 10, 400, rng.choice([1, 2, 3]))
    if rng.random() < 0.2:
        request["tool_dedendum"] = rng.choice(["1.25", "1.4", "1.166", "1", num_text(rng, 0.8, 1.6, 3), "", "abc"])
    if rng.random() < 0.2:
        request["tool_tip_radius"] = rng.choice(["0.38", "0.25", "0.2", "0.3", "0", num_text(rng, 0, 0.5, 3), "-1"])
    if rng.random() < 0.05:  # the standard rack at 25°, whose two tip roundings do not fit on its tooth
        request["boxes"]["压力角" if request["sheet"] == "Form2" else "Text3"] = "25"
        request["tool_dedendum"], request["tool_tip_radius"] = "1.25", "0.38"
    if rng.random() < 0.15:
        request["form_diameter"] = num_text(rng, 10, 400, rng.choice([1, 2, 3]))


def checks_differ(request, got):
    """The names of the checks where gearcalc-batch --checks and the model of checks.py part."""
    model = checks.external if request["sheet"] == "Form2" else checks.internal
    clicks = request.get("clicks", [])
    want = model(got["boxes"], {k: request[k] for k in TYPED_KEYS if k in request},
                 checks.measured_in(request["sheet"], clicks), checks.thickness_half_unit(request["sheet"], clicks))
    have = got.get("checks", {})
    if set(have) != set(want):
        return ["keys: %s" % sorted(set(have) ^ set(want))]
    return [k for k in want if not close(have[k], want[k])]


def compare(requests, answers, with_checks=False):
    wrong = 0
    for request, got in zip(requests, answers):
        want = sheets.answer(request)
        plain = {k: v for k, v in got.items() if k != "checks"}
        differ = checks_differ(request, got) if with_checks and "boxes" in got else []
        if differ:
            wrong += 1
            if wrong <= 5:
                print("CHECKS", json.dumps(request, ensure_ascii=False), differ, file=sys.stderr)
            continue
        if plain != want:
            wrong += 1
            if wrong <= 5:
                diff = {k: (got.get("boxes", {}).get(k), v) for k, v in want["boxes"].items()
                        if got.get("boxes", {}).get(k) != v}
                print("MISMATCH", json.dumps(request, ensure_ascii=False), "got/want:", diff,
                      got.get("errors"), want["errors"], file=sys.stderr)
    return wrong


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("batch")
    parser.add_argument("--cases", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--checks", action="store_true",
                        help="also compare the measurement checks, with typed tip and root diameters now and then")
    args = parser.parse_args()
    rng = random.Random(args.seed)

    requests = list(first_requests(rng, args.cases))
    if args.checks:
        for request in requests:
            typed_inputs(rng, request)
    answers = ask(args.batch, requests, args.checks)
    if len(answers) != len(requests):
        print("gearcalc-batch answered %d of %d lines" % (len(answers), len(requests)), file=sys.stderr)
        return 1
    wrong = compare(requests, answers, args.checks)
    followers = [follow_up(rng, q, a) for q, a in zip(requests, answers) if "boxes" in a]
    wrong += compare(followers, ask(args.batch, followers, args.checks), args.checks)
    total = len(requests) + len(followers)
    print("%d passed, %d failed" % (total - wrong, wrong))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
