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


HALF_PI = math.pi / 2


def q(a, b):
    """a / b as IEEE double divides: ±inf or NaN for a zero divisor."""
    try:
        return a / b
    except ZeroDivisionError:
        if a == 0 or math.isnan(a):
            return math.nan
        return math.copysign(math.inf, a) * math.copysign(1.0, b)


def inv(a):
    return tan(a) - a


def inv_inv(v):
    """The angle in [0, π/2) whose involute is v, by bisection; NaN for v < 0 or above 1e6, where
    the angle is too near π/2 for its cosine to keep ten digits."""
    if not 0 <= v <= 1e6:
        return math.nan
    lo, hi = 0.0, HALF_PI
    for _ in range(1100):
        mid = lo + (hi - lo) / 2
        if mid <= lo or mid >= hi:
            break
        if inv(mid) < v:
            lo = mid
        else:
            hi = mid
    return lo + (hi - lo) / 2


def length(v):
    """A length: finite and positive, or unknown."""
    return v if v is not None and isinstance(v, float) and math.isfinite(v) and v > 0 else None


def fin(v):
    return v if v is not None and math.isfinite(v) else None


def as_float(v):
    return None if v is None else float(v)


def typed_diameter(out, which, text, standard):
    """A diameter as typed, or the standard one (unknown without the shift)."""
    value = length(as_float(read(text)))
    if value is not None:
        out[which + "_assumed"] = False
        return value
    return length(standard() if standard is not None else None)


def coefficient(text, standard):
    value = read(text)
    if value is not None and math.isfinite(value) and value >= 0:
        return float(value)
    return standard


def judge(contact, low, high, low_side, high_side):
    if contact is None:
        return "unknown"
    if high is not None and contact >= high:
        return high_side
    if low is not None and contact <= low:
        return low_side
    return "ok" if low is not None and high is not None else "unknown"


def compared(box, from_geometry, slope=0.0, half_unit=0.0):
    """A box against the size the geometry gives: within 0.001 mm + 1e-6 of the size, and where the
    thickness box was rounded by half a unit in its last decimal, the size's slope over the
    thickness times that."""
    if box is None or from_geometry is None:
        return "unknown"
    allowed = 0.001 + 1e-6 * abs(from_geometry)
    if half_unit > 0:
        allowed += abs(slope) * half_unit
    return "ok" if abs(box - from_geometry) <= allowed else "differs"


def slope(size, thickness):
    """d size / d thickness by a central difference, None where the size is not had on both sides."""
    step = 1e-6 * max(1.0, abs(thickness))
    above, below = size(thickness + step), size(thickness - step)
    if above is None or below is None:
        return None
    return (above - below) / (2 * step)


def first_true(holds, lo, hi):
    """The boundary in (lo, hi] above which a monotone condition holds; None if it fails at hi."""
    if not holds(hi):
        return None
    while True:
        mid = lo + (hi - lo) / 2
        if mid <= lo or mid >= hi:
            return hi
        if holds(mid):
            hi = mid
        else:
            lo = mid


def first_true_above(holds, start, limit):
    lo, hi = 0.0, min(start, limit)
    while not holds(hi):
        if not hi < limit:
            return None
        lo, hi = hi, min(hi * 2, limit)
    return first_true(holds, lo, hi)


def even(z):
    return math.floor(z / 2) == z / 2


def chord_factor(z):
    return 1.0 if even(z) else cos(math.pi / (2 * z))


def reach_along(rb, psi_b, ra, gamma):
    """Greatest projection of a spur tooth's outline on a line γ from its middle: the tooth's
    flank sampled from the base circle to its top, maximised by golden sections."""
    def psi(r):
        return psi_b - inv(math.acos(rb / r)) if r > rb else psi_b
    meeting = q(rb, cos(inv_inv(psi_b)))
    top = meeting if meeting < ra else ra
    def f(r):
        return r * cos(max(0.0, gamma - psi(r)))
    # Unimodal on [rb, top]: refine about the best of a coarse sampling.
    n = 64
    grid = [rb + (top - rb) * k / n for k in range(n + 1)]
    k = max(range(n + 1), key=lambda i: f(grid[i]))
    a, b = grid[max(0, k - 1)], grid[min(n, k + 1)]
    g = (math.sqrt(5) - 1) / 2
    for _ in range(120):
        c, d = b - g * (b - a), a + g * (b - a)
        if f(c) > f(d):
            b = d
        else:
            a = c
    return max(f(top), f((a + b) / 2), f(grid[k]))


