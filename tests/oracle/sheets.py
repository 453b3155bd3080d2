"""A second, independent model of both gear sheets, written straight from the step lists in Python.

Python's float is an IEEE double and its math module calls the same C library as gearcalc, so both
must agree on every box text. Used by cross_check.py to compare gearcalc-batch over generated cases.
"""

import math
import re

PI = 3.14159265358979


class Fail(Exception):
    """An operation failed: its step is abandoned."""


class F(float):
    """A double whose operations fail like a calculation run's."""

    def __new__(cls, value):
        value = float(value)
        if math.isinf(value) or math.isnan(value):
            raise Fail()
        return super().__new__(cls, value)

    def __add__(self, o): return F(float(self) + float(o))
    def __radd__(self, o): return F(float(o) + float(self))
    def __sub__(self, o): return F(float(self) - float(o))
    def __rsub__(self, o): return F(float(o) - float(self))
    def __mul__(self, o): return F(float(self) * float(o))
    def __rmul__(self, o): return F(float(o) * float(self))

    def __truediv__(self, o):
        if float(o) == 0.0:
            raise Fail()
        return F(float(self) / float(o))

    def __rtruediv__(self, o):
        if float(self) == 0.0:
            raise Fail()
        return F(float(o) / float(self))

    def __neg__(self): return F(-float(self))


def tan(a): return F(math.tan(a))
def sin(a): return F(math.sin(a))
def cos(a): return F(math.cos(a))
def atan(a): return F(math.atan(a))


def sqrt(a):
    if float(a) < 0:
        raise Fail()
    return F(math.sqrt(a))


def acos(x):
    x = F(x)
    t = ((-x) * x) + 1
    r = sqrt(t)
    q = (-x) / r
    h = atan(F(1)) + atan(F(1))
    return atan(q) + h


# ---- number rules ------------------------------------------------------------------------------

_DECIMAL = re.compile(r"[+-]?(\d+\.?\d*|\.\d+)", re.ASCII)
_EXPONENT = re.compile(r"[EeDd]([+-]?\d+)", re.ASCII)


def number(text):
    t = text.replace(" ", "").replace("\t", "").replace("\n", "")
    if len(t) >= 2 and t[0] == "&" and t[1] in "Hh":
        m = re.match(r"[0-9A-Fa-f]*", t[2:])
        return F(_radix(m.group(0), 16))
    if len(t) >= 2 and t[0] == "&" and t[1] in "Oo":
        m = re.match(r"[0-7]*", t[2:])
        return F(_radix(m.group(0), 8))
    m = _DECIMAL.match(t)
    if not m:
        return F(0.0)
    literal = m.group(0)
    e = _EXPONENT.match(t, m.end())
    if e:
        literal += "e" + e.group(1)
    value = float(literal)  # correctly rounded; inf beyond the range
    if math.isinf(value):
        raise Fail()
    return F(value)


def _radix(digits, base):
    value = int(digits, base) if digits else 0
    value &= 0xFFFFFFFF
    if value <= 0xFFFF:
        return value - 0x10000 if value >= 0x8000 else value
    return value - 0x100000000 if value >= 0x80000000 else value


def text(value):
    """The number-to-text rule; None is an unassigned value."""
    if value is None:
        return ""
    v = float(value)
    if v == 0.0:
        return "0"
    s = "%.14e" % v
    negative = s.startswith("-")
    mantissa, exponent = s.lstrip("-").split("e")
    digits = mantissa.replace(".", "")
    x = int(exponent)
    sign = "-" if negative else ""
    if -4 <= x <= 14:
        if x >= 0:
            whole, frac = digits[: x + 1], digits[x + 1:]
        else:
            whole, frac = "0", "0" * (-x - 1) + digits
        frac = frac.rstrip("0")
        return sign + whole + ("." + frac if frac else "")
    frac = digits[1:].rstrip("0")
    return sign + digits[0] + ("." + frac if frac else "") + "E" + ("-" if x < 0 else "+") + "%02d" % abs(x)


def rounded(value, n):
    p = F(value) * F(10.0 ** n)
    whole = F(_half_even(float(p)))
    return whole / F(10.0 ** n)


