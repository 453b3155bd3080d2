#!/usr/bin/env python3
"""Fails when a folder uses a folder above it, by an include or by a target dependency of the
build itself (links, and programs that a build step runs), or when the folders' graph has a cycle.
The core (kernel, external, internal, geometry, checks, pair, accuracy, job) has no Qt: no Qt include, no Qt in its
targets' include paths.

usage: layering_check.py [BUILD_DIR]
The build's CMake file API reply is read when BUILD_DIR is given; a build configured only once has
none yet (CMake answers a query from the next configure on), and then the same sources and options
are configured afresh in a scratch folder to get one.
"""
import glob
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Each folder and the project folders it may use; "." is the top CMakeLists' gearcore.
ALLOWED = {
    "kernel": {"kernel"},
    "external": {"kernel", "external"},
    "internal": {"kernel", "internal"},
    ".": {"kernel", "external", "internal", "."},
    "geometry": {"kernel", "geometry"},
    "checks": {"kernel", "external", "internal", ".", "geometry", "checks"},
    "pair": {"kernel", "geometry", "pair"},
    "accuracy": {"kernel", "external", "internal", ".", "geometry", "checks", "pair", "accuracy"},
    "job": {"kernel", "external", "internal", ".", "geometry", "pair", "job"},
}
CORE = set(ALLOWED)
# The windows' folders, each a family, each above the ones listed before it that it names.
UI_ROOMS = {
    "ui/common": set(),
    "ui/launcher": {"ui/common"},
    "ui/checks": {"ui/common"},
    "ui/record": {"ui/common", "ui/checks"},
    "ui/pair": {"ui/common", "ui/checks", "ui/record"},
    "ui/table": {"ui/common", "ui/checks", "ui/record", "ui/pair"},
    "ui/sheets": {"ui/common", "ui/checks", "ui/record", "ui/pair", "ui/table"},
}
for room, below in UI_ROOMS.items():
    ALLOWED[room] = CORE | below | {room}
ALLOWED["ui"] = CORE | set(UI_ROOMS) | {"ui"}
ALLOWED["shell"] = ALLOWED["ui"] | {"shell"}


def folder_of(path):
    """The folder that a path relative to the top folder lies in: a window family's room, or its top."""
    parts = path.split("/")
    if len(parts) > 2 and "/".join(parts[:2]) in ALLOWED:
        return "/".join(parts[:2])
    return parts[0] if len(parts) > 1 else "."


INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)


def include_faults():
    wrong, checked = [], 0
    for folder, allowed in ALLOWED.items():
        if folder == ".":
            continue
        for name in sorted(os.listdir(os.path.join(ROOT, folder))):
            if not name.endswith((".h", ".cpp")):
                continue
            checked += 1
            with open(os.path.join(ROOT, folder, name), encoding="utf-8") as f:
                text = f.read()
            for included in INCLUDE.findall(text):
                top = folder_of(included)
                if "/" in included and top in ALLOWED and top not in allowed:
                    wrong.append("%s/%s includes %s" % (folder, name, included))
                if folder in CORE and (included.startswith("Q") or included.startswith("qt")):
                    wrong.append("%s/%s includes Qt's %s" % (folder, name, included))
    return checked, wrong


def build_targets(build_dir):
    """{target name: (folder, [dependency names], include paths)} from the file API's code model."""
    replies = sorted(glob.glob(os.path.join(build_dir, ".cmake", "api", "v1", "reply", "codemodel-v2-*.json")))
    if not replies:
        return None
    reply_dir = os.path.dirname(replies[-1])
    with open(replies[-1], encoding="utf-8") as f:
        model = json.load(f)
    entries = model["configurations"][0]["targets"]
    by_id = {}
    for entry in entries:
        with open(os.path.join(reply_dir, entry["jsonFile"]), encoding="utf-8") as f:
            by_id[entry["id"]] = json.load(f)
    targets = {}
    for target in by_id.values():
        source = target["paths"]["source"]  # relative to the top folder, "." for it
        folder = folder_of(source + "/")
        dependencies = [by_id[d["id"]]["name"] for d in target.get("dependencies", []) if d["id"] in by_id]
        includes = [i["path"] for group in target.get("compileGroups", []) for i in group.get("includes", [])]
        targets[target["name"]] = (folder, dependencies, includes)
    return targets


def configured_afresh(build_dir, scratch):
    """The code model of the sources configured in `scratch` with the build's own options."""
    options = []
    with open(os.path.join(build_dir, "CMakeCache.txt"), encoding="utf-8") as f:
        for line in f:
            m = re.match(r"(GEARCALC_\w+|BUILD_TESTING|CMAKE_BUILD_TYPE|CMAKE_CXX_COMPILER):\w+=(.*)", line)
            if m:
                options.append("-D%s=%s" % (m.group(1), m.group(2).strip()))
    query = os.path.join(scratch, ".cmake", "api", "v1", "query")
    os.makedirs(query)
    open(os.path.join(query, "codemodel-v2"), "w").close()
    subprocess.run(["cmake", "-S", ROOT, "-B", scratch, "-G", "Ninja"] + options, check=True,
                   stdout=subprocess.DEVNULL)
    return build_targets(scratch)


def target_faults(targets):
    wrong = []
    edges = {}
    for name, (folder, dependencies, includes) in targets.items():
        for dependency in dependencies:
            other = targets[dependency][0]
            if other == folder:
                continue
            edges.setdefault(folder, set()).add(other)
            if folder in ALLOWED and other in ALLOWED and other not in ALLOWED[folder]:
                wrong.append("%s (%s) depends on %s (%s)" % (name, folder, dependency, other))
        if folder in CORE and any("qt6" in path.lower() for path in includes):
            wrong.append("%s (%s) is built with Qt" % (name, folder))
    # A cycle among the folders, whichever they are.
    state = {}

    def visit(folder, path):
        state[folder] = "open"
        for other in sorted(edges.get(folder, ())):
            if state.get(other) == "open":
                wrong.append("folders form a cycle: " + " -> ".join(path + [folder, other]))
            elif other not in state:
                visit(other, path + [folder])
        state[folder] = "done"

    for folder in sorted(edges):
        if folder not in state:
            visit(folder, [])
    return wrong


def main():
    checked, wrong = include_faults()
    if len(sys.argv) > 1:
        targets = build_targets(sys.argv[1])
        scratch = None
        if targets is None:
            scratch = tempfile.TemporaryDirectory()
            targets = configured_afresh(sys.argv[1], scratch.name)
        if targets is None:
            wrong.append("CMake gave no code model for %s" % sys.argv[1])
        else:
            checked += len(targets)
            wrong += target_faults(targets)
    for line in wrong:
        print(line)
    print("%d passed, %d failed" % (checked, len(wrong)))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
