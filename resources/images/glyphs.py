"""Line glyphs on a 100 by 100 grid, drawn as strokes with round ends.

Each function returns SVG elements; the caller places them with a transform
and gives the stroke colour, so icons of every size share one line weight.
"""

from svgstyle import f, polar


def _p(d, w=7):
    return '<path d="%s" fill="none" stroke="currentColor" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>' % (d, f(w))


def _fill(d):
    return '<path d="%s" fill="currentColor"/>' % d


def user():
    return ('<circle cx="50" cy="33" r="17" fill="none" stroke="currentColor" stroke-width="7"/>'
            + _p("M17 88C17 66 31 57 50 57C69 57 83 66 83 88Z"))


def library():
    return (_p("M16 20V84M30 20V84M16 20H30M16 84H30") + _p("M44 28V84M58 28V84M44 28H58M44 84H58")
            + _p("M66 26L80 22L92 80L78 84Z") + _p("M10 90H92", 6))


def templates():
    return (_p("M26 14H84V68") + _p("M18 24H74V84H18Z") + _p("M30 40H62M30 54H62M30 68H50", 6))


def star_path(cx=50, cy=52, ro=40, ri=17):
    pts = []
    for i in range(10):
        r = ro if i % 2 == 0 else ri
        pts.append(polar(cx, cy, r, i * 36))
    return "M" + "L".join("%s %s" % (f(x), f(y)) for x, y in pts) + "Z"


def favorites():
    return _p(star_path())


def pedal():
    return (_p("M24 10H76Q84 10 84 18V84Q84 92 76 92H24Q16 92 16 84V18Q16 10 24 10Z")
            + '<circle cx="35" cy="30" r="8" fill="currentColor"/><circle cx="65" cy="30" r="8" fill="currentColor"/>'
            + '<circle cx="50" cy="72" r="11" fill="none" stroke="currentColor" stroke-width="6"/>'
            + '<circle cx="50" cy="52" r="3.5" fill="currentColor"/>')


def copy():
    return _p("M34 30V14H82V70H66") + _p("M18 30H66V86H18Z") + _p("M30 48H54M30 62H54M30 74H44", 5)


def delete():
    return (_p("M14 24H86") + _p("M38 24V14H62V24") + _p("M22 24L27 88H73L78 24")
            + _p("M40 38V74M60 38V74M50 38V74", 5))


def rename():
    return (_p("M64 14L84 34L40 78L16 84L22 60Z") + _p("M56 22L76 42", 5) + _p("M22 60L40 78", 5) + _p("M52 90H88", 6))


def save():
    return _p("M50 12V60") + _p("M30 42L50 62L70 42") + _p("M14 60V84H86V60")


def check():
    return _p("M24 52L42 70L78 32", 11)


def cross(w=11):
    return _p("M28 28L72 72M72 28L28 72", w)


def exclamation():
    return _p("M50 22V60", 12) + '<circle cx="50" cy="78" r="7" fill="currentColor"/>'


def gear():
    teeth = []
    for i in range(8):
        a = i * 45
        x0, y0 = polar(50, 50, 30, a)
        x1, y1 = polar(50, 50, 44, a)
        teeth.append("M%s %sL%s %s" % (f(x0), f(y0), f(x1), f(y1)))
    return (_p("".join(teeth), 14) + '<circle cx="50" cy="50" r="30" fill="none" stroke="currentColor" stroke-width="9"/>'
            + '<circle cx="50" cy="50" r="11" fill="none" stroke="currentColor" stroke-width="7"/>')


def camera():
    return (_p("M12 34Q12 28 18 28H32L38 18H62L68 28H82Q88 28 88 34V78Q88 84 82 84H18Q12 84 12 78Z")
            + '<circle cx="50" cy="55" r="17" fill="none" stroke="currentColor" stroke-width="7"/>'
            + '<circle cx="76" cy="40" r="3.5" fill="currentColor"/>')


def play():
    return _fill("M38 30L72 50L38 70Z") + _p("M12 24Q12 16 20 16H80Q88 16 88 24V76Q88 84 80 84H20Q12 84 12 76Z", 6)


def monitor():
    return _p("M10 18H90V70H10Z") + _p("M40 70L36 86H64L60 70M30 88H70", 6)


def document():
    return _p("M22 10H62L80 28V90H22Z") + _p("M62 10V28H80", 6)


def pencil():
    return _p("M64 16L84 36L40 80L16 86L22 62Z") + _p("M56 24L76 44", 5)


def slot_grid():
    return (_p("M12 22H88V78H12Z") + _p("M37 22V78M63 22V78", 5)
            + '<circle cx="24.5" cy="50" r="6" fill="currentColor"/><circle cx="50" cy="50" r="6" fill="currentColor"/>'
            + '<circle cx="75.5" cy="50" r="6" fill="currentColor"/>')


def sliders():
    return (_p("M24 14V86M50 14V86M76 14V86", 6)
            + '<rect x="14" y="56" width="20" height="12" rx="3" fill="currentColor"/>'
            + '<rect x="40" y="28" width="20" height="12" rx="3" fill="currentColor"/>'
            + '<rect x="66" y="46" width="20" height="12" rx="3" fill="currentColor"/>')


def place(inner, x, y, size, colour, opacity=1.0):
    """The glyph scaled into a square box at (x, y)."""
    return '<g transform="translate(%s %s) scale(%s)" color="%s" opacity="%s">%s</g>' % (
        f(x), f(y), f(size / 100.0), colour, f(opacity), inner)