def _half_even(p):
    fl = math.floor(p)
    diff = p - fl
    if diff > 0.5:
        return fl + 1
    if diff < 0.5:
        return fl
    return fl if fl % 2 == 0 else fl + 1


def round16(value):
    r = _half_even(float(value))
    if r < -32768 or r > 32767:
        raise Fail()
    return int(r)


def even(z):
    return math.floor(float(z) / 2) == float(z) / 2


# ---- run machinery ---------------------------------------------------------------------------

class RunState:
    def __init__(self, boxes):
        self.boxes = boxes
        self.failed = False
        self.values = {}

    def __getitem__(self, name):
        """A run value; unassigned counts as 0."""
        return self.values.get(name, F(0.0))

    def assigned(self, name):
        return self.values.get(name)

    def num(self, box):
        return number(self.boxes[box])

    def let(self, name, fn):
        try:
            self.values[name] = F(fn())
        except (Fail, ZeroDivisionError, ValueError, OverflowError):
            self.failed = True

    def put(self, box, fn):
        """Writes a box; fn returns a string (as it stands) or a value (number-to-text)."""
        try:
            result = fn()
            self.boxes[box] = result if isinstance(result, str) else text(result)
        except (Fail, ZeroDivisionError, ValueError, OverflowError):
            self.failed = True

    def check(self, fn):
        try:
            return fn()
        except (Fail, ZeroDivisionError, ValueError, OverflowError):
            return None


def rad1(p):  # product first
    return (F(PI) * p) / 180


def rad2(p):  # quotient first
    return F(PI) * (F(p) / 180)


def inv_step(c, phi):
    return (acos(sin(rad1(phi)) / (c + rad2(phi))) * 180) / F(PI)


def inverse_involute(r, cname, start, prefix):
    """Four steps from the start angle, then the settle check and its bisection."""
    names = [prefix + str(i) for i in range(1, 5)]
    r.let(names[0], lambda: inv_step(r[cname], start))
    r.let(names[1], lambda: inv_step(r[cname], r[names[0]]))
    r.let(names[2], lambda: inv_step(r[cname], r[names[1]]))
    r.let(names[3], lambda: inv_step(r[cname], r[names[2]]))
    if r.failed:
        return names[3]
    phi4 = r[names[3]]
    phi5 = r.check(lambda: inv_step(r[cname], phi4))
    if phi5 is not None and abs(float(phi5) - float(phi4)) <= 1e-6:
        return names[3]
    c = r[cname]
    if float(c) <= 0:
        r.failed = True
        return names[3]
    lo, hi = 0.0, 90.0
    while True:
        mid = (lo + hi) * 0.5
        if mid <= lo or mid >= hi:
            break
        f = (math.tan((PI * mid) / 180) - PI * (mid / 180)) - float(c)
        if f < 0:
            lo = mid
        else:
            hi = mid
    r.values[names[3]] = F(hi)
    return names[3]


# ---- external gear sheet ---------------------------------------------------------------------

FORM2_BOXES = ["齿数", "模数", "压力角", "螺旋角", "变项A", "变项B"] + ["Text%d" % i for i in range(1, 15)]
FORM2_DESIGN = {name: "" for name in FORM2_BOXES}
FORM2_DESIGN.update({"螺旋角": "0", "Text1": "0", "Text2": "0"})


def _gear2(r):
    r.let("z", lambda: r.num("齿数"))
    r.let("m", lambda: r.num("模数"))
    r.let("a", lambda: r.num("压力角"))
    r.let("b", lambda: r.num("螺旋角"))


def _E1(r): r.let("tau", lambda: tan((F(PI) * r["a"]) / 180) / cos((F(PI) * r["b"]) / 180))
def _E2(r): r.let("invt", lambda: r["tau"] - atan(r["tau"]))
def _E3(r): r.let("invn", lambda: tan((F(PI) * r["a"]) / 180) - F(PI) * (r["a"] / 180))
def _E4(r): r.let("zv", lambda: (r["z"] * r["invt"]) / r["invn"])
def _E5(r, x): r.let("cax", lambda: (r["zv"] * cos((F(PI) * r["a"]) / 180)) / (r["zv"] + 2 * r[x]))


