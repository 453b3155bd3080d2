"""An independent model of the measurement checks, from the box texts, in the plain textbook form.

Used by cross_check.py --checks to compare gearcalc-batch --checks over generated gears.
"""
import math
import re

import sheets

STARTS_A_NUMBER = re.compile(r"([+-]?\.?\d|&[Hh][0-9A-Fa-f]|&[Oo][0-7])")


def read(text):
    """The number in a box text, or None for an empty or unreadable one."""
    t = (text or "").replace(" ", "").replace("\t", "").replace("\n", "")
    if not STARTS_A_NUMBER.match(t):
        return None
    try:
        return float(sheets.number(t))
    except sheets.Fail:
        return None


def finished(out):
    """Numbers beyond the double range are unknown, as gearcalc-batch writes them."""
    return {k: (None if isinstance(v, float) and not math.isfinite(v) else v) for k, v in out.items()}


def _c(f):
    """A math function as the C library has it: NaN, not an exception, outside its domain."""
    def g(a):
        try:
            return f(a)
        except (ValueError, OverflowError):
            return math.nan
    return g


tan, sin, cos, atan = _c(math.tan), _c(math.sin), _c(math.cos), _c(math.atan)


def inv(a):
    return tan(a) - a


def diameter(out, which, typed, x, standard):
    """The tip or root diameter as typed, or the standard proportion for the shift x."""
    value = read(typed)
    if value is not None:
        out[which + "_assumed"] = False
    elif x is not None:
        value = standard()
    out[which + "_diameter"] = value
    return value


def verdict_between(value, low, high):
    if value is None or low is None or high is None:
        return "unknown"
    if value >= high:
        return "tip_side"
    if value <= low:
        return "root_side"
    return "ok"


def external(boxes, tip_text="", root_text=""):
    z, m = read(boxes["齿数"]), read(boxes["模数"])
    an, b = read(boxes["压力角"]), read(boxes["螺旋角"])
    x, s = read(boxes["Text3"]), read(boxes["Text4"])
    dp, M = read(boxes["Text7"]), read(boxes["Text8"])
    W = read(boxes["Text12"])
    out = {k: None for k in ["reference_diameter", "base_diameter", "tip_diameter", "root_diameter",
                             "span_contact_diameter", "min_face_width", "pin_centre_diameter",
                             "pin_contact_diameter", "pin_protrusion", "ideal_pin_diameter",
                             "undercut_limit_x", "tip_thickness"]}
    out.update({"tip_assumed": True, "root_assumed": True, "span_contact": "unknown", "pin_contact": "unknown",
                "pin_protrudes": "unknown", "undercut": "unknown", "tip": "unknown"})
    if None in (z, m, an, b) or z <= 0 or m <= 0:
        return out
    beta = math.radians(b)
    at = atan(tan(math.radians(an)) / cos(beta))
    d = z * m / cos(beta)
    db = d * cos(at)
    bb = atan(tan(beta) * cos(at))
    out["reference_diameter"], out["base_diameter"] = d, db
    if not (math.isfinite(d) and math.isfinite(db)):
        return finished(out)
    da = diameter(out, "tip", tip_text, x, lambda: d + 2 * m * (1 + x))
    df = diameter(out, "root", root_text, x, lambda: d - 2 * m * (1.25 - x))
    low = max(db, df) if df is not None else db
    if W is not None:
        wt = W / cos(bb)
        out["span_contact_diameter"] = math.sqrt(db * db + wt * wt)
        out["min_face_width"] = W * sin(abs(bb))
        if da is not None:
            out["span_contact"] = verdict_between(out["span_contact_diameter"], low, da)
    if dp is not None and M is not None:
        odd = math.floor(z / 2) != z / 2
        D = (M - dp) / cos(math.radians(90 / z)) if odd else M - dp
        out["pin_centre_diameter"] = D
        if D != 0 and -1 <= db / D <= 1:
            aM = math.acos(db / D)
            tc = tan(aM) - dp / (db * cos(bb))
            if tc > 0:
                out["pin_contact_diameter"] = db / cos(atan(tc))
                if da is not None:
                    out["pin_contact"] = verdict_between(out["pin_contact_diameter"], low, da)
            else:
                out["pin_contact"] = "root_side"
        if da is not None:
            out["pin_protrusion"] = (D + dp - da) / 2
            out["pin_protrudes"] = "ok" if out["pin_protrusion"] > 0 else "not_beyond_tip"
    if x is not None and s is not None:
        c = db / (d + 2 * x * m) if d + 2 * x * m != 0 else math.inf
        if -1 <= c <= 1:
            ay = math.acos(c)
            aM = tan(ay) + math.pi / z - inv(at) - (s / cos(beta)) / d
            out["ideal_pin_diameter"] = db * cos(bb) * (tan(aM) - tan(ay))
    out["undercut_limit_x"] = 1 - z * sin(at) ** 2 / (2 * cos(beta))
    if x is not None:
        out["undercut"] = "undercut" if x < out["undercut_limit_x"] else "ok"
    if da is not None and s is not None and da != 0 and -1 <= db / da <= 1:
        aat = math.acos(db / da)
        sat = da * ((s / cos(beta)) / d + inv(at) - inv(aat))
        ba = atan(tan(beta) * da / d)
        out["tip_thickness"] = sat * cos(ba)
        out["tip"] = "pointed" if out["tip_thickness"] <= 0 else "thin" if out["tip_thickness"] < 0.25 * m else "ok"
    return finished(out)


