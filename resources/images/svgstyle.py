"""Shared drawing blocks for the application's pictures.

One stage-gear look for every picture: dark anodised enclosures lit from the
top left, bevelled edges, soft shadows falling to the bottom right, chrome
footswitches, knurled knobs and LEDs behind glass. Colours come from the
application's palette so the pictures sit on its pages without seams.
"""

import math

# The application's palette.
DARKEST = "#0e222c"
DARK = "#16323f"
TEAL = "#2a657b"
GREY_BLUE = "#445b65"
DARK_GREY = "#595c5d"
GREY = "#999999"
LIGHT = "#cfcfcf"
NEAR_WHITE = "#e2e2e2"
ACCENT = "#67c7ea"
RED = "#9b0000"
AMBER = "#f2a33a"
GREEN = "#4cc38a"


def mix(a, b, t):
    """Blend two #rrggbb colours; t = 0 gives a, 1 gives b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def lighter(c, t):
    return mix(c, "#ffffff", t)


def darker(c, t):
    return mix(c, "#000000", t)


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


class Svg:
    """One picture: collected definitions and body, written as one SVG file."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.count = 0

    def uid(self, prefix):
        self.count += 1
        return "%s%d" % (prefix, self.count)

    def add(self, text):
        self.body.append(text)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("l")
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a))
                    for o, c, a in _stops(stops))
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.uid("r")
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a))
                    for o, c, a in _stops(stops))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), f(cx if fx is None else fx), f(cy if fy is None else fy), s))
        return "url(#%s)" % gid

    def blur(self, amount):
        fid = self.uid("b")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, f(amount)))
        return "url(#%s)" % fid

    def greyed(self, amount=0.15):
        """A filter that drains colour: used for dim and disabled states."""
        fid = self.uid("g")
        self.defs.append('<filter id="%s"><feColorMatrix type="saturate" values="%s"/></filter>' % (fid, f(amount)))
        return "url(#%s)" % fid

    def clip(self, shape):
        cid = self.uid("c")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, shape))
        return "url(#%s)" % cid

    def group(self, inner, attrs=""):
        return "<g %s>%s</g>" % (attrs, inner)

    def text(self, x, y, s, size, colour=NEAR_WHITE, weight="bold", anchor="middle", spacing=0, opacity=1,
             family="DejaVu Sans"):
        return ('<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" fill="%s" '
                'text-anchor="%s" letter-spacing="%s" opacity="%s">%s</text>'
                % (f(x), f(y), family, f(size), weight, colour, anchor, f(spacing), f(opacity), s))

    def render(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, "\n".join(self.defs), "\n".join(self.body)))


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], 1
        else:
            yield s