def _E6(r):
    r.put("Text11", lambda: str(round16(((((r["zv"] / 180) * acos(r["cax"])) * 180) / F(PI)) + 0.5)))


def _W(r, x):
    k = r.num("Text11")
    return (r["m"] * cos((F(PI) * r["a"]) / 180)) * ((k - 0.5) * F(PI) + r["z"] * r["invt"]) + \
        ((2 * r["m"]) * r[x]) * sin((F(PI) * r["a"]) / 180)


def _E10(r, x):
    r.let("invM", lambda: ((r["invt"] + r.num("Text7") / ((r["m"] * r["z"]) * cos((F(PI) * r["a"]) / 180)))
                           + ((2 * r[x]) * tan((F(PI) * r["a"]) / 180)) / r["z"]) - F(PI) / (2 * r["z"]))


def _E11_E12(r):
    last = inverse_involute(r, "invM", r["a"], "phi")
    r.let("D", lambda: (((r["m"] / cos((F(PI) * r["b"]) / 180)) * r["z"]) * cos(atan(r["tau"])))
          / cos((F(PI) * r[last]) / 180))


def _M(r):
    if even(r["z"]):
        return r["D"] + r.num("Text7")
    return r["D"] * cos(((90 / r["z"]) * F(PI)) / 180) + r.num("Text7")


def form2_known_x(r):
    _gear2(r)
    r.let("x", lambda: r.num("变项A"))
    _E1(r); _E2(r); _E3(r); _E4(r); _E5(r, "x")
    r.put("Text3", lambda: text(r.assigned("x")))
    r.put("Text4", lambda: rounded(r["m"] * (F(PI) / 2 + (2 * r["x"]) * tan(F(PI) * (r["a"] / 180))), 4))
    for box in ["Text5", "Text6", "Text9", "Text10", "Text13", "Text14"]:
        r.put(box, lambda: "0")
    r.put("Text7", lambda: 1.728 * r["m"])
    _E10(r, "x")
    _E6(r)
    r.put("Text12", lambda: rounded(_W(r, "x"), 3))
    _E11_E12(r)
    r.put("Text8", lambda: rounded(_M(r), 3))


def _T1(r, t):
    return (t - (0.5 * F(PI)) * r["m"]) / ((2 * r["m"]) * tan((F(PI) * r["a"]) / 180))


def _shifts_from_frame4(r):
    r.let("x", lambda: _T1(r, r.num("Text4")))
    r.let("xu", lambda: _T1(r, r.num("Text4") + r.num("Text5")))
    r.let("xl", lambda: _T1(r, r.num("Text4") + r.num("Text6")))


def form2_pin_recheck(r):
    _gear2(r)
    _shifts_from_frame4(r)
    _E1(r); _E2(r); _E10(r, "x"); _E11_E12(r)
    r.put("Text8", lambda: rounded(_M(r), 3))
    for x, box in [("xu", "Text9"), ("xl", "Text10")]:
        _E1(r); _E2(r); _E10(r, x); _E11_E12(r)
        r.put(box, lambda: rounded(_M(r) - r.num("Text8"), 3))


def form2_span_recheck(r):
    _gear2(r)
    _shifts_from_frame4(r)
    _E1(r); _E2(r)
    r.put("Text12", lambda: rounded(_W(r, "x"), 3))
    _E1(r); _E2(r)
    r.put("Text13", lambda: rounded(_W(r, "xu") - r.num("Text12"), 3))
    _E1(r); _E2(r)
    r.put("Text14", lambda: rounded(_W(r, "xl") - r.num("Text12"), 3))


def _chains(r):
    """The nominal chain and two limit chains sharing one set of chain values."""
    _E1(r); _E2(r); _E3(r); _E4(r); _E5(r, "x")
    _E6(r)
    r.put("Text12", lambda: rounded(_W(r, "x"), 3))
    _E10(r, "x"); _E11_E12(r)
    r.put("Text8", lambda: rounded(_M(r), 3))
    for x, wbox, mbox in [("xu", "Text13", "Text9"), ("xl", "Text14", "Text10")]:
        _E1(r); _E2(r)
        r.put(wbox, lambda: rounded(_W(r, x) - r.num("Text12"), 3))
        _E10(r, x); _E11_E12(r)
        r.put(mbox, lambda: rounded(_M(r) - r.num("Text8"), 3))