def undercut_form(z, m, alpha_n, beta, at, d, db, x, hfp, rhofp):
    """Where the trochoid of the rack's tip rounding crosses the involute of an undercut gear, or
    None. In the transverse section the rounding is an ellipse, ρ/cos β along the rolling line and ρ
    in height, its centre ρ inside the flank and the tip line. The point at the ellipse's parameter
    t (from the tip line, t = −π/2, to the flank, t = −αn) cuts the gear when its normal runs through
    the pitch point; the rack has then travelled r·φ and the gear turned by φ."""
    across_n = math.pi / 4 - (hfp - rhofp) * tan(alpha_n) - q(rhofp, cos(alpha_n))
    if not across_n >= 0:
        return None  # the two roundings do not fit on the rack's tooth
    if not 0 < math.pi / 2 + 2 * x * tan(alpha_n) < math.pi:
        return None  # the shift leaves no tooth, or no space
    r, rb, rho = d / 2, db / 2, rhofp * m
    ea, eb = q(rho, cos(beta)), rho
    cx, cy = across_n * m / cos(beta), r + x * m - (hfp - rhofp) * m
    psi_b = q(m * (math.pi / 2 + 2 * x * tan(alpha_n)), cos(beta)) / d + inv(at)
    flank_at_base = math.pi / 2 - math.pi / z + psi_b

    def side(t):
        px, py = cx + ea * cos(t), cy + eb * sin(t)
        nx, ny = eb * cos(t), ea * sin(t)  # the ellipse's outward normal there
        if rho == 0:  # a sharp corner: its normals fan from the tip line's to the flank's
            nx, ny = cos(t), sin(t)
        k = q(r - py, ny)
        travel = -(px + k * nx)  # r·φ: the normal meets the rolling line at the pitch point
        phi = q(travel, r)
        fx = px + travel
        radius = math.hypot(fx, py)
        if not radius >= rb:
            return None, radius
        # The polar angle followed along the trochoid: the point's before the gear turns, plus the
        # turn. Taken after the turn it would jump by 2π where the trochoid winds past the far side.
        return math.atan2(py, fx) + phi - (flank_at_base - inv(math.acos(rb / radius))), radius

    best = [None]

    def known(t):
        return side(t)[0] is not None

    def edge(below, above):
        """The last point outside the base circle between a point inside it and one outside."""
        for _ in range(200):
            mid = below + (above - below) / 2
            if mid in (below, above):
                break
            if known(mid):
                above = mid
            else:
                below = mid
        return above

    def crossing(a, b):
        va, vb = side(a)[0], side(b)[0]
        if va is None or vb is None or (va < 0) == (vb < 0):
            return
        inside = va < 0
        for _ in range(200):
            mid = a + (b - a) / 2
            if mid in (a, b):
                break
            v = side(mid)[0]
            if v is not None and (v < 0) == inside:
                a = mid
            else:
                b = mid
        radius = side(a + (b - a) / 2)[1]
        if best[0] is None or 2 * radius > best[0]:
            best[0] = 2 * radius

    # The sharp corner's normals run to the flank's at −αt; the ellipse's parameter to −αn.
    lo_t, hi_t = -HALF_PI, (-at if rho == 0 else -alpha_n)
    n = 500
    before = lo_t
    for i in range(1, n + 1):
        t = lo_t + (hi_t - lo_t) * i / n
        if known(before) and known(t):
            crossing(before, t)
        elif known(t):
            crossing(edge(before, t), t)
        elif known(before):
            crossing(before, edge(t, before))
        before = t
    best = best[0]
    return best