def rrect(x, y, w, h, r, fill, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" %s/>' % (f(x), f(y), f(w), f(h), f(r), fill, extra)


def circle(cx, cy, r, fill, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>' % (f(cx), f(cy), f(r), fill, extra)


def path(d, fill="none", extra=""):
    return '<path d="%s" fill="%s" %s/>' % (d, fill, extra)


def polar(cx, cy, r, deg):
    """A point at deg degrees clockwise from twelve o'clock."""
    a = math.radians(deg)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def arc_path(cx, cy, r, a0, a1):
    x0, y0 = polar(cx, cy, r, a0)
    x1, y1 = polar(cx, cy, r, a1)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return "M%s %s A%s %s 0 %d 1 %s %s" % (f(x0), f(y0), f(r), f(r), large, f(x1), f(y1))


# ---------------------------------------------------------------- shadows ---

def drop_shadow(s, shape_maker, dx, dy, blur, opacity=0.55):
    """A soft shadow of a shape, offset to the bottom right (light from top left)."""
    return s.group(shape_maker("#000000"), 'transform="translate(%s %s)" opacity="%s" filter="%s"'
                   % (f(dx), f(dy), f(opacity), s.blur(blur)))


# ------------------------------------------------------------------ knobs ---

def knob(s, cx, cy, r, angle, cap="#2c3a41", pointer=NEAR_WHITE, enabled=True, skirt=True):
    """A knurled knob seen from above, its pointer at angle degrees from twelve o'clock."""
    out = [drop_shadow(s, lambda c: circle(cx, cy, r, c), r * 0.08, r * 0.14, r * 0.09, 0.7)]
    if skirt:
        out.append(circle(cx, cy, r, s.linear([(0, "#4b575d"), (0.5, "#1d2529"), (1, "#070a0c")], 0, 0, 1, 1)))
        ticks = []
        for i in range(48):
            x0, y0 = polar(cx, cy, r * 0.86, i * 7.5)
            x1, y1 = polar(cx, cy, r * 0.99, i * 7.5)
            ticks.append("M%s %sL%s %s" % (f(x0), f(y0), f(x1), f(y1)))
        out.append(path("".join(ticks), extra='stroke="#000000" stroke-opacity="0.55" stroke-width="%s"' % f(r * 0.035)))
        out.append(circle(cx, cy, r * 0.995, "none", 'stroke="#ffffff" stroke-opacity="0.12" stroke-width="%s"' % f(r * 0.02)))
        top = r * 0.8
    else:
        top = r
    out.append(circle(cx, cy, top, s.linear([(0, lighter(cap, 0.35)), (0.55, cap), (1, darker(cap, 0.6))], 0, 0, 1, 1)))
    out.append(circle(cx, cy, top * 0.86, s.radial([(0, lighter(cap, 0.18)), (0.7, cap), (1, darker(cap, 0.3))],
                                                    0.38, 0.32, 0.75)))
    # Machined rings on the cap face.
    out.append(circle(cx, cy, top * 0.6, "none", 'stroke="#ffffff" stroke-opacity="0.06" stroke-width="%s"' % f(r * 0.02)))
    out.append(circle(cx, cy, top * 0.35, "none", 'stroke="#ffffff" stroke-opacity="0.05" stroke-width="%s"' % f(r * 0.02)))
    # Specular highlight, top left.
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" transform="rotate(-35 %s %s)"/>'
               % (f(cx - top * 0.3), f(cy - top * 0.38), f(top * 0.45), f(top * 0.22),
                  s.radial([(0, "#ffffff", 0.35), (1, "#ffffff", 0)]), f(cx - top * 0.3), f(cy - top * 0.38)))
    x0, y0 = polar(cx, cy, top * 0.22, angle)
    x1, y1 = polar(cx, cy, top * 0.9, angle)
    col = pointer if enabled else GREY_BLUE
    out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
               % (f(x0), f(y0), f(x1), f(y1), col, f(max(1.5, r * 0.09))))
    return "".join(out)


def knob_scale(s, cx, cy, r, a0=-135, a1=135, ticks=11, colour=GREY, width=None, lit_to=None, lit=ACCENT):
    """Scale marks round a knob; marks up to lit_to degrees glow in the accent."""
    out = []
    w = width or max(1.2, r * 0.035)
    for i in range(ticks):
        a = a0 + (a1 - a0) * i / (ticks - 1)
        big = i % ((ticks - 1) // 2 or 1) == 0
        x0, y0 = polar(cx, cy, r * (0.9 if big else 0.94), a)
        x1, y1 = polar(cx, cy, r, a)
        c = lit if lit_to is not None and a <= lit_to + 0.01 else colour
        out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                   % (f(x0), f(y0), f(x1), f(y1), c, f(w * (1.4 if big else 1))))
    return "".join(out)


def value_arc(s, cx, cy, r, a0, a1, colour=ACCENT, width=None, glow=True):
    w = width or r * 0.07
    out = [path(arc_path(cx, cy, r, a0, 135), extra='stroke="%s" stroke-width="%s" stroke-linecap="round"' % (DARKEST, f(w)))]
    if a1 > a0:
        if glow:
            out.append(path(arc_path(cx, cy, r, a0, a1), extra='stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="0.55" filter="%s"'
                            % (colour, f(w * 1.6), s.blur(w * 0.6))))
        out.append(path(arc_path(cx, cy, r, a0, a1), extra='stroke="%s" stroke-width="%s" stroke-linecap="round"' % (colour, f(w))))
    return "".join(out)


