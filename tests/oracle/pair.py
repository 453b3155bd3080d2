"""An independent model of the gear pair, in plain Python floats with the true pi.

It is written apart from the program's core and where it can from other forms of the same
geometry: the line of action measured from the pitch point, the specific sliding from the teeth's
ratio, the backlash as the working pitch less both thicknesses on the working circle, and the
tight-mesh centre distance found by solving for zero backlash rather than from its closed form,
and an internal pair's tip interference Gs with its angles taken from the point where the circles
of the tops cross.

compute(request) takes a pair request as gearcalc-batch reads it and returns ("ok", {field: value})
or ("refused", message).
"""

import math
import re

import checks
import sheets

FIELDS = [
    "transverse_module", "transverse_pressure_angle", "base_helix_angle",
    "reference_diameter_1", "reference_diameter_2", "base_diameter_1", "base_diameter_2", "gear_ratio",
    "reference_centre_distance", "centre_distance", "working_pressure_angle", "shift_1", "shift_2",
    "centre_distance_modification", "tip_shortening", "working_diameter_1", "working_diameter_2",
    "tip_diameter_1", "tip_diameter_2", "root_diameter_1", "root_diameter_2", "root_form_diameter_1",
    "root_form_diameter_2", "undercut_limit_shift_1", "undercut_1", "undercut_limit_shift_2", "undercut_2",
    "tip_thickness_1", "tip_1", "tip_thickness_2", "tip_2", "tip_clearance_1", "tip_clearance_2", "clearance_1", "clearance_2",
    "length_of_action", "contact_ratio", "overlap_ratio", "total_contact_ratio", "continuous_contact",
    "active_start_diameter_1", "active_start_diameter_2", "interference_1", "interference_2",
    "tip_interference_gs", "tip_interference", "specific_sliding_root_1", "specific_sliding_root_2",
    "circumferential_backlash_max", "circumferential_backlash_min", "normal_backlash_max",
    "normal_backlash_min", "backlash", "tight_mesh_centre_distance_max", "tight_mesh_centre_distance_min",
    "tight_mesh_clearance",
]


class Refused(Exception):
    pass


def inv(a):
    return math.tan(a) - a


def arc_inv(v):
    """The angle whose involute is v, by bisection then Newton's steps."""
    if v < 0 or v > 1e6 or v != v:
        return float("nan")
    if v == 0:
        return 0.0
    lo, hi = 0.0, math.pi / 2
    for _ in range(200):
        mid = (lo + hi) / 2
        if mid in (lo, hi):
            break
        if inv(mid) < v:
            lo = mid
        else:
            hi = mid
    a = (lo + hi) / 2
    for _ in range(3):
        t = math.tan(a)
        if t == 0:
            break
        a -= (inv(a) - v) / (t * t)
    return a


def has_number(text):
    t = text.replace(" ", "").replace("\t", "").replace("\n", "").replace("\r", "")
    if t[:2] in ("&H", "&h"):
        return re.match(r"[0-9A-Fa-f]", t[2:]) is not None
    if t[:2] in ("&O", "&o"):
        return re.match(r"[0-7]", t[2:]) is not None
    return re.match(r"[+-]?(\d|\.\d)", t) is not None


def read(value, what):
    """A box text (or a JSON number) as a float, None when blank."""
    if value is None:
        return None
    if not isinstance(value, str):
        return float(value)
    if value.strip(" \t\r\n") == "":
        return None
    if not has_number(value):
        raise Refused(what + " holds no number")
    try:
        return float(sheets.number(value))
    except sheets.Fail:
        raise Refused(what + " is beyond the range")


class Pair:
    pass