EXTERNAL_FIELDS = ["reference_diameter", "base_diameter", "tip_diameter", "root_diameter", "span_contact_diameter",
                   "min_face_width", "span_recommended", "pin_centre_diameter", "pin_contact_diameter", "pin_protrusion",
                   "ideal_pin_diameter", "undercut_limit_x", "tip_thickness", "root_form_diameter", "pin_range_min",
                   "pin_range_max", "offset_ball_dimension", "offset_ball_upper_deviation",
                   "offset_ball_lower_deviation", "offset_ball_axial_distance", "chordal_thickness", "chordal_height",
                   "chordal_thickness_upper_deviation", "chordal_thickness_lower_deviation", "constant_chord",
                   "constant_chord_height", "constant_chord_upper_deviation", "constant_chord_lower_deviation",
                   "constant_chord_contact_diameter", "pin_dimension_from_thickness", "span_length_from_thickness"]
EXTERNAL_VERDICTS = ["span_contact", "pin_contact", "pin_protrudes", "undercut", "tip", "constant_chord_contact",
                     "pin_dimension", "span_length"]
INTERNAL_FIELDS = ["reference_diameter", "base_diameter", "tip_diameter", "root_diameter", "pin_centre_diameter",
                   "pin_contact_diameter", "pin_protrusion", "ideal_pin_diameter", "root_form_diameter",
                   "pin_range_min", "pin_range_max", "pin_dimension_from_thickness"]
INTERNAL_VERDICTS = ["pin_contact", "pin_protrudes", "tip", "pin_dimension"]


def blank(fields, verdicts):
    out = {k: None for k in fields}
    out.update({k: "unknown" for k in verdicts})
    out.update({"tip_assumed": True, "root_assumed": True, "root_form_assumed": True})
    return out


def measured_in(sheet, clicks):
    """Where the pin and the span of the user's measurement stand after the clicks: "known" for the
    known-quantity boxes, "results" for the result boxes. The last calculate button decides; a
    re-check after it measures in the result boxes; an option click changes nothing."""
    pin = span = "results"
    for click in clicks:
        if sheet == "Form2":
            if click in ("变位系数A", "齿厚A"):
                pin = span = "results"
            elif click == "公法线A":
                pin, span = "results", "known"
            elif click == "跨棒距A":
                pin, span = "known", "results"
            elif click == "Command1":
                pin = "results"
            elif click == "Command2":
                span = "results"
        elif click in ("X", "S", "Command1"):
            pin = "results"
        elif click == "M1":
            pin = "known"
    return pin, span


def thickness_half_unit(sheet, clicks):
    """Half a unit in the last decimal the thickness box (Form2 Text4, Form5 Text9) was rounded to by
    the last calculate button: 4 decimals from x, 3 from W or M; 0 from a known s or e, which stands
    as typed, and before any calculation. The re-checks keep it."""
    half = 0.0
    for click in clicks:
        if click in ("变位系数A", "X"):
            half = 0.5e-4
        elif click in ("公法线A", "跨棒距A", "M1"):
            half = 0.5e-3
        elif click in ("齿厚A", "S"):
            half = 0.0
    return half


