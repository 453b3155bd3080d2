#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora, taken from the test tables, into DIR/<target>/ (by default
fuzz/corpus/, which is kept with the sources and replayed as tests in every build)."""
import os
import struct
import sys

TEXTS = ["", "4.32", "12abc", " 2 0 ", "\t1\n5", "1,5", "1.2.3", ".5", "5.", "+0.05", "-0.25", "-", "2e1", "2D1",
         "2d-1", "1e", "1e+", "1e2.5", "-0", "1.7976931348623157e308", "4.9406564584124654e-324", "1e-400",
         "1e400", "0e99999", "&HFFFF", "&hff", "&H8000", "&H10000", "&HFFFFFFFF", "&H", "&O17", "&o177777",
         "-&H10", "１２", "3.14159265358979"]
VALUES = [4.32, 0.5, 100.0, 1 / 3, 2 / 3, 0.0001, 0.00005, 1e15, 123456789012345678.0, -0.25, 0.0, -0.0,
          999999999999999.875, 90.00000000000009, 1.7976931348623157e308, 2.2250738585072014e-308, 5e-324,
          -1.5e-7, 5.184, 1e-4, 9.99999999999999e-5, 99999999999999.9, 999999999999999.0, 1e14, 0.30000000000000004,
          2.675, 0.0125, 1e-5, 123456.78905, -44.78, 15.321, 1e100, 1e-100, 4.9e-324]
# (sheet bit, then two bits per click for up to three clicks, as indices into the sheet's runs in the
# order of its button list; box texts in the sheet's order)
FORM2 = ["齿数", "模数", "压力角", "螺旋角", "变项A", "变项B"] + ["Text%d" % i for i in range(1, 15)]
RUNS = [
    (0b000000, {"齿数": "20", "模数": "2", "压力角": "20", "螺旋角": "0", "变项A": "0"}),
    (0b000010, {"齿数": "20", "模数": "2", "压力角": "20", "螺旋角": "0", "变项A": "3.5", "Text1": "-0.05", "Text2": "-0.1"}),
    (0b000100, {"齿数": "21", "模数": "2", "压力角": "20", "螺旋角": "0", "变项A": "3", "变项B": "15.686", "Text1": "-0.05", "Text2": "-0.1"}),
    (0b000110, {"齿数": "30", "模数": "3", "压力角": "20", "螺旋角": "15", "变项A": "5.184", "变项B": "102.6", "Text1": "-0.05", "Text2": "-0.12"}),
    (0b001000, {"齿数": "20", "模数": "2", "压力角": "20", "Text4": "3.1416", "Text5": "-0.05", "Text6": "-0.1", "Text7": "3.5"}),
    (0b001010, {"齿数": "20", "模数": "2", "压力角": "20", "Text4": "3.1416", "Text5": "-0.05", "Text6": "-0.1", "Text11": "3.5"}),
    (0b1010101, {"Text1": "60", "Text2": "2", "Text3": "20", "Text4": "0.5"}),
    (0b1010011, {"Text1": "61", "Text2": "2", "Text3": "20", "Text4": "3.8695", "Text5": "0.05", "Text6": "-0.03"}),
    (0b1010001, {"Text1": "18", "Text2": "2", "Text3": "20", "Text4": "3.456", "Text5": "30.389", "Text6": "0.1", "Text7": "0.05"}),
    (0b1010111, {"Text1": "60", "Text2": "2", "Text3": "20", "Text9": "3.8695", "Text10": "0.05", "Text11": "-0.03", "Text12": "3.5"}),
]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    for target in ["number_from_text", "number_round_trip", "number_text_reference", "sheet_runs"]:
        os.makedirs(os.path.join(root, target), exist_ok=True)
    for i, text in enumerate(TEXTS):
        with open(os.path.join(root, "number_from_text", "text%02d" % i), "wb") as f:
            f.write(text.encode("utf-8"))
    for target in ["number_round_trip", "number_text_reference"]:
        for i, value in enumerate(VALUES):
            with open(os.path.join(root, target, "value%02d" % i), "wb") as f:
                f.write(struct.pack("<d", value))
    for i, (selector, boxes) in enumerate(RUNS):
        names = ["Text%d" % n for n in range(1, 16)] if selector & 1 else FORM2
        texts = "\n".join(boxes.get(name, "0" if name in ("螺旋角", "Text1", "Text2") and not selector & 1 else "")
                          for name in names)
        with open(os.path.join(root, "sheet_runs", "run%02d" % i), "wb") as f:
            f.write(bytes([selector]) + texts.encode("utf-8"))


if __name__ == "__main__":
    main()