def setup(req):
    p = Pair()
    p.internal = req["pair"] == "internal"
    g1, g2 = req.get("gear1", {}), req.get("gear2", {})
    p.mn = read(req.get("normal_module"), "mn")
    p.an_deg = read(req.get("pressure_angle"), "alpha")
    if p.mn is None or p.an_deg is None:
        raise Refused("not given")
    beta = read(req.get("helix_angle"), "beta") or 0.0
    p.b = read(req.get("face_width"), "b")
    p.a_given = read(req.get("centre_distance"), "a")
    up = read(req.get("centre_distance_upper"), "up") or 0.0
    lo = read(req.get("centre_distance_lower"), "lo") or 0.0
    p.allow_hi, p.allow_lo = max(up, lo), min(up, lo)
    hf = read(req.get("tool_dedendum"), "hf")
    rho = read(req.get("tool_tip_radius"), "rho")
    p.hf = 1.25 if hf is None else hf
    p.rho = 0.38 if rho is None else rho
    p.z1, p.z2 = read(g1.get("z"), "z1"), read(g2.get("z"), "z2")
    if p.z1 is None or p.z2 is None:
        raise Refused("z not given")
    p.x1_given, p.x2_given = read(g1.get("x"), "x1"), read(g2.get("x"), "x2")
    p.dev1 = [read(g1.get("thickness_upper"), "d") or 0.0, read(g1.get("thickness_lower"), "d") or 0.0]
    p.dev2 = [read(g2.get("thickness_upper"), "d") or 0.0, read(g2.get("thickness_lower"), "d") or 0.0]
    p.typed = [{k: read(g.get(k), k) for k in ("tip_diameter", "root_diameter", "form_diameter")} for g in (g1, g2)]
    p.split = req.get("split") == "sliding"
    if not (p.mn > 0) or not (0 < p.an_deg < 90) or not (abs(beta) < 90):
        raise Refused("bad angle or module")
    if p.internal and beta != 0:
        raise Refused("helical internal")
    if p.b is not None and not p.b > 0:
        raise Refused("b")
    if not (p.z1 > 0 and p.z2 > 0) or (p.internal and not p.z2 > p.z1):
        raise Refused("z")
    if p.hf < 0 or p.rho < 0:
        raise Refused("tool")
    for t in p.typed:
        for v in t.values():
            if v is not None and not v > 0:
                raise Refused("diameter")
    if p.a_given is not None and not p.a_given > 0:
        raise Refused("a")
    have_a = p.a_given is not None
    if p.x1_given is not None and p.x2_given is not None and have_a:
        raise Refused("x1, x2 and a")
    if p.split and (p.x1_given is not None or p.x2_given is not None):
        raise Refused("split with shifts")
    if p.split and not have_a:
        raise Refused("split without a")
    if have_a and p.x1_given is None and not p.split:
        raise Refused("a without x1")
    if not have_a and (p.x1_given is None or p.x2_given is None):
        raise Refused("shifts missing")
    p.an = math.radians(p.an_deg)
    p.beta = math.radians(abs(beta))
    p.at = math.atan(math.tan(p.an) / math.cos(p.beta))
    p.mt = p.mn / math.cos(p.beta)
    p.bb = math.asin(math.sin(p.beta) * math.cos(p.an))
    p.d1, p.d2 = p.z1 * p.mt, p.z2 * p.mt
    p.rb1, p.rb2 = p.d1 * math.cos(p.at) / 2, p.d2 * math.cos(p.at) / 2
    p.zs = p.z2 - p.z1 if p.internal else p.z1 + p.z2
    p.a0 = p.zs * p.mt / 2
    return p


def form_diameter(p, z, d, x):
    """Where the rack's straight flank ends: (h*FfP − x)·mn below the pitch line, along the line
    of action from the pitch point towards the base circle's tangent point. Past the tangent point
    the gear is undercut and its involute starts where the trochoid of the rack's tip rounding
    crosses it (the checks' model), or at the base circle where the roundings do not fit."""
    rb = d * math.cos(p.at) / 2
    height = p.hf - p.rho * (1 - math.sin(p.an))
    roll = rb * math.tan(p.at) - (height - x) * p.mn / math.sin(p.at)
    if not roll > 0:
        crossing = checks.undercut_form(z, p.mn, p.an, p.beta, p.at, d, 2 * rb, x, p.hf, p.rho)
        return 2 * rb if crossing is None else crossing
    return 2 * math.hypot(rb, roll)