def form2_known_s(r):
    _gear2(r)
    r.let("s", lambda: r.num("变项A"))
    r.put("Text4", lambda: r.boxes["变项A"])
    r.put("Text5", lambda: r.boxes["Text1"])
    r.put("Text6", lambda: r.boxes["Text2"])
    T1 = lambda t: (t - (F(PI) * 0.5) * r["m"]) / ((2 * r["m"]) * tan((F(PI) * r["a"]) / 180))
    r.let("x", lambda: T1(r["s"]))
    r.let("xu", lambda: T1(r["s"] + r.num("Text5")))
    r.let("xl", lambda: T1(r["s"] + r.num("Text6")))
    r.put("Text3", lambda: rounded(r["x"], 4))
    r.put("Text7", lambda: 1.728 * r["m"])
    _chains(r)


def _s_of(r, x):
    return r["m"] * (F(PI) * 0.5) + tan((F(PI) * r["a"]) / 180) * (r["m"] * (2 * r[x]))


def form2_known_w(r):
    _gear2(r)
    r.let("kA", lambda: r.num("变项A"))
    r.let("WB", lambda: r.num("变项B"))

    def B1(w):
        tau = tan((F(PI) * r["a"]) / 180) / cos((F(PI) * r["b"]) / 180)
        invt = tau - atan(tau)
        return (w - (r["m"] * cos((F(PI) * r["a"]) / 180)) * ((r["kA"] - 0.5) * F(PI) + r["z"] * invt)) / \
            ((2 * r["m"]) * sin((F(PI) * r["a"]) / 180))

    r.let("x", lambda: B1(r["WB"]))
    r.let("xu", lambda: B1(r["WB"] + r.num("Text1")))
    r.let("xl", lambda: B1(r["WB"] + r.num("Text2")))
    r.put("Text3", lambda: rounded(r["x"], 4))
    r.put("Text4", lambda: rounded(_s_of(r, "x"), 3))
    r.put("Text5", lambda: rounded(_s_of(r, "xu") - _s_of(r, "x"), 3))
    r.put("Text6", lambda: rounded(_s_of(r, "xl") - _s_of(r, "x"), 3))
    r.put("Text7", lambda: 1.728 * r["m"])
    _chains(r)


def form2_known_m(r):
    _gear2(r)
    r.let("d", lambda: (r["z"] * r["m"]) / cos((F(PI) * r["b"]) / 180))
    r.let("cat", lambda: cos(atan(tan((F(PI) * r["a"]) / 180) / cos((F(PI) * r["b"]) / 180))))

    def P1(tag, N):
        ev = even(r["z"])
        if ev:
            r.let("c" + tag, lambda: (r["cat"] * r["d"]) / N())
        else:
            r.let("c" + tag, lambda: (cos((F(PI) * (90 / r["z"])) / 180) * (r["cat"] * r["d"])) / N())
        r.let("aM" + tag, lambda: (acos(r["c" + tag]) * 180) / F(PI))
        r.let("iM" + tag, lambda: tan((F(PI) * r["aM" + tag]) / 180) - F(PI) * (r["aM" + tag] / 180))

    def P2(result, tag):
        r.let("q", lambda: r.num("变项A") / (cos((F(PI) * r["a"]) / 180) * (r["z"] * r["m"])))
        r.let("h", lambda: (F(PI) / 2) / r["z"])
        r.let(result, lambda: (((((r["iM" + tag] - r["invt0"]) - r["q"]) + r["h"]) * r["z"]) / 2)
              / tan((F(PI) * r["a"]) / 180))

    P1("", lambda: r.num("变项B") - r.num("变项A"))
    r.let("invt0", lambda: (lambda tau: tau - atan(tau))(tan((F(PI) * r["a"]) / 180) / cos((F(PI) * r["b"]) / 180)))
    P2("x", "")
    P1("u", lambda: (r.num("变项B") + r.num("Text1")) - r.num("变项A"))
    P2("xu", "u")
    P1("l", lambda: (r.num("变项B") + r.num("Text2")) - r.num("变项A"))
    P2("xl", "l")
    s = lambda x: r["m"] * (F(PI) * 0.5) + tan((F(PI) * r["a"]) / 180) * (r["m"] * (r[x] * 2))
    r.put("Text3", lambda: rounded(r["x"], 4))
    r.put("Text4", lambda: rounded(s("x"), 3))
    r.put("Text5", lambda: rounded(s("xu") - s("x"), 3))
    r.put("Text6", lambda: rounded(s("xl") - s("x"), 3))
    r.put("Text7", lambda: r["m"] * 1.728)
    _chains(r)