def external(boxes, typed=None, measured=("results", "results"), half_unit=0.0):
    typed = typed or {}
    z, m = read(boxes["齿数"]), read(boxes["模数"])
    an, b = read(boxes["压力角"]), read(boxes["螺旋角"])
    x, s = as_float(read(boxes["Text3"])), length(as_float(read(boxes["Text4"])))
    up, lo = as_float(read(boxes["Text5"])), as_float(read(boxes["Text6"]))
    pin_boxes = ("变项A", "变项B") if measured[0] == "known" else ("Text7", "Text8")
    span_boxes = ("变项A", "变项B") if measured[1] == "known" else ("Text11", "Text12")
    dp, M = as_float(read(boxes[pin_boxes[0]])), as_float(read(boxes[pin_boxes[1]]))
    k, W = as_float(read(boxes[span_boxes[0]])), as_float(read(boxes[span_boxes[1]]))
    if s is not None and m is not None and not s < math.pi * m:
        s = None  # no space left on the reference circle
    out = blank(EXTERNAL_FIELDS, EXTERNAL_VERDICTS)
    hfp = coefficient(typed.get("tool_dedendum", ""), 1.25)
    rhofp = coefficient(typed.get("tool_tip_radius", ""), 0.38)
    if None in (z, m, an, b) or not 2 <= z <= 1e6 or not m > 0 or not 0 < an < 90 or not abs(b) < 90:
        return out
    z, m = float(z), float(m)
    alpha_n, beta = math.radians(an), math.radians(b)
    at = atan(q(tan(alpha_n), cos(beta)))
    d = q(z * m, cos(beta))
    db = d * cos(at)
    bb = atan(tan(beta) * cos(at))
    if length(d) is None or length(db) is None:
        return out
    out["reference_diameter"], out["base_diameter"] = d, db
    helical = beta != 0
    st = q(s, cos(beta)) if s is not None else None

    da = typed_diameter(out, "tip", typed.get("tip_diameter", ""), None if x is None else lambda: d + 2 * m * (1 + x))
    out["root_diameter"] = typed_diameter(out, "root", typed.get("root_diameter", ""),
                                          None if x is None else lambda: d - 2 * m * (hfp - x))
    out["tip_diameter"] = da

    # The root form circle from the generating rack's straight flank, and the involute band.
    hffp = hfp - rhofp * (1 - sin(alpha_n))
    form = length(as_float(read(typed.get("form_diameter", ""))))
    if form is not None:
        out["root_form_assumed"] = False
    elif x is not None:
        bracket = d * sin(at) - q(2 * (hffp - x) * m, sin(at))
        if bracket > 0:
            form = length(math.sqrt(db * db + bracket * bracket))
        else:  # undercut: from the rounding's trochoid, or db where the roundings do not fit
            crossing = undercut_form(z, m, alpha_n, beta, at, d, db, x, hfp, rhofp)
            form = length(crossing if crossing is not None else db)
    out["root_form_diameter"] = form
    band_from = max(db, form) if form is not None else None
    band_to = da
    psi_b = q(st, d) + inv(at) if st is not None else None
    if da is not None and psi_b is not None:
        meeting = 2 * q(db / 2, cos(inv_inv(psi_b)))
        if math.isfinite(meeting) and meeting < da:
            band_to = meeting

    def judged(contact):
        return judge(contact, band_from, band_to, "root_side", "tip_side")

    # The span over k teeth from the thickness; the W box only compared with it.
    if k is not None and not (k == math.floor(k) and 1 <= k < z):
        out["span_contact"] = "invalid"
    elif k is not None and st is not None:
        span = length(db * cos(bb) * ((k - 1) * math.pi / z + q(st, d) + inv(at)))
        out["span_length_from_thickness"] = span
        if span is not None:
            wt = q(span, cos(bb))
            out["span_contact_diameter"] = length(math.sqrt(db * db + wt * wt))
            out["min_face_width"] = fin(span * sin(abs(bb)))
        out["span_contact"] = judged(out["span_contact_diameter"])
        def span_for(thickness):
            return db * cos(bb) * ((k - 1) * math.pi / z + q(q(thickness, cos(beta)), d) + inv(at))
        out["span_length"] = compared(W, span, slope(span_for, s) if span is not None else 0.0, half_unit)

    # The span to use: every k from 1 up to below z, the anvils' contact for W from the thickness,
    # strictly inside the band, the one nearest to d + 2x·mn (the smaller k on a tie).
    if s is not None and x is not None and band_from is not None and band_to is not None:
        target = d + 2 * x * m
        best = None
        for kk in range(1, math.ceil(z)):
            wt = db * (kk - 1) * math.pi / z + db * (q(st, d) + inv(at))
            contact = math.sqrt(db * db + wt * wt)
            if band_from < contact < band_to and (best is None or abs(contact - target) < best[0]):
                best = (abs(contact - target), kk)
        out["span_recommended"] = best[1] if best is not None else None

    # The teeth's reach along the measuring line.
    reach = None
    if da is not None:
        reach = da / 2
        if not helical and s is not None and da > db:
            reach = reach_along(db / 2, psi_b, da / 2, math.pi / z if even(z) else math.pi / (2 * z))
    chord = chord_factor(z)

    def contact_from_centre(D, pin):
        t = tan(math.acos(db / D)) - pin / db * cos(bb)
        return length(q(db, cos(atan(t)))) if t > 0 else None

    def centre_for(thickness, pin):
        v = inv(at) + q(q(thickness, cos(beta)), d) + q(pin / db, cos(bb)) - math.pi / z
        if not (v >= 0 and math.isfinite(v)):
            return None
        return length(q(db, cos(inv_inv(v))))

    def seat(thickness, pin):
        """Where the pin rests on both involutes, (D, contact); "below_base" when it falls past the
        base circle (centre inside it, or a contact below it); None when no angle can be had."""
        v = inv(at) + q(q(thickness, cos(beta)), d) + q(pin, db * cos(bb)) - math.pi / z
        if v < 0:
            return "below_base"
        aM = inv_inv(v)
        if not math.isfinite(aM):
            return None
        t = tan(aM) - pin * cos(bb) / db
        if t < 0:
            return "below_base"
        D, c = length(q(db, cos(aM))), length(q(db, cos(atan(t))))
        return (D, c) if D is not None and c is not None else None

    if dp is not None and not dp > 0:
        out["pin_contact"] = out["pin_protrudes"] = "invalid"
    elif dp is not None and s is not None:
        seated = seat(s, dp)
        if seated == "below_base":
            out["pin_contact"] = "below_base"
        elif seated is not None:
            D, c = seated
            out["pin_centre_diameter"], out["pin_contact_diameter"] = D, c
            out["pin_contact"] = judged(c)
            over_pins = length(D * chord + dp)
            out["pin_dimension_from_thickness"] = over_pins
            if reach is not None and over_pins is not None:
                p = fin(over_pins / 2 - reach)
                out["pin_protrusion"] = p
                if p is not None:
                    out["pin_protrudes"] = "ok" if p > 0 else "not_beyond_tip"
        def over_pins_for(thickness):
            seated_here = seat(thickness, dp)
            return seated_here[0] * chord + dp if isinstance(seated_here, tuple) else None
        rate = slope(over_pins_for, s) if out["pin_dimension_from_thickness"] is not None else None
        out["pin_dimension"] = compared(M, out["pin_dimension_from_thickness"], rate or 0.0, half_unit)

    # The ideal ball: u > 0 with inv αM = C + u / cos βb, tan αM = tan αy + u·cos βb.
    if x is not None and s is not None:
        dy = d + 2 * x * m
        if dy >= db:
            ay = math.acos(db / dy)
            C = q(st, d) + inv(at) - math.pi / z
            if bb == 0:
                aM = tan(ay) - C
                if 0 < aM < HALF_PI:
                    out["ideal_pin_diameter"] = length(q(db * (tan(aM) - tan(ay)), cos(bb)))
            else:
                def h(u):
                    return C + q(u, cos(bb)) - inv(atan(tan(ay) + u * cos(bb)))
                # Up to tan αM = 1e6, as far as the inverse involute goes.
                top = q(1e6 - tan(ay), cos(bb))
                if h(0.0) < 0 and top > 0 and h(top) > 0:
                    u = first_true(lambda v: h(v) >= 0, 0.0, top)
                    if u is not None:
                        out["ideal_pin_diameter"] = length(db * u)

    # The pins that touch within the band and stand out.
    if s is not None and band_from is not None and band_to is not None and reach is not None:
        def contact_at_least(pin, diameter):
            D = centre_for(s, pin)
            c = contact_from_centre(D, pin) if D is not None else None
            return c is not None and c >= diameter

        def stands_out(pin):
            D = centre_for(s, pin)
            return D is not None and (D * chord + pin) / 2 > reach
        limit = 100 * d
        low = first_true_above(lambda v: contact_at_least(v, band_from), m, limit)
        out_ = first_true_above(stands_out, m, limit)
        high = first_true_above(lambda v: contact_at_least(v, band_to), m, limit)
        if low is not None and out_ is not None and high is not None and max(low, out_) < high:
            out["pin_range_min"], out["pin_range_max"] = max(low, out_), high

    # Undercut by the rack's straight flank.
    out["undercut_limit_x"] = fin(hffp - q(z * sin(at) ** 2, 2 * cos(beta)))
    if x is not None and out["undercut_limit_x"] is not None:
        out["undercut"] = "undercut" if x < out["undercut_limit_x"] else "ok"

    if da is not None and s is not None and da > db:
        sat = da * (q(st, d) + inv(at) - inv(math.acos(db / da)))
        normal = sat * cos(atan(tan(beta) * da / d))
        out["tip_thickness"] = length(normal)
        out["tip"] = "pointed" if normal <= 0 else "thin" if normal < 0.25 * m else "ok"

    # Odd z, helical: balls opposite each other, half a pitch apart along the axis.
    if helical and not even(z):
        out["offset_ball_axial_distance"] = length(q(math.pi * m, 2 * sin(abs(beta))))
        if s is not None and dp is not None and dp > 0:
            def over(thickness):
                seated = seat(thickness, dp)
                return fin(seated[0] + dp) if isinstance(seated, tuple) else None
            mr = over(s)
            out["offset_ball_dimension"] = mr
            if mr is not None:
                for key, e in (("offset_ball_upper_deviation", up), ("offset_ball_lower_deviation", lo)):
                    if e is not None:
                        other = over(s + e)
                        if other is not None:
                            out[key] = other - mr

    # Chordal sizes on the virtual spur gear, and the constant chord.
    if s is not None:
        ha = (da - d) / 2 if da is not None else math.nan

        def normal_section_angle(thickness):
            """Where the normal plane through the tooth's middle meets the flank's helix on the
            reference cylinder, seen from the axis: φ + tan²β·sin φ = st/d, by bisection."""
            psi, k = q(q(thickness, cos(beta)), d), tan(beta) ** 2
            if not math.isfinite(psi) or not math.isfinite(k):
                return math.nan
            lo_, hi_ = min(0.0, psi), max(0.0, psi)
            for _ in range(1100):
                mid = lo_ + (hi_ - lo_) / 2
                if mid <= lo_ or mid >= hi_:
                    break
                if mid + k * sin(mid) < psi:
                    lo_ = mid
                else:
                    hi_ = mid
            return lo_ + (hi_ - lo_) / 2

        def chord(thickness):
            return q(d * sin(normal_section_angle(thickness)), cos(beta))
        phi = normal_section_angle(s)
        thickness = length(chord(s))
        out["chordal_thickness"] = thickness
        if da is not None:
            out["chordal_height"] = length(ha + d / 2 * (1 - cos(phi)))
        for key, e in (("chordal_thickness_upper_deviation", up), ("chordal_thickness_lower_deviation", lo)):
            if e is not None and thickness is not None and 0 < s + e < math.pi * m:
                out[key] = fin(chord(s + e) - thickness)
        c2 = cos(alpha_n) ** 2
        out["constant_chord"] = length(s * c2)
        if da is not None:
            out["constant_chord_height"] = length(ha - s / 2 * sin(alpha_n) * cos(alpha_n))
        if up is not None:
            out["constant_chord_upper_deviation"] = fin(up * c2)
        if lo is not None:
            out["constant_chord_lower_deviation"] = fin(lo * c2)
        along = d * sin(at) + st * cos(at) * cos(bb) ** 2
        out["constant_chord_contact_diameter"] = length(math.sqrt(db * db + along * along))
        out["constant_chord_contact"] = judged(out["constant_chord_contact_diameter"])
    return finished(out)


