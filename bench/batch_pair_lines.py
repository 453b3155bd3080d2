#!/usr/bin/env python3
"""Writes LINES pair lines for gearcalc-batch to standard output: 2000 generated pairs (given shifts,
a centre distance with x1, the split by sliding, external and internal, deviations, allowances and
typed circles), repeated until there are LINES.
usage: batch_pair_lines.py LINES"""
import json
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "oracle"))
import pair_check  # noqa: E402

rng = random.Random(3)
made = [json.dumps(pair_check.request(rng), ensure_ascii=False) for _ in range(2000)]
n = int(sys.argv[1])
sys.stdout.write("".join(made[i % len(made)] + "\n" for i in range(n)))