def circles(p, x1, x2, k, forms=True):
    """The tips, roots and root form circles, the thicknesses and the teeth's tops. Without forms
    the root form circles are left at the base circles: where each top reaches the mate does not
    depend on them."""
    c = {}
    mn, t1, t2 = p.mn, p.typed[0], p.typed[1]
    pick = lambda v, s: s if v is None else v
    if p.internal:
        c["tip1"] = pick(t1["tip_diameter"], p.d1 + 2 * mn * (1 + x1))
        c["tip2"] = pick(t2["tip_diameter"], p.d2 - 2 * mn * (1 - x2))
        c["root1"] = pick(t1["root_diameter"], p.d1 - 2 * mn * (p.hf - x1))
        c["root2"] = pick(t2["root_diameter"], p.d2 + 2 * mn * (p.hf + x2))
        c["form1"] = pick(t1["form_diameter"], form_diameter(p, p.z1, p.d1, x1) if forms else 2 * p.rb1)
        c["form2"] = pick(t2["form_diameter"], c["root2"])
    else:
        c["tip1"] = pick(t1["tip_diameter"], p.d1 + 2 * mn * (1 + x1 - k))
        c["tip2"] = pick(t2["tip_diameter"], p.d2 + 2 * mn * (1 + x2 - k))
        c["root1"] = pick(t1["root_diameter"], p.d1 - 2 * mn * (p.hf - x1))
        c["root2"] = pick(t2["root_diameter"], p.d2 - 2 * mn * (p.hf - x2))
        c["form1"] = pick(t1["form_diameter"], form_diameter(p, p.z1, p.d1, x1) if forms else 2 * p.rb1)
        c["form2"] = pick(t2["form_diameter"], form_diameter(p, p.z2, p.d2, x2) if forms else 2 * p.rb2)
    c["s1"] = p.mn * (math.pi / 2 + 2 * x1 * math.tan(p.an))
    c["s2"] = p.mn * (math.pi / 2 + 2 * x2 * math.tan(p.an))

    c["top1"] = tooth_top(p, p.rb1, p.d1, c["s1"], c["tip1"])
    if p.internal:
        c["top2"] = max(c["tip2"] / 2, p.rb2, ring_point(p, c["s2"]))
    else:
        c["top2"] = tooth_top(p, p.rb2, p.d2, c["s2"], c["tip2"])
    return c


def tooth_top(p, rb, d, s, tip):
    """An external tooth's top: its tip circle, or lower where its flanks meet (a radius)."""
    half = s / math.cos(p.beta) / d + inv(p.at)
    if half < 0:
        return rb
    return min(tip / 2, rb / math.cos(arc_inv(half)))


def ring_point(p, e):
    """Where the ring's tooth comes to a point: it is thinnest at its inner end, and its flanks
    meet where the space's half angle reaches half the pitch angle; 0 where they meet nowhere
    outside the base circle."""
    meet = e / math.cos(p.beta) / p.d2 + inv(p.at) - math.pi / p.z2
    return p.rb2 / math.cos(arc_inv(meet)) if meet > 0 else 0.0


def ring_top(p, e, tip):
    """The ring's top as its tooth ends: the tip circle, or farther out where it comes to a point."""
    return max(tip / 2, ring_point(p, e))