FORM2_RUNS = {
    "变位系数A": form2_known_x, "齿厚A": form2_known_s, "公法线A": form2_known_w, "跨棒距A": form2_known_m,
    "Command1": form2_pin_recheck, "Command2": form2_span_recheck,
    "Option1": None, "Option2": None, "Option3": None, "Option4": None,
}


# ---- internal gear sheet ---------------------------------------------------------------------

FORM5_BOXES = ["Text%d" % i for i in range(1, 16)]
FORM5_DESIGN = {name: "" for name in FORM5_BOXES}


def _gear5(r):
    r.let("z", lambda: r.num("Text1"))
    r.let("m", lambda: r.num("Text2"))
    r.let("a", lambda: r.num("Text3"))


def _inv_alpha(r):
    r.let("ia", lambda: tan(rad1(r["a"])) - F(PI) * (r["a"] / 180))


def _I3(r, tag, e, dp):
    r.let("iM" + tag, lambda: (r["ia"] + r[e] / (r["z"] * r["m"])) - (r[dp] / (r["z"] * r["m"])) / cos(F(PI) * (r["a"] / 180)))


def _I4_I5(r, tag):
    last = inverse_involute(r, "iM" + tag, r["a"], "p" + tag)
    r.let("D" + tag, lambda: (cos(rad1(r["a"])) * (r["z"] * r["m"])) / cos(rad1(r[last])))


def _M5(r, tag):
    if even(r["z"]):
        return r["D" + tag] - r.num("Text12")
    return cos(rad1(90 / r["z"])) * r["D" + tag] - r.num("Text12")


def _nominal5(r, tag, e, dp):
    _I3(r, tag, e, dp)
    _I4_I5(r, tag)
    r.put("Text13", lambda: rounded(_M5(r, tag), 3))


def _I7(r, tag, e, dp, box):
    _I3(r, tag, e, dp)
    _I4_I5(r, tag)
    r.let("Mp" + tag, lambda: _M5(r, tag))
    r.put(box, lambda: rounded(r["Mp" + tag] - r.num("Text13"), 3))


def form5_x(r):
    _gear5(r)
    r.let("x", lambda: r.num("Text4"))
    r.put("Text8", lambda: text(r.assigned("x")))
    r.let("e", lambda: r["m"] * (F(PI) * 0.5) + tan(F(PI) * (r["a"] / 180)) * (r["m"] * (r["x"] * 2)))
    r.put("Text9", lambda: rounded(r["e"], 4))
    r.let("dp", lambda: r["m"] * 1.728)
    _inv_alpha(r)
    _I3(r, "", "e", "dp")
    r.put("Text10", lambda: "0")
    r.put("Text11", lambda: "0")
    r.put("Text12", lambda: r["m"] * 1.728)
    r.put("Text14", lambda: "0")
    r.put("Text15", lambda: "0")
    _I4_I5(r, "")
    r.put("Text13", lambda: rounded(_M5(r, ""), 3))


def _I6(r):
    return (r["e"] - (F(PI) * r["m"]) / 2) / (tan(F(PI) * (r["a"] / 180)) * (r["m"] * 2))