def chicken_head(s, cx, cy, r, angle, cap="#1d2327"):
    """A pointer knob for selector switches."""
    out = [drop_shadow(s, lambda c: circle(cx, cy, r, c), r * 0.1, r * 0.16, r * 0.1, 0.7)]
    out.append(circle(cx, cy, r, s.linear([(0, "#59656b"), (1, "#0a0d0f")], 0, 0, 1, 1)))
    tip = polar(cx, cy, r * 1.0, angle)
    l = polar(cx, cy, r * 0.55, angle - 90)
    rr = polar(cx, cy, r * 0.55, angle + 90)
    back = polar(cx, cy, r * 0.65, angle + 180)
    d = "M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (f(tip[0]), f(tip[1]), f(l[0]), f(l[1]), f(back[0]), f(back[1]),
                                                   f(back[0]), f(back[1]), f(rr[0]), f(rr[1]), f(tip[0]), f(tip[1]))
    out.append(path(d, s.linear([(0, lighter(cap, 0.4)), (1, darker(cap, 0.5))], 0, 0, 1, 1),
                    'stroke="#000000" stroke-opacity="0.5" stroke-width="%s"' % f(r * 0.04)))
    out.append(circle(cx, cy, r * 0.62, s.radial([(0, lighter(cap, 0.3)), (1, cap)], 0.35, 0.3, 0.8)))
    x1, y1 = polar(cx, cy, r * 0.9, angle)
    out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
               % (f(cx), f(cy), f(x1), f(y1), NEAR_WHITE, f(r * 0.1)))
    return "".join(out)


# --------------------------------------------------------- pedal hardware ---

def footswitch(s, cx, cy, r):
    """A chrome stomp switch: hex nut and domed actuator."""
    out = [drop_shadow(s, lambda c: circle(cx, cy, r * 1.05, c), r * 0.12, r * 0.18, r * 0.12, 0.7)]
    pts = " ".join("%s,%s" % tuple(map(f, polar(cx, cy, r * 1.08, 30 + 60 * i))) for i in range(6))
    out.append('<polygon points="%s" fill="%s" stroke="#0b0f12" stroke-width="%s"/>'
               % (pts, s.linear([(0, "#e7ecee"), (0.45, "#8a9499"), (1, "#3a4246")], 0, 0, 1, 1), f(r * 0.04)))
    out.append(circle(cx, cy, r * 0.82, s.linear([(0, "#30383c"), (1, "#d8dee0")], 0, 0, 1, 1)))
    out.append(circle(cx, cy, r * 0.72, s.radial([(0, "#ffffff"), (0.35, "#c9d0d3"), (0.8, "#6c767b"), (1, "#394146")],
                                                  0.36, 0.32, 0.75)))
    out.append(circle(cx - r * 0.22, cy - r * 0.25, r * 0.16, "#ffffff", 'opacity="0.55" filter="%s"' % s.blur(r * 0.08)))
    return "".join(out)


def led(s, cx, cy, r, colour="#ff3b30", on=True):
    out = [circle(cx, cy, r * 1.45, s.linear([(0, "#050708"), (1, "#59646a")], 0, 0, 1, 1))]
    if on:
        out.append(circle(cx, cy, r * 2.6, colour, 'opacity="0.45" filter="%s"' % s.blur(r * 1.1)))
        out.append(circle(cx, cy, r, s.radial([(0, "#ffffff"), (0.35, lighter(colour, 0.3)), (1, colour)], 0.4, 0.38, 0.7)))
    else:
        out.append(circle(cx, cy, r, s.radial([(0, darker(colour, 0.3)), (1, darker(colour, 0.75))], 0.4, 0.38, 0.7)))
    out.append(circle(cx - r * 0.32, cy - r * 0.35, r * 0.28, "#ffffff", 'opacity="0.7"'))
    return "".join(out)


def screw(s, cx, cy, r):
    return (circle(cx, cy, r, s.linear([(0, "#c6ccce"), (1, "#30373b")], 0, 0, 1, 1), 'stroke="#0b0f12" stroke-width="0.6"')
            + '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#20272b" stroke-width="%s" stroke-linecap="round"/>'
            % (f(cx - r * 0.6), f(cy + r * 0.3), f(cx + r * 0.6), f(cy - r * 0.3), f(r * 0.3)))


