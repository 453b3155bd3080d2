#!/usr/bin/python3
"""The data table's DXF read back as a CAD reader reads it, with ezdxf: every text with its place,
height, alignment, style and Chinese characters, and every line with its ends and weight, against
the layout the program drew it from; then drawn to a PNG (ezdxf's drawing add-on over matplotlib)
with a Chinese font of this machine in place of the style's, failing on any glyph the font lacks.

usage: dxf_check.py SAMPLE_PROGRAM OUTPUT_FOLDER
SAMPLE_PROGRAM writes NAME.dxf and NAME.json (the layout) for each table into OUTPUT_FOLDER; the
PNGs land beside them.
"""
import json
import logging
import math
import os
import subprocess
import sys
import warnings

import ezdxf

# The machine's Chinese font for the picture; the DXF itself names the drawing standard's.
RENDER_FONT = "uming.ttc"
PIXELS_PER_MM = 12


def close(a, b):
    return math.isclose(a, b, rel_tol=0, abs_tol=1e-9)


def check(stem):
    faults = []
    with open(stem + ".json", encoding="utf-8") as f:
        expected = json.load(f)
    doc = ezdxf.readfile(stem + ".dxf")  # strict: a malformed file raises
    if doc.dxfversion != "AC1015":
        faults.append("version %s" % doc.dxfversion)
    if doc.header.get("$DWGCODEPAGE") != "ANSI_936" or doc.encoding != "gbk":
        faults.append("code page %s, encoding %s" % (doc.header.get("$DWGCODEPAGE"), doc.encoding))
    if doc.header.get("$INSUNITS") != 4:
        faults.append("units %s, not mm" % doc.header.get("$INSUNITS"))
    style = doc.styles.get(expected["style"])
    if style is None:
        faults.append("no text style %s" % expected["style"])
    elif style.dxf.font != expected["font"] or not close(style.dxf.width, expected["width_factor"]):
        faults.append("style font %s width %s" % (style.dxf.font, style.dxf.width))
    auditor = doc.audit()
    faults += ["audit: %s" % e.message for e in auditor.errors]

    msp = doc.modelspace()
    lines = list(msp.query("LINE"))
    if len(lines) != len(expected["lines"]):
        faults.append("%d lines, expected %d" % (len(lines), len(expected["lines"])))
    for line, want in zip(lines, expected["lines"]):
        ends = (line.dxf.start.x, line.dxf.start.y, line.dxf.end.x, line.dxf.end.y)
        wanted = (want["x1"], -want["y1"], want["x2"], -want["y2"])
        if not all(close(a, b) for a, b in zip(ends, wanted)):
            faults.append("line %s, expected %s" % (ends, wanted))
        if line.dxf.lineweight != (50 if want["outline"] else 25):
            faults.append("line weight %s at %s" % (line.dxf.lineweight, ends))
    texts = list(msp.query("TEXT"))
    if len(texts) != len(expected["texts"]):
        faults.append("%d texts, expected %d" % (len(texts), len(expected["texts"])))
    for text, want in zip(texts, expected["texts"]):
        got = text.plain_text()
        point = text.dxf.align_point if want["centre"] else text.dxf.insert
        if got != want["text"]:
            faults.append("text %r, expected %r" % (got, want["text"]))
        if not (close(point.x, want["x"]) and close(point.y, -want["y"])):
            faults.append("%r at %s, expected (%s, %s)" % (got, point, want["x"], -want["y"]))
        if not close(text.dxf.height, want["height"]) or text.dxf.style != expected["style"]:
            faults.append("%r height %s style %s" % (got, text.dxf.height, text.dxf.style))
        if text.dxf.get("halign", 0) != (1 if want["centre"] else 0):
            faults.append("%r aligned %s" % (got, text.dxf.get("halign", 0)))
    # Inside the frame: every text of a row lies within the table's width.
    for text in texts:
        if text.dxf.insert.x < 0 or text.dxf.insert.x > expected["width"]:
            faults.append("%r outside the table" % text.plain_text())
    render(doc, stem, expected, faults)
    return faults


def render(doc, stem, expected, faults):
    try:
        import matplotlib
    except ImportError:
        faults.append("no matplotlib to draw the PNG (python3-matplotlib)")
        return
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend

    from ezdxf.tools import fonts

    # ezdxf is told of this machine's Chinese font, as matplotlib finds it (ezdxf's own scan of
    # every system font stops at a font without an "x").
    from ezdxf.tools import _matplotlib_font_support as support
    from matplotlib import font_manager

    found = [e for e in font_manager.fontManager.ttflist if os.path.basename(e.fname) == RENDER_FONT]
    if not found:
        faults.append("drawing: no font %s on this machine (fonts-arphic-uming)" % RENDER_FONT)
        return
    face = fonts.FontFace(fonts.cache_key(RENDER_FONT), found[0].name, found[0].style, found[0].stretch,
                          found[0].weight)
    fonts.font_face_cache[face.ttf] = face
    fonts.font_measurement_cache[face.family] = support.get_font_measurements(face)
    doc.styles.get(expected["style"]).dxf.font = RENDER_FONT
    missing = []

    class Missing(logging.Handler):
        def emit(self, record):
            if "not found" in record.getMessage():
                missing.append(record.getMessage())

    handler = Missing()
    logging.getLogger("matplotlib.font_manager").addHandler(handler)
    width = expected["width"] + 20
    height = expected["height"] + 40
    fig = plt.figure(figsize=(width * PIXELS_PER_MM / 100, height * PIXELS_PER_MM / 100), dpi=100)
    ax = fig.add_axes([0, 0, 1, 1])
    ax.set_axis_off()
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        Frontend(RenderContext(doc), MatplotlibBackend(ax)).draw_layout(doc.modelspace(), finalize=True)
        ax.set_xlim(-10, expected["width"] + 10)
        ax.set_ylim(-height + 10, 10)
        ax.set_aspect("equal")
        fig.set_size_inches(width * PIXELS_PER_MM / 100, height * PIXELS_PER_MM / 100)
        fig.savefig(stem + ".png", dpi=100, facecolor="white")
    plt.close(fig)
    logging.getLogger("matplotlib.font_manager").removeHandler(handler)
    faults += ["drawing: %s" % m for m in sorted(set(missing))]
    for w in caught:
        if "missing from" in str(w.message) or "Glyph" in str(w.message):
            faults.append("drawing: %s" % w.message)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    program, folder = sys.argv[1:]
    os.makedirs(folder, exist_ok=True)
    subprocess.run([program, folder], check=True)
    stems = sorted(os.path.join(folder, n[:-5]) for n in os.listdir(folder) if n.endswith(".json"))
    failed = 0
    for stem in stems:
        faults = check(stem)
        for fault in faults:
            print("%s: %s" % (os.path.basename(stem), fault))
        failed += 1 if faults else 0
    print("%d passed, %d failed" % (len(stems) - failed, failed))
    return 1 if failed or not stems else 0


if __name__ == "__main__":
    sys.exit(main())
