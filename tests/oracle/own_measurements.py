#!/usr/bin/env python3
"""A run never calls the sheet's own answer "differs": gearcalc-batch --checks over generated runs.

usage: own_measurements.py BATCH [--cases N] [--seed S]

Every first run of cross_check.py's generator on both sheets (every mode, the re-checks after it,
no odd texts), then each one's results typed back as a user checks them: s through the run from a
known s, W over its span through the known-W run, M over its pin through the known-M run (inside e
and M). A line whose runs all ended without the error box holds a consistent measurement, so its
pin_dimension and span_length must not be "differs". Also counts the lines that the box tolerance
alone, without the thickness box's rounding, would have called "differs".
"""

import argparse
import random
import sys

import cross_check


def round_trips(request, answer):
    """The first run's results typed back into the known-quantity boxes, one line per mode."""
    boxes = dict(answer["boxes"])
    if request["sheet"] == "Form2":
        trips = [({"变项A": boxes["Text4"], "Text1": boxes["Text5"], "Text2": boxes["Text6"]}, "齿厚A"),
                 ({"变项A": boxes["Text11"], "变项B": boxes["Text12"], "Text1": boxes["Text13"],
                   "Text2": boxes["Text14"]}, "公法线A"),
                 ({"变项A": boxes["Text7"], "变项B": boxes["Text8"], "Text1": boxes["Text9"],
                   "Text2": boxes["Text10"]}, "跨棒距A")]
    else:
        trips = [({"Text4": boxes["Text9"], "Text5": boxes["Text10"], "Text6": boxes["Text11"]}, "S"),
                 ({"Text4": boxes["Text12"], "Text5": boxes["Text13"], "Text6": boxes["Text14"],
                   "Text7": boxes["Text15"]}, "M1")]
    for typed, button in trips:
        yield {"sheet": request["sheet"], "boxes": {**boxes, **typed}, "clicks": [button]}


def box_tolerance_alone(answer):
    """Whether M or W lies beyond 0.001 mm + 1e-6 of the size from the thickness's own."""
    c = answer["checks"]
    for size, box in (("pin_dimension_from_thickness", "pin_dimension"),
                      ("span_length_from_thickness", "span_length")):
        if c.get(box) != "ok" or c.get(size) is None:
            continue
        measured = answer.get("measured_" + box)
        if measured is not None and abs(measured - c[size]) > 0.001 + 1e-6 * abs(c[size]):
            return True
    return False


def measured_sizes(request, answer):
    """The M and W the checks judged, as numbers, beside the answer."""
    from checks import measured_in, read
    pin, span = measured_in(request["sheet"], request["clicks"])
    b = answer["boxes"]
    if request["sheet"] == "Form2":
        answer["measured_pin_dimension"] = read(b["变项B"] if pin == "known" else b["Text8"])
        answer["measured_span_length"] = read(b["变项B"] if span == "known" else b["Text12"])
    else:
        answer["measured_pin_dimension"] = read(b["Text5"] if pin == "known" else b["Text13"])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("batch")
    parser.add_argument("--cases", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    cross_check.spoil = lambda rng, boxes: boxes  # consistent texts only
    rng = random.Random(args.seed)
    firsts = list(cross_check.first_requests(rng, args.cases))
    answers = cross_check.ask(args.batch, firsts, True)
    seconds = [t for q, a in zip(firsts, answers) if "boxes" in a and not any(a["errors"]) for t in round_trips(q, a)]
    requests = firsts + seconds
    answers += cross_check.ask(args.batch, seconds, True)
    judged = alarms = tight = 0
    for request, answer in zip(requests, answers):
        if "boxes" not in answer or any(answer["errors"]):
            continue
        judged += 1
        measured_sizes(request, answer)
        c = answer["checks"]
        differs = [k for k in ("pin_dimension", "span_length") if c.get(k) == "differs"]
        if differs:
            alarms += 1
            if alarms <= 5:
                print("DIFFERS", request, differs, file=sys.stderr)
        elif box_tolerance_alone(answer):
            tight += 1
    print("%d lines judged, %d call their own measurement differs; the box tolerance alone would have in %d"
          % (judged, alarms, tight))
    return 1 if alarms or judged < args.cases else 0


if __name__ == "__main__":
    sys.exit(main())