def enclosure(s, x, y, w, h, colour, radius=None):
    """A cast enclosure: shadow, body gradient, bevel light on the top-left edges."""
    r = radius if radius is not None else min(w, h) * 0.07
    out = [drop_shadow(s, lambda c: rrect(x, y, w, h, r, c), w * 0.015 + 2, h * 0.025 + 3, min(w, h) * 0.03 + 1.5, 0.75)]
    out.append(rrect(x, y, w, h, r, s.linear([(0, lighter(colour, 0.22)), (0.12, colour), (0.85, darker(colour, 0.35)),
                                              (1, darker(colour, 0.6))])))
    # Bevel: a bright rim at the top left, a dark one at the bottom right.
    out.append(rrect(x + 0.8, y + 0.8, w - 1.6, h - 1.6, r, "none",
                     'stroke="%s" stroke-width="1.6"' % s.linear([(0, "#ffffff", 0.38), (0.5, "#ffffff", 0.05),
                                                                   (1, "#000000", 0.45)], 0, 0, 0.6, 1)))
    # Face panel, slightly inset, with a satin sheen.
    inset = min(w, h) * 0.045
    out.append(rrect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, max(1, r - inset * 0.6),
                     s.linear([(0, lighter(colour, 0.08)), (1, darker(colour, 0.22))], 0, 0, 1, 1),
                     'stroke="#000000" stroke-opacity="0.35" stroke-width="1"'))
    out.append(rrect(x + inset, y + inset, w - 2 * inset, (h - 2 * inset) * 0.45, max(1, r - inset * 0.6),
                     s.linear([(0, "#ffffff", 0.10), (1, "#ffffff", 0)])))
    return "".join(out)


def jack(s, x, y, h, side):
    """A jack socket on the side of an enclosure; side is -1 (left) or 1 (right)."""
    w = h * 0.55
    jx = x - w if side < 0 else x
    return rrect(jx, y - h / 2, w, h, h * 0.12, s.linear([(0, "#d2d7d9"), (1, "#4b5458")]),
                 'stroke="#0b0f12" stroke-width="0.8"')


def pedal(s, x, y, w, h, colour, knobs=3, switches=1, leds=1, label="", knob_rows=1, display=False,
          led_colours=("#ff3b30", "#4cd964", "#67c7ea", "#f2a33a", "#ff3b30"), jacks=True):
    """A pedal front: enclosure, knob row(s), LEDs and footswitches, seen from above."""
    out = [jack(s, x, y + h * 0.3, h * 0.12, -1), jack(s, x + w, y + h * 0.3, h * 0.12, 1)] if jacks else []
    out.append(enclosure(s, x, y, w, h, colour))
    inset = min(w, h) * 0.045
    for sx, sy in ((x + inset * 2.2, y + inset * 2.2), (x + w - inset * 2.2, y + inset * 2.2),
                   (x + inset * 2.2, y + h - inset * 2.2), (x + w - inset * 2.2, y + h - inset * 2.2)):
        out.append(screw(s, sx, sy, max(1.2, min(w, h) * 0.018)))
    top = y + h * 0.06
    if display:
        dw, dh = w * 0.36, h * 0.17
        dx, dy = x + (w - dw) / 2, y + h * 0.09
        out.append(rrect(dx - 2, dy - 2, dw + 4, dh + 4, 3, "#05080a", 'stroke="#ffffff" stroke-opacity="0.15"'))
        out.append(rrect(dx, dy, dw, dh, 2, s.linear([(0, "#0c3140"), (1, "#061a22")])))
        for i in range(3):
            out.append(rrect(dx + dw * 0.08, dy + dh * (0.22 + 0.24 * i), dw * (0.7 - 0.18 * i), dh * 0.1, 1, ACCENT,
                             'opacity="%s"' % f(0.9 - 0.25 * i)))
        out.append(rrect(dx, dy, dw, dh * 0.45, 2, s.linear([(0, "#ffffff", 0.14), (1, "#ffffff", 0)])))
        top = dy + dh + h * 0.02
    per_row = max(1, math.ceil(knobs / knob_rows))
    kr = min(w / (per_row * 2.9), h * (0.09 if knob_rows == 1 else 0.07))
    for row in range(knob_rows):
        count = min(per_row, knobs - row * per_row)
        ky = top + kr * 1.5 + row * kr * 2.6
        for i in range(count):
            kx = x + w * (i + 0.5) / count
            out.append(knob(s, kx, ky, kr, -120 + (i * 67 + row * 41) % 240, cap=mix(colour, "#20282c", 0.6)))
    if label:
        ly = y + h * (0.5 if knob_rows == 1 and not display else 0.6)
        size = min(h * 0.07, w * 0.78 / max(4, len(label)) * 1.2)
        out.append(s.text(x + w / 2 + 0.6, ly + 0.8, label, size, "#000000", spacing=size * 0.12, opacity=0.5))
        out.append(s.text(x + w / 2, ly, label, size, NEAR_WHITE, spacing=size * 0.12))
        out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"/>'
                   % (f(x + w * 0.3), f(ly + size * 0.45), f(x + w * 0.7), f(ly + size * 0.45), ACCENT, f(max(1, h * 0.008))))
    fr = min(w / (switches * 3.4), h * 0.085)
    fy = y + h * 0.83
    for i in range(switches):
        fx = x + w * (i + 0.5) / switches
        if leds > i:
            out.append(led(s, fx, fy - fr * (1.9 if label else 2.3), max(1.4, fr * 0.32), led_colours[i % len(led_colours)],
                           on=(i % 2 == 0)))
        out.append(footswitch(s, fx, fy, fr))
    return "".join(out)