def internal(boxes, typed=None, measured=("results", "results"), half_unit=0.0):
    typed = typed or {}
    z, m, a = read(boxes["Text1"]), read(boxes["Text2"]), read(boxes["Text3"])
    x, e = as_float(read(boxes["Text8"])), length(as_float(read(boxes["Text9"])))
    pin_boxes = ("Text4", "Text5") if measured[0] == "known" else ("Text12", "Text13")
    dp, M = as_float(read(boxes[pin_boxes[0]])), as_float(read(boxes[pin_boxes[1]]))
    if e is not None and m is not None and not e < math.pi * m:
        e = None  # no tooth left on the reference circle
    out = blank(INTERNAL_FIELDS, INTERNAL_VERDICTS)
    hfp = coefficient(typed.get("tool_dedendum", ""), 1.25)
    if None in (z, m, a) or not 2 <= z <= 1e6 or not m > 0 or not 0 < a < 90:
        return out
    z, m = float(z), float(m)
    at = atan(tan(math.radians(a)) / 1.0)
    d = z * m
    db = d * cos(at)
    if length(d) is None or length(db) is None:
        return out
    out["reference_diameter"], out["base_diameter"] = d, db
    da = typed_diameter(out, "tip", typed.get("tip_diameter", ""), None if x is None else lambda: d - 2 * m * (1 - x))
    df = typed_diameter(out, "root", typed.get("root_diameter", ""), None if x is None else lambda: d + 2 * m * (hfp + x))
    out["tip_diameter"], out["root_diameter"] = da, df
    if da is not None:
        out["tip"] = "below_base" if da <= db else "ok"
    form = length(as_float(read(typed.get("form_diameter", ""))))
    if form is not None:
        out["root_form_assumed"] = False
    else:
        form = df
    out["root_form_diameter"] = form
    band_from = max(da, db) if da is not None else None
    band_to = form

    def contact_from_centre(D, pin):
        t = tan(math.acos(db / D)) + pin / db
        return length(q(db, cos(atan(t)))) if t > 0 else None

    def centre_for(pin):
        v = inv(at) + e / d - pin / db
        if not (v >= 0 and math.isfinite(v)):
            return None
        return length(q(db, cos(inv_inv(v))))

    chord = chord_factor(z)
    if dp is not None and not dp > 0:
        out["pin_contact"] = out["pin_protrudes"] = "invalid"
    elif dp is not None and e is not None:
        v = inv(at) + e / d - dp / db
        aM = inv_inv(v) if v > 0 else math.nan
        if not v > 0:
            out["pin_contact"] = "below_base"  # its centre would lie inside the base circle
        elif math.isfinite(aM):
            D = length(q(db, cos(aM)))
            c = length(q(db, cos(atan(tan(aM) + dp / db))))
            if D is not None and c is not None:
                out["pin_centre_diameter"], out["pin_contact_diameter"] = D, c
                out["pin_contact"] = judge(c, band_from, band_to, "tip_side", "root_side")
                out["pin_dimension_from_thickness"] = length(D * chord - dp)
                if da is not None:
                    p = fin((da - (D - dp)) / 2)
                    out["pin_protrusion"] = p
                    if p is not None:
                        out["pin_protrudes"] = "ok" if p > 0 else "not_beyond_tip"
        def between_pins_for(space):
            v_here = inv(at) + space / d - dp / db
            return q(db, cos(inv_inv(v_here))) * chord - dp if v_here > 0 else None
        rate = slope(between_pins_for, e) if out["pin_dimension_from_thickness"] is not None else None
        out["pin_dimension"] = compared(M, out["pin_dimension_from_thickness"], rate or 0.0, half_unit)
    if x is not None and e is not None:
        dy = d + 2 * x * m
        if dy >= db:
            ay = math.acos(db / dy)
            aM = tan(ay) - inv(at) - e / d
            if aM > 0:
                out["ideal_pin_diameter"] = length(db * (tan(ay) - tan(aM)))
    if e is not None and da is not None and band_from is not None and band_to is not None:
        largest = length(db * (inv(at) + e / d))
        if largest is not None:
            top = largest * (1 - 1e-12)

            def contact(pin):
                D = centre_for(pin)
                return contact_from_centre(D, pin) if D is not None else None

            def below_root(pin):
                c = contact(pin)
                return c is not None and c < band_to

            def reaches_tip(pin):
                c = contact(pin)
                return c is None or c <= band_from

            def stands_out(pin):
                D = centre_for(pin)
                return D is not None and da - (D - pin) > 0
            low = first_true(below_root, 0.0, top)
            out_ = first_true(stands_out, 0.0, top)
            high = first_true(reaches_tip, 0.0, top) if reaches_tip(top) else largest
            if low is not None and out_ is not None and high is not None and max(low, out_) < high:
                out["pin_range_min"], out["pin_range_max"] = max(low, out_), high
    return finished(out)