def internal(boxes, tip_text="", root_text=""):
    z, m, a = read(boxes["Text1"]), read(boxes["Text2"]), read(boxes["Text3"])
    x, e = read(boxes["Text8"]), read(boxes["Text9"])
    dp, M = read(boxes["Text12"]), read(boxes["Text13"])
    out = {k: None for k in ["reference_diameter", "base_diameter", "tip_diameter", "root_diameter",
                             "pin_centre_diameter", "pin_contact_diameter", "pin_protrusion", "ideal_pin_diameter"]}
    out.update({"tip_assumed": True, "root_assumed": True, "pin_contact": "unknown", "pin_protrudes": "unknown"})
    if None in (z, m, a) or z <= 0 or m <= 0:
        return out
    alpha = math.radians(a)
    d = z * m
    db = d * cos(alpha)
    out["reference_diameter"], out["base_diameter"] = d, db
    if not (math.isfinite(d) and math.isfinite(db)):
        return finished(out)
    da = diameter(out, "tip", tip_text, x, lambda: d - 2 * m * (1 - x))
    df = diameter(out, "root", root_text, x, lambda: d + 2 * m * (1.25 + x))
    if dp is not None and M is not None:
        odd = math.floor(z / 2) != z / 2
        D = (M + dp) / cos(math.radians(90 / z)) if odd else M + dp
        out["pin_centre_diameter"] = D
        if D != 0 and -1 <= db / D <= 1:
            aM = math.acos(db / D)
            dc = db / cos(atan(tan(aM) + dp / db))
            out["pin_contact_diameter"] = dc
            if da is not None and df is not None:
                out["pin_contact"] = "tip_side" if dc <= da else "root_side" if dc >= df else "ok"
        if da is not None:
            out["pin_protrusion"] = (da - (D - dp)) / 2
            out["pin_protrudes"] = "ok" if out["pin_protrusion"] > 0 else "not_beyond_tip"
    if x is not None and e is not None:
        c = db / (d + 2 * x * m) if d + 2 * x * m != 0 else math.inf
        if -1 <= c <= 1:
            ay = math.acos(c)
            aM = tan(ay) - inv(alpha) - e / d
            if aM > 0:
                out["ideal_pin_diameter"] = db * (tan(ay) - tan(aM))
    return finished(out)