def tip_gap(p, ra1, ra2, a, aw):
    """Gs of an internal pair's tops, with the angles to where their circles cross found from the
    crossing point itself; None where they do not cross or a top lies inside its base circle."""
    # The pinion's axis at the origin, the ring's at (-a, 0); the crossing on the mesh side.
    x = (ra2 * ra2 - ra1 * ra1 - a * a) / (2 * a)
    h2 = ra1 * ra1 - x * x
    if h2 < 0 or ra1 < p.rb1 or ra2 < p.rb2:
        return None
    y = math.sqrt(h2)
    delta1 = math.atan2(y, x)
    delta2 = math.atan2(y, x + a)
    a1, a2 = math.acos(p.rb1 / ra1), math.acos(p.rb2 / ra2)
    return p.z1 * (inv(a1) + delta1) - p.z2 * (inv(a2) + delta2) + (p.z2 - p.z1) * inv(aw)


def roll(rb, r):
    return math.sqrt(r * r - rb * rb) if r > rb else 0.0


def contact(p, c, aw):
    """Intervals along the line of action in u, measured from the pitch point towards gear 1's tip:
    gear 1's roll is ρC1 + u; gear 2's is ρC2 − u outside and ρC2 + u inside."""
    pc1, pc2 = p.rb1 * math.tan(aw), p.rb2 * math.tan(aw)
    lo1 = roll(p.rb1, max(c["form1"] / 2, p.rb1)) - pc1
    hi1 = roll(p.rb1, c["top1"]) - pc1
    if p.internal:
        lo2 = roll(p.rb2, c["top2"]) - pc2
        hi2 = roll(p.rb2, c["form2"] / 2) - pc2
        reach2 = lo2  # the ring's top reaches gear 1 here
        reach1 = hi1
        start, end = max(lo1, lo2), min(hi1, hi2)
        interfere1 = reach2 < lo1 or not c["tip2"] > 2 * p.rb2
        interfere2 = reach1 > hi2
        rho2 = lambda u: pc2 + u
    else:
        lo2 = pc2 - roll(p.rb2, c["top2"])
        hi2 = pc2 - roll(p.rb2, max(c["form2"] / 2, p.rb2))
        reach2, reach1 = lo2, hi1
        start, end = max(lo1, lo2), min(hi1, hi2)
        interfere1 = reach2 < lo1
        interfere2 = reach1 > hi2
        rho2 = lambda u: pc2 - u
    rho1 = lambda u: pc1 + u
    return dict(start=start, end=end, reach1=reach1, reach2=reach2, rho1=rho1, rho2=rho2,
                interfere1=interfere1, interfere2=interfere2)


def sliding1(p, rho1, rho2):
    return 1 - (rho2 / rho1) * (p.z1 / p.z2) if rho1 > 0 else None


def sliding2(p, rho1, rho2):
    return 1 - (rho1 / rho2) * (p.z2 / p.z1) if rho2 > 0 else None


def split(p, sx, a, aw, k):
    def g(x1):
        x2 = sx + x1 if p.internal else sx - x1
        c = circles(p, x1, x2, k, forms=False)
        l = contact(p, c, aw)
        z1 = sliding1(p, l["rho1"](l["reach2"]), l["rho2"](l["reach2"]))
        z2 = sliding2(p, l["rho1"](l["reach1"]), l["rho2"](l["reach1"]))
        if z1 is None or z2 is None:
            return None
        return z1 - z2
    # Every change of sign from far below to far above, bisected; the true root nearest the even
    # split (a change across a pole, where a top reaches the mate's tangent point, is none).
    middle = -sx / 2 if p.internal else sx / 2
    roots = []
    xs = [middle - 6 + 0.005 * i for i in range(2401)]
    values = [g(x) for x in xs]
    for x0, x1, f0, f1 in zip(xs, xs[1:], values, values[1:]):
        if (f0 is None) != (f1 is None):
            # The edge where the sliding can first be had, approached from the side where it can.
            good, bad = (x1, x0) if f0 is None else (x0, x1)
            for _ in range(100):
                mid = (good + bad) / 2
                if mid in (good, bad):
                    break
                if g(mid) is None:
                    bad = mid
                else:
                    good = mid
            if f0 is None:
                x0, f0 = good, g(good)
            else:
                x1, f1 = good, g(good)
        if f0 is None or f1 is None or (f0 > 0) == (f1 > 0):
            continue
        lo, hi, flo = x0, x1, f0
        for _ in range(200):
            mid = (lo + hi) / 2
            if mid in (lo, hi):
                break
            fm = g(mid)
            if fm is None:
                break
            if (fm > 0) == (flo > 0):
                lo, flo = mid, fm
            else:
                hi = mid
        root = (lo + hi) / 2
        value = g(root)
        if value is not None and abs(value) <= 1e-9 * max(1.0, abs(f1 - f0)):
            roots.append(root)
    if not roots:
        raise Refused("no split")
    return min(roots, key=lambda x: abs(x - middle))