def arrow_badge(s, cx, cy, r, direction="down", colour=ACCENT):
    """A round badge with an arrow: the transfer symbol."""
    out = [drop_shadow(s, lambda c: circle(cx, cy, r, c), r * 0.08, r * 0.14, r * 0.12, 0.6)]
    out.append(circle(cx, cy, r, s.linear([(0, lighter(colour, 0.25)), (1, darker(colour, 0.45))]),
                      'stroke="%s" stroke-width="%s"' % (darker(colour, 0.6), f(r * 0.06))))
    out.append(circle(cx, cy - r * 0.35, r * 0.75, s.radial([(0, "#ffffff", 0.3), (1, "#ffffff", 0)])))
    a = r * 0.5
    if direction == "down":
        d = "M%s %sL%s %sL%s %sL%s %sL%s %sL%s %sL%s %sZ" % (
            f(cx - a * 0.3), f(cy - a), f(cx + a * 0.3), f(cy - a), f(cx + a * 0.3), f(cy), f(cx + a * 0.8), f(cy),
            f(cx), f(cy + a), f(cx - a * 0.8), f(cy), f(cx - a * 0.3), f(cy))
    elif direction == "up":
        d = "M%s %sL%s %sL%s %sL%s %sL%s %sL%s %sL%s %sZ" % (
            f(cx - a * 0.3), f(cy + a), f(cx + a * 0.3), f(cy + a), f(cx + a * 0.3), f(cy), f(cx + a * 0.8), f(cy),
            f(cx), f(cy - a), f(cx - a * 0.8), f(cy), f(cx - a * 0.3), f(cy))
    else:
        d = "M%s %sL%s %sL%s %sL%s %sL%s %sL%s %sL%s %sZ" % (
            f(cx - a), f(cy - a * 0.3), f(cx), f(cy - a * 0.3), f(cx), f(cy - a * 0.8), f(cx + a), f(cy),
            f(cx), f(cy + a * 0.8), f(cx), f(cy + a * 0.3), f(cx - a), f(cy + a * 0.3))
    out.append(path(d, "#ffffff", 'stroke="%s" stroke-opacity="0.4" stroke-width="%s"' % (darker(colour, 0.6), f(r * 0.04))))
    return "".join(out)


def badge(s, cx, cy, r, colour):
    """A round glossy disc for dialog icons."""
    out = [drop_shadow(s, lambda c: circle(cx, cy, r, c), r * 0.05, r * 0.09, r * 0.08, 0.6)]
    out.append(circle(cx, cy, r, s.linear([(0, lighter(colour, 0.12)), (1, darker(colour, 0.55))]),
                      'stroke="%s" stroke-width="%s"' % (darker(colour, 0.7), f(r * 0.03))))
    out.append(circle(cx, cy, r * 0.93, "none", 'stroke="#ffffff" stroke-opacity="0.22" stroke-width="%s"' % f(r * 0.02)))
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (
        f(cx), f(cy - r * 0.5), f(r * 0.72), f(r * 0.4), s.radial([(0, "#ffffff", 0.28), (1, "#ffffff", 0)])))
    return "".join(out)


def plate(s, x, y, w, h, r, colour=DARK, stroke=TEAL):
    """A raised button plate in the application's blues."""
    out = [drop_shadow(s, lambda c: rrect(x, y, w, h, r, c), 1.5, 2.5, 2.5, 0.6)]
    out.append(rrect(x, y, w, h, r, s.linear([(0, lighter(colour, 0.12)), (1, darker(colour, 0.35))]),
                     'stroke="%s" stroke-width="1.5"' % stroke))
    out.append(rrect(x + 1.5, y + 1.5, w - 3, h * 0.45, max(1, r - 1.5), s.linear([(0, "#ffffff", 0.12), (1, "#ffffff", 0)])))
    return "".join(out)