def form5_s(r):
    _gear5(r)
    r.let("e", lambda: r.num("Text4"))
    r.put("Text9", lambda: text(r.assigned("e")))
    r.let("x", lambda: _I6(r))
    r.put("Text8", lambda: rounded(r["x"], 4))
    r.let("dp", lambda: r["m"] * 1.728)
    _inv_alpha(r)
    _I3(r, "", "e", "dp")
    r.put("Text10", lambda: r.num("Text5"))
    r.put("Text11", lambda: r.num("Text6"))
    r.put("Text12", lambda: r["m"] * 1.728)
    r.put("Text14", lambda: "0")
    r.put("Text15", lambda: "0")
    _I4_I5(r, "")
    r.put("Text13", lambda: rounded(_M5(r, ""), 3))
    r.let("eu", lambda: r["e"] + r.num("Text5"))
    _I7(r, "u", "eu", "dp", "Text14")
    r.let("el", lambda: r["e"] + r.num("Text6"))
    _I7(r, "l", "el", "dp", "Text15")


def form5_pins(r):
    _gear5(r)
    _inv_alpha(r)
    r.let("dp", lambda: r.num("Text12"))
    r.let("e", lambda: r.num("Text9"))
    r.let("eu", lambda: r.num("Text9") + r.num("Text10"))
    r.let("el", lambda: r.num("Text9") + r.num("Text11"))
    _nominal5(r, "", "e", "dp")
    _I7(r, "u", "eu", "dp", "Text14")
    _I7(r, "l", "el", "dp", "Text15")


def form5_m(r):
    _gear5(r)
    _inv_alpha(r)

    def Q1(tag, N):
        ev = even(r["z"])

        def angle():
            if ev:
                c = (cos(rad1(r["a"])) * (r["z"] * r["m"])) / N()
            else:
                c = (cos(rad1(90 / r["z"])) * (cos(rad1(r["a"])) * (r["z"] * r["m"]))) / N()
            return 180 * (acos(c) / F(PI))
        r.let("aM" + tag, angle)

    def Q2(tag, e):
        r.let(e, lambda: (((tan(rad1(r["aM" + tag])) - F(PI) * (r["aM" + tag] / 180)) - r["ia"])
                          + r.num("Text4") / (cos(rad1(r["a"])) * (r["z"] * r["m"]))) * (r["z"] * r["m"]))

    Q1("", lambda: r.num("Text5") + r.num("Text4"))
    Q2("", "e")
    r.put("Text9", lambda: rounded(r["e"], 3))
    Q1("u", lambda: (r.num("Text5") + r.num("Text6")) + r.num("Text4"))
    Q2("u", "eu")
    r.put("Text10", lambda: rounded(r["eu"] - r["e"], 3))
    Q1("l", lambda: (r.num("Text5") + r.num("Text7")) + r.num("Text4"))
    Q2("l", "el")
    r.put("Text11", lambda: rounded(r["el"] - r["e"], 3))
    r.let("x", lambda: _I6(r))
    r.put("Text8", lambda: rounded(r["x"], 4))
    r.let("dp", lambda: r["m"] * 1.728)
    _I3(r, "N", "e", "dp")
    r.put("Text12", lambda: r["m"] * 1.728)
    _I4_I5(r, "N")
    r.put("Text13", lambda: rounded(_M5(r, "N"), 3))
    _I7(r, "U", "eu", "dp", "Text14")
    _I7(r, "L", "el", "dp", "Text15")


FORM5_RUNS = {"X": form5_x, "S": form5_s, "M1": form5_m, "Command1": form5_pins,
              "Option1": None, "Option2": None, "Option3": None}

SHEETS = {"Form2": (FORM2_BOXES, FORM2_DESIGN, FORM2_RUNS), "Form5": (FORM5_BOXES, FORM5_DESIGN, FORM5_RUNS)}


def answer(request):
    """What gearcalc-batch must answer for a well-formed request."""
    names, design, runs = SHEETS[request["sheet"]]
    boxes = dict(design)
    boxes.update(request.get("boxes", {}))
    errors = []
    for click in request.get("clicks", []):
        run = runs[click]
        if run is None:
            errors.append(False)
            continue
        r = RunState(boxes)
        run(r)
        errors.append(r.failed)
    return {"boxes": {name: boxes[name] for name in names}, "errors": errors}