def backlash(p, s1, e2, a_actual):
    """Working pitch less both thicknesses on the working pitch circle (inside: the ring's space less
    the pinion's tooth), the thicknesses being transverse arcs on the reference circles."""
    cw = p.a0 * math.cos(p.at) / a_actual
    if not 0 < cw < 1:
        return None
    aw = math.acos(cw)
    dw1, dw2 = p.d1 * math.cos(p.at) / cw, p.d2 * math.cos(p.at) / cw
    on1 = dw1 * (s1 / math.cos(p.beta) / p.d1 + inv(p.at) - inv(aw))
    on2 = dw2 * (e2 / math.cos(p.beta) / p.d2 + inv(p.at) - inv(aw))
    if p.internal:
        return on2 - on1, aw
    return math.pi * dw1 / p.z1 - on1 - on2, aw


def tight(p, s1, e2, around):
    """The centre distance of zero backlash, by bisection."""
    f = lambda a: backlash(p, s1, e2, a)
    lo, hi = around * 0.8, around * 1.2
    lo = max(lo, (p.rb2 - p.rb1 if p.internal else p.rb1 + p.rb2) * (1 + 1e-12))
    flo, fhi = f(lo), f(hi)
    if flo is None or fhi is None or (flo[0] > 0) == (fhi[0] > 0):
        return None
    for _ in range(200):
        mid = (lo + hi) / 2
        if mid in (lo, hi):
            break
        fm = f(mid)[0]
        if (fm > 0) == (flo[0] > 0):
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def compute(req):
    try:
        return "ok", _compute(req)
    except Refused as r:
        return "refused", str(r)


