#!/usr/bin/env python3
"""Fails when a folder includes a folder above it: the core (kernel, external, internal, geometry,
checks) has no Qt and no window, geometry uses only the kernel, ui does not use shell."""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Each folder and the project folders it may include.
ALLOWED = {
    "kernel": {"kernel"},
    "external": {"kernel", "external"},
    "internal": {"kernel", "internal"},
    "geometry": {"kernel", "geometry"},
    "checks": {"kernel", "external", "internal", "geometry", "checks"},
    "ui": {"kernel", "external", "internal", "geometry", "checks", "ui"},
    "shell": {"kernel", "external", "internal", "geometry", "checks", "ui", "shell"},
}
CORE = {"kernel", "external", "internal", "geometry", "checks"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)


def main():
    wrong = []
    checked = 0
    for folder, allowed in ALLOWED.items():
        for name in sorted(os.listdir(os.path.join(ROOT, folder))):
            if not name.endswith((".h", ".cpp")):
                continue
            checked += 1
            with open(os.path.join(ROOT, folder, name), encoding="utf-8") as f:
                text = f.read()
            for included in INCLUDE.findall(text):
                top = included.split("/")[0]
                if "/" in included and top in ALLOWED and top not in allowed:
                    wrong.append("%s/%s includes %s" % (folder, name, included))
                if folder in CORE and (included.startswith("Q") or included.startswith("qt")):
                    wrong.append("%s/%s includes Qt's %s" % (folder, name, included))
    for line in wrong:
        print(line)
    print("%d passed, %d failed" % (checked, len(wrong)))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