def _compute(req):
    p = setup(req)
    if p.a_given is None:
        x1, x2 = p.x1_given, p.x2_given
        sx = x2 - x1 if p.internal else x1 + x2
        v = inv(p.at) + 2 * math.tan(p.an) * sx / p.zs
        if not v > 0:
            raise Refused("inv <= 0")
        aw = arc_inv(v)
        if aw != aw:
            raise Refused("too large")
        a = p.a0 * math.cos(p.at) / math.cos(aw)
    else:
        a = p.a_given
        cw = p.a0 * math.cos(p.at) / a
        if not 0 < cw < 1:
            raise Refused("a below reach")
        aw = math.acos(cw)
        sx = (inv(aw) - inv(p.at)) * p.zs / (2 * math.tan(p.an))
    y = (a - p.a0) / p.mn
    k = 0.0 if p.internal else sx - y
    if p.a_given is not None:
        x1 = split(p, sx, a, aw, k) if p.split else p.x1_given
        x2 = sx + x1 if p.internal else sx - x1
    c = circles(p, x1, x2, k)
    if not all(c[n] > 0 for n in ("tip1", "tip2", "root1", "root2")):
        raise Refused("a circle at or below 0")
    o = {}
    o["transverse_module"] = p.mt
    o["transverse_pressure_angle"] = math.degrees(p.at)
    o["base_helix_angle"] = math.degrees(p.bb)
    o["reference_diameter_1"], o["reference_diameter_2"] = p.d1, p.d2
    o["base_diameter_1"], o["base_diameter_2"] = 2 * p.rb1, 2 * p.rb2
    o["reference_centre_distance"] = p.a0
    o["centre_distance"] = a
    o["working_pressure_angle"] = math.degrees(aw)
    o["shift_1"], o["shift_2"] = x1, x2
    o["centre_distance_modification"] = y
    o["tip_shortening"] = k
    o["working_diameter_1"] = 2 * a * p.z1 / p.zs
    o["working_diameter_2"] = 2 * a * p.z2 / p.zs
    o["tip_diameter_1"], o["tip_diameter_2"] = c["tip1"], c["tip2"]
    o["root_diameter_1"], o["root_diameter_2"] = c["root1"], c["root2"]
    o["root_form_diameter_1"], o["root_form_diameter_2"] = c["form1"], c["form2"]
    o["gear_ratio"] = p.z2 / p.z1
    # Each gear's own limits: undercut by the rack (not the ring), the normal thickness on the tip.
    hffp = p.hf - p.rho * (1 - math.sin(p.an))
    for i, z, x in ((1, p.z1, x1), (2, p.z2, x2)):
        if p.internal and i == 2:
            o["undercut_limit_shift_2"], o["undercut_2"] = None, None
            continue
        limit = hffp - z * math.sin(p.at) ** 2 / (2 * math.cos(p.beta))
        o["undercut_limit_shift_%d" % i] = limit
        o["undercut_%d" % i] = "undercut" if x < limit else "ok"
    for i, z, d, rb, s, da in ((1, p.z1, p.d1, p.rb1, c["s1"], c["tip1"]), (2, p.z2, p.d2, p.rb2, c["s2"], c["tip2"])):
        o["tip_thickness_%d" % i], o["tip_%d" % i] = None, "unknown"
        if not da > 2 * rb:
            continue
        # The half angle of the tooth (the ring: of its space) on the tip circle.
        half = s / math.cos(p.beta) / d + inv(p.at) - inv(math.acos(2 * rb / da))
        transverse = da * (math.pi / z - half) if p.internal and i == 2 else da * half
        normal = transverse * math.cos(math.atan(math.tan(p.beta) * da / d))
        o["tip_thickness_%d" % i] = normal
        o["tip_%d" % i] = "pointed" if normal <= 0 else "thin" if normal < 0.25 * p.mn else "ok"

    def clearances(dist):
        if p.internal:
            return c["root2"] / 2 - dist - c["tip1"] / 2, c["tip2"] / 2 - dist - c["root1"] / 2
        return dist - (c["tip1"] + c["root2"]) / 2, dist - (c["tip2"] + c["root1"]) / 2

    c1, c2 = clearances(a)
    o["tip_clearance_1"], o["tip_clearance_2"] = c1, c2
    o["clearance_1"] = "interference" if c1 < 0 else "ok"
    o["clearance_2"] = "interference" if c2 < 0 else "ok"
    l = contact(p, c, aw)
    length = max(0.0, l["end"] - l["start"])
    o["length_of_action"] = length
    o["contact_ratio"] = length / (math.pi * p.mt * math.cos(p.at))
    if p.beta == 0:
        o["overlap_ratio"] = 0.0
    elif p.b is not None:
        o["overlap_ratio"] = p.b * math.sin(p.beta) / (math.pi * p.mn)
    else:
        o["overlap_ratio"] = None
    o["total_contact_ratio"] = None if o["overlap_ratio"] is None else o["contact_ratio"] + o["overlap_ratio"]
    if o["total_contact_ratio"] is not None:
        o["continuous_contact"] = "below_one" if o["total_contact_ratio"] < 1 else "ok"
    else:
        o["continuous_contact"] = "ok" if o["contact_ratio"] >= 1 else "unknown"
    r1 = l["rho1"](l["reach2"])
    o["active_start_diameter_1"] = 2 * math.hypot(p.rb1, r1) if r1 >= 0 else None
    r2 = l["rho2"](l["reach1"])
    o["active_start_diameter_2"] = 2 * math.hypot(p.rb2, r2) if r2 >= 0 else None
    o["interference_1"] = "interference" if l["interfere1"] else "ok"
    o["interference_2"] = "interference" if l["interfere2"] else "ok"
    o["tip_interference_gs"], o["tip_interference"] = None, None
    if p.internal:
        top1, top2 = c["top1"], ring_top(p, c["s2"], c["tip2"])
        gs = tip_gap(p, top1, top2, a, aw)
        o["tip_interference_gs"] = gs
        if gs is not None:
            o["tip_interference"] = "interference" if gs < 0 else "ok"
        elif top1 < p.rb1 or top2 < p.rb2:
            o["tip_interference"] = "unknown"
        else:
            # The pinion's tops run inside the ring's, or enclose them.
            o["tip_interference"] = "ok" if top1 + a <= top2 else "interference"
    if l["end"] > l["start"]:
        o["specific_sliding_root_1"] = sliding1(p, l["rho1"](l["start"]), l["rho2"](l["start"]))
        o["specific_sliding_root_2"] = sliding2(p, l["rho1"](l["end"]), l["rho2"](l["end"]))
    else:
        o["specific_sliding_root_1"] = o["specific_sliding_root_2"] = None
    # Least material: thinnest teeth, the ring's widest spaces; the allowance that opens the mesh.
    s1_least, s1_most = c["s1"] + min(p.dev1), c["s1"] + max(p.dev1)
    if p.internal:
        s2_least, s2_most = c["s2"] + max(p.dev2), c["s2"] + min(p.dev2)
        a_open, a_close = a + p.allow_lo, a + p.allow_hi
    else:
        s2_least, s2_most = c["s2"] + min(p.dev2), c["s2"] + max(p.dev2)
        a_open, a_close = a + p.allow_hi, a + p.allow_lo
    jmax = backlash(p, s1_least, s2_least, a_open)
    jmin = backlash(p, s1_most, s2_most, a_close)
    o["circumferential_backlash_max"] = jmax[0] if jmax else None
    o["circumferential_backlash_min"] = jmin[0] if jmin else None
    o["normal_backlash_max"] = jmax[0] * math.cos(jmax[1]) * math.cos(p.bb) if jmax else None
    o["normal_backlash_min"] = jmin[0] * math.cos(jmin[1]) * math.cos(p.bb) if jmin else None
    o["backlash"] = "unknown" if not jmin else ("ok" if jmin[0] > 0 else "none")
    t_least, t_most = tight(p, s1_least, s2_least, a), tight(p, s1_most, s2_most, a)
    if p.internal:
        o["tight_mesh_centre_distance_max"], o["tight_mesh_centre_distance_min"] = t_least, t_most
    else:
        o["tight_mesh_centre_distance_max"], o["tight_mesh_centre_distance_min"] = t_most, t_least
    if t_least is None or t_most is None:
        o["tight_mesh_clearance"] = "unknown"
    else:
        # Each top at the thickness of that tight mesh: a pointed tooth's where its flanks meet.
        def tops(s1, e2):
            top1 = tooth_top(p, p.rb1, p.d1, s1, c["tip1"])
            top2 = ring_top(p, e2, c["tip2"]) if p.internal else tooth_top(p, p.rb2, p.d2, e2, c["tip2"])
            return top1, top2

        def top_clearances(dist, top1, top2):
            if p.internal:
                return c["root2"] / 2 - dist - top1, top2 - dist - c["root1"] / 2
            return dist - top1 - c["root2"] / 2, dist - top2 - c["root1"] / 2

        touch = any(v < 0 for t, s1, e2 in ((t_least, s1_least, s2_least), (t_most, s1_most, s2_most))
                    for v in top_clearances(t, *tops(s1, e2)))
        o["tight_mesh_clearance"] = "tips_touch" if touch else "ok"
    return o
