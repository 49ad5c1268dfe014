#!/usr/bin/env python3
"""Writes the SVG sources of the application's pictures.

Run it after changing a drawing block or the content files; it rewrites every
.svg beside it (the second, smaller variants of a name go to small/, the
pictures of the shipped content library to content/). The build renders the
SVGs to PNG at the sizes given here and embeds them, the content pictures
packed into the image archives.

    python3 resources/images/generate.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import glyphs as G  # noqa: E402
from content_pictures import content_pictures  # noqa: E402
from svgstyle import (ACCENT, AMBER, DARK, DARKEST, DARK_GREY, GREEN, GREY, GREY_BLUE, LIGHT, NEAR_WHITE, RED, TEAL,  # noqa: E402
                      Svg, arrow_badge, badge, chicken_head, circle, darker, drop_shadow, enclosure, f, footswitch,
                      knob, knob_scale, led, lighter, mix, path, pedal, plate, polar, rrect, screw, value_arc)

INACTIVE = "#35454d"
PICTURES = []


def picture(stem, w, h, small=False):
    def register(fn):
        PICTURES.append((stem, w, h, small, fn))
        return fn
    return register


def many(stems, w, h, small=False):
    def register(fn):
        for i, stem in enumerate(stems):
            PICTURES.append((stem, w, h, small, (lambda s, i=i: fn(s, i))))
        return fn
    return register


# --------------------------------------------------------- navigation bar ---

NAV = [("user", G.user), ("library", G.library), ("templates", G.templates), ("favorites", G.favorites),
       ("pedal", G.pedal)]


def nav_icon(s, glyph, active):
    if active:
        s.add(circle(96, 96, 86, s.radial([(0, ACCENT, 0.28), (0.6, ACCENT, 0.08), (1, ACCENT, 0)])))
        s.add(G.place(glyph(), 32, 36, 128, ACCENT, 0.55).replace("<g ", '<g filter="%s" ' % s.blur(5), 1))
        s.add(G.place(glyph(), 32, 32, 128, NEAR_WHITE))
    else:
        s.add(G.place(glyph(), 33, 35, 128, "#000000", 0.35))
        s.add(G.place(glyph(), 32, 32, 128, "#4a6270"))


for _name, _glyph in NAV:
    picture("menu%sactive" % _name, 192, 192)(lambda s, g=_glyph: nav_icon(s, g, True))
    picture("menu%sinactive" % _name, 192, 192)(lambda s, g=_glyph: nav_icon(s, g, False))


# ----------------------------------------------------------- dialog icons ---

def dialog_badge(s, colour, glyph, glyph_colour=NEAR_WHITE, size=104):
    s.add(badge(s, 105, 103, 92, colour))
    off = (210 - size) / 2
    s.add(G.place(glyph, off + 2, off + 3, size, "#000000", 0.35))
    s.add(G.place(glyph, off, off, size, glyph_colour))


@picture("warningdialogicon", 210, 210)
def _(s):
    d = "M105 16L196 178Q200 188 189 188H21Q10 188 14 178Z"
    s.add(drop_shadow(s, lambda c: path(d, c), 3, 6, 5))
    s.add(path(d, s.linear([(0, "#ffc766"), (1, "#c86b0a")]), 'stroke="#6b3a06" stroke-width="3" stroke-linejoin="round"'))
    s.add(path("M105 30L182 170H28Z", s.linear([(0, "#ffffff", 0.35), (0.5, "#ffffff", 0)])))
    s.add(G.place(G.exclamation(), 55, 62, 100, "#2a1800"))


@picture("successdialogicon", 210, 210)
def _(s):
    dialog_badge(s, "#2f9c6a", G.check(), size=120)


@picture("desktopnewversiondialogicon", 210, 210)
def _(s):
    dialog_badge(s, TEAL, G.monitor())
    s.add(arrow_badge(s, 150, 150, 30, "down", GREEN))


for _stem, _colour, _glyph in (("copyicon", TEAL, G.copy), ("deleteicon", "#a8322a", G.delete),
                               ("renameicon", TEAL, G.rename), ("saveicon", "#2f8cb0", G.save),
                               ("selectscicon", GREY_BLUE, G.slot_grid)):
    picture(_stem, 210, 210)(lambda s, c=_colour, g=_glyph: dialog_badge(s, c, g()))


def expression_pedal_side(s, x, y, w, h, tilt, colour="#2a3238", accent=ACCENT, glow=False):
    """An expression pedal from the side; tilt is the treadle's angle in degrees (heel down is positive)."""
    base = "M%s %sL%s %sQ%s %s %s %sL%s %sZ" % (f(x), f(y + h), f(x + w), f(y + h), f(x + w), f(y + h * 0.72),
                                               f(x + w * 0.9), f(y + h * 0.7), f(x + w * 0.08), f(y + h * 0.7))
    s.add(drop_shadow(s, lambda c: path(base, c), 3, 4, 4))
    s.add(path(base, s.linear([(0, "#3b454b"), (1, "#0d1114")]), 'stroke="#000000" stroke-width="1.5"'))
    px, py = x + w * 0.16, y + h * 0.68
    length = w * 0.86
    tread = "M0 0L%s %sL%s %sL0 %sZ" % (f(length), f(-h * 0.06), f(length), f(-h * 0.2), f(-h * 0.16))
    g = path(tread, s.linear([(0, lighter(colour, 0.3)), (1, darker(colour, 0.5))]),
             'stroke="#000000" stroke-width="1.5" stroke-linejoin="round"')
    g += path("M%s %sL%s %s" % (f(length * 0.04), f(-h * 0.17), f(length * 0.96), f(-h * 0.21)), extra='stroke="%s" stroke-width="%s" stroke-linecap="round"' % (accent, f(h * 0.03)))
    g += path("M%s %sL%s %s" % (f(length * 0.04), f(-h * 0.14), f(length * 0.96), f(-h * 0.18)), extra='stroke="#ffffff" stroke-opacity="0.2" stroke-width="1"')
    if glow:
        s.add(s.group(path(tread, "none", 'stroke="%s" stroke-width="6"' % accent),
                      'transform="translate(%s %s) rotate(%s)" filter="%s" opacity="0.8"' % (f(px), f(py), f(-tilt), s.blur(4))))
    s.add(s.group(g, 'transform="translate(%s %s) rotate(%s)"' % (f(px), f(py), f(-tilt))))
    s.add(circle(px, py, h * 0.05, s.linear([(0, "#d2d7d9"), (1, "#4b5458")]), 'stroke="#000000"'))


def heel_toe_icon(s, toe_down):
    s.add(badge(s, 105, 103, 92, GREY_BLUE))
    # Hinged at the heel: toe down rests the treadle on its base, heel down lifts the toe.
    expression_pedal_side(s, 35, 70, 140, 80, 1 if toe_down else 16)
    ax, ay = (150, 50) if toe_down else (62, 52)
    s.add(arrow_badge(s, ax, ay, 22, "down", AMBER))


picture("exppedalheeldowndialog", 210, 210)(lambda s: heel_toe_icon(s, False))
picture("exppedaltoedowndialog", 210, 210)(lambda s: heel_toe_icon(s, True))


# -------------------------------------------------------------- list rows ---

def row_icon(s, glyph, colour):
    # The caption is painted below by the button itself, from 3/4 of the height.
    s.add(plate(s, 38, 16, 104, 104, 22, DARK, colour))
    s.add(G.place(glyph, 52, 31, 76, "#000000", 0.4))
    s.add(G.place(glyph, 50, 28, 76, NEAR_WHITE))


picture("listbuttoncopy", 180, 180)(lambda s: row_icon(s, G.copy(), TEAL))
picture("listbuttondelete", 180, 180)(lambda s: row_icon(s, G.delete(), "#a8322a"))
picture("listbuttonrename", 180, 180)(lambda s: row_icon(s, G.rename(), TEAL))


@picture("neweditdelete", 180, 180)
def _(s):
    s.add(plate(s, 18, 18, 144, 144, 26, DARK, TEAL))
    s.add(G.place(G.pencil(), 34, 34, 62, NEAR_WHITE))
    s.add(G.place(G.delete(), 86, 88, 58, "#e86a5e"))
    s.add(path("M40 140L140 40", extra='stroke="%s" stroke-width="2" stroke-opacity="0.6"' % TEAL))


# ------------------------------------------------------- transfer targets ---

def dim(s, inner_painter, amount=0.12, opacity=0.45):
    inner = Svg(s.w, s.h)
    inner.count = 1000
    inner_painter(inner)
    s.defs.extend(inner.defs)
    s.add('<g filter="%s" opacity="%s">%s</g>' % (s.greyed(amount), f(opacity), "".join(inner.body)))


def usb_plug(s, x, y, h, enabled=True):
    """A USB cable plugged into the left side of a device at (x, y)."""
    cable = "M-40 %s C %s %s %s %s %s %s" % (f(y + h * 0.9), f(x * 0.3), f(y + h * 0.9), f(x * 0.5), f(y), f(x - h * 1.6), f(y))
    s.add(path(cable, extra='stroke="#0a0d0f" stroke-width="%s" stroke-linecap="round"' % f(h * 0.5)))
    s.add(path(cable, extra='stroke="#3a4449" stroke-width="%s" stroke-linecap="round"' % f(h * 0.32)))
    s.add(rrect(x - h * 1.7, y - h * 0.4, h * 1.2, h * 0.8, h * 0.15, s.linear([(0, "#39444a"), (1, "#0c1013")]),
                'stroke="#000000"'))
    s.add(rrect(x - h * 0.55, y - h * 0.28, h * 0.55, h * 0.56, h * 0.05, s.linear([(0, "#e6eaec"), (1, "#7a858a")])))
    s.add(circle(x - h * 1.1, y, h * 0.12, ACCENT if enabled else GREY_BLUE, 'opacity="0.9"'))


def amp(s, x, y, w, h):
    """An amplifier head: tolex box, handle, control panel with chicken-head knobs and grille."""
    s.add(rrect(x + w * 0.35, y - h * 0.07, w * 0.3, h * 0.1, h * 0.05, "none", 'stroke="#111" stroke-width="%s"' % f(h * 0.05)))
    s.add(enclosure(s, x, y, w, h, "#20262a", radius=h * 0.08))
    gx, gy, gw, gh = x + w * 0.06, y + h * 0.1, w * 0.88, h * 0.46
    s.add(rrect(gx, gy, gw, gh, 4, s.linear([(0, "#1b3441"), (1, "#0a161c")]), 'stroke="#000" stroke-width="1.5"'))
    weave = "".join("M%s %sL%s %s" % (f(gx + i * 6), f(gy), f(gx + i * 6 - gh), f(gy + gh)) for i in range(int(gw / 6) + int(gh / 6) + 2))
    s.add('<g clip-path="%s">%s%s</g>' % (s.clip(rrect(gx, gy, gw, gh, 4, "#000")),
                                          path(weave, extra='stroke="%s" stroke-opacity="0.45" stroke-width="1.2"' % TEAL),
                                          rrect(gx, gy, gw, gh * 0.4, 0, s.linear([(0, "#ffffff", 0.12), (1, "#ffffff", 0)]))))
    s.add(s.text(x + w / 2, gy + gh * 0.62, "SONOCRAFT", gh * 0.2, NEAR_WHITE, spacing=2, family="DejaVu Serif", opacity=0.9))
    py = y + h * 0.6
    s.add(rrect(x + w * 0.06, py, w * 0.88, h * 0.3, 3, s.linear([(0, "#d8dcdd"), (0.5, "#9aa3a7"), (1, "#6f787c")]),
                'stroke="#000" stroke-width="1"'))
    for i in range(6):
        s.add(chicken_head(s, x + w * (0.16 + i * 0.125), py + h * 0.15, h * 0.075, -100 + i * 37))
    s.add(led(s, x + w * 0.89, py + h * 0.15, h * 0.03, "#ff3b30", True))


def board(s, x, y, w, h, colours):
    """A pedalboard deck with rails, carrying a row of pedals."""
    s.add(drop_shadow(s, lambda c: rrect(x, y, w, h, 8, c), 4, 6, 5))
    s.add(rrect(x, y, w, h, 8, s.linear([(0, "#3a4246"), (1, "#15191b")]), 'stroke="#000" stroke-width="1.5"'))
    for i in range(1, 5):
        yy = y + h * i / 5
        s.add(rrect(x + 6, yy - 2, w - 12, 4, 2, "#07090a", 'opacity="0.85"'))
    s.add(rrect(x, y, w, h * 0.12, 8, s.linear([(0, "#ffffff", 0.14), (1, "#ffffff", 0)])))
    n = len(colours)
    pw = (w - 20) / n - 10
    for i, (colour, knobs, switches) in enumerate(colours):
        px = x + 15 + i * (pw + 10)
        s.add(pedal(s, px, y + h * 0.1, pw, h * 0.8, colour, knobs=knobs, switches=switches, leds=switches, jacks=False))
    # Short patch cables between neighbours, plugged in at the top edge.
    for i in range(n - 1):
        x0 = x + 15 + i * (pw + 10) + pw
        top = y + h * 0.1
        s.add(path("M%s %sC%s %s %s %s %s %s" % (f(x0 - 6), f(top + 2), f(x0 - 4), f(top - 9), f(x0 + 14), f(top - 9), f(x0 + 16), f(top + 2)),
                   extra='stroke="#07090a" stroke-width="4" stroke-linecap="round"'))
        s.add(path("M%s %sC%s %s %s %s %s %s" % (f(x0 - 6), f(top + 2), f(x0 - 4), f(top - 9), f(x0 + 14), f(top - 9), f(x0 + 16), f(top + 2)),
                   extra='stroke="#3a4449" stroke-width="1.6" stroke-linecap="round"'))


PEDAL_TEAL = "#1f4a58"
PEDAL_RED = "#5a1f24"
PEDAL_BLUE = "#1c2f52"
PEDAL_GREEN = "#23453a"
PEDAL_PLUM = "#3d2648"
PEDAL_GRAPHITE = "#2c3338"
PEDAL_BRONZE = "#4d3b22"


def transfer_pedal(s):
    s.add(pedal(s, 56, 14, 104, 128, PEDAL_TEAL, knobs=3, switches=1, leds=1))
    s.add(arrow_badge(s, 170, 30, 22))


def usb_pedal(s, enabled=True):
    s.add(pedal(s, 92, 14, 104, 128, PEDAL_TEAL, knobs=3, switches=1, leds=1))
    usb_plug(s, 87, 52, 14, enabled)


def transfer_amp(s):
    amp(s, 14, 26, 190, 112)
    s.add(arrow_badge(s, 205, 30, 22))


def usb_amp(s, enabled=True):
    amp(s, 62, 26, 166, 112)
    usb_plug(s, 57, 100, 14, enabled)


BOARD = [(PEDAL_RED, 2, 1), (PEDAL_BLUE, 3, 1), (PEDAL_TEAL, 4, 2), (PEDAL_GREEN, 3, 1), (PEDAL_PLUM, 2, 1)]


def transfer_board(s):
    board(s, 12, 14, 430, 126, BOARD)
    s.add(arrow_badge(s, 460, 34, 24))


picture("transfertopedal", 210, 150)(transfer_pedal)
picture("transfertopedaldim", 210, 150)(lambda s: dim(s, transfer_pedal))
picture("usbtopedal", 210, 150)(lambda s: usb_pedal(s))
picture("usbtopedaldisabled", 210, 150)(lambda s: dim(s, lambda t: usb_pedal(t, False)))
picture("transfertoamp", 237, 150)(transfer_amp)
picture("transfertoampdim", 237, 150)(lambda s: dim(s, transfer_amp))
picture("usbtoamp", 237, 150)(lambda s: usb_amp(s))
picture("usbtoampdisabled", 237, 150)(lambda s: dim(s, lambda t: usb_amp(t, False)))
picture("transfertoboard", 492, 150)(transfer_board)
picture("transfertoboard_dim", 492, 150)(lambda s: dim(s, transfer_board))


@picture("transfertominitype", 192, 150)
def _(s):
    s.add(pedal(s, 58, 12, 72, 130, PEDAL_BLUE, knobs=2, switches=1, leds=1, knob_rows=2))
    s.add(arrow_badge(s, 152, 32, 22))


@picture("transfertov2type", 249, 150)
def _(s):
    s.add(pedal(s, 26, 12, 168, 130, PEDAL_RED, knobs=6, switches=2, leds=2, knob_rows=2))
    s.add(arrow_badge(s, 214, 32, 22))


@picture("transfertopalisadev3", 348, 150)
def _(s):
    s.add(pedal(s, 14, 10, 280, 132, PEDAL_GRAPHITE, knobs=5, switches=3, leds=3, display=True))
    s.add(arrow_badge(s, 316, 32, 22))


@picture("transfertov4type", 381, 150)
def _(s):
    s.add(pedal(s, 14, 10, 312, 132, PEDAL_BRONZE, knobs=6, switches=4, leds=4, display=True))
    s.add(arrow_badge(s, 350, 32, 22))


# ---------------------------------------------------------- editor knobs ---

KNOB_ANGLES = [-135, -67.5, 0, 67.5, 135]


def editor_knob(s, angle, w, h, enabled=False):
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2
    s.add(value_arc(s, cx, cy, r * 0.9, -135, angle, ACCENT if enabled else GREY_BLUE, width=r * 0.08, glow=enabled))
    s.add(knob(s, cx, cy, r * 0.7, angle))


many(["editorknobdim%d" % (i + 1) for i in range(5)], 144, 144)(lambda s, i: editor_knob(s, KNOB_ANGLES[i], 144, 144))
_SMALL_SIZES = [(90, 90), (93, 93), (90, 93), (93, 93), (90, 90)]
for _i in range(5):
    _w, _h = _SMALL_SIZES[_i]
    picture("editorknobdim%d" % (_i + 1), _w, _h, small=True)(
        lambda s, i=_i, w=_w, h=_h: editor_knob(s, KNOB_ANGLES[i], w, h))


def range_selector(s, position):
    cx, cy, r = 72, 78, 40
    s.add(circle(cx, cy, 58, s.radial([(0, "#1a3a48"), (1, DARKEST)]), 'stroke="%s" stroke-width="1.5"' % TEAL))
    for i, a in enumerate((-60, 0, 60)):
        x, y = polar(cx, cy, 50, a)
        s.add(circle(x, y, 5, ACCENT if i == position else GREY_BLUE,
                     'filter="%s"' % s.blur(1.2) if i == position else ""))
        s.add(circle(x, y, 3.4, lighter(ACCENT, 0.5) if i == position else INACTIVE))
    s.add(chicken_head(s, cx, cy, r * 0.85, (-60, 0, 60)[position]))


many(["editorrangethesaffron%d" % (i + 1) for i in range(3)], 144, 144)(range_selector)


def modifier_knob(s, enabled):
    cx = cy = 104
    ring = ACCENT if enabled else GREY_BLUE
    s.add(circle(cx, cy, 96, s.radial([(0.7, ring, 0.0), (0.86, ring, 0.35 if enabled else 0.1), (1, ring, 0)])))
    s.add(circle(cx, cy, 86, "none", 'stroke="%s" stroke-width="6"' % ring))
    s.add(knob_scale(s, cx, cy, 80, ticks=21, colour=GREY_BLUE, lit_to=45 if enabled else None))
    s.add(knob(s, cx, cy, 62, 45, cap="#2c3a41" if enabled else "#2a2f32", enabled=enabled))


picture("modifierknobenabled", 208, 208)(lambda s: modifier_knob(s, True))
picture("modifierknobdisabled", 208, 208)(lambda s: modifier_knob(s, False))


@picture("Circle3x", 744, 744)
def _(s):
    c = 372
    s.add(drop_shadow(s, lambda col: circle(c, c, 340, col), 8, 12, 14, 0.6))
    s.add(circle(c, c, 340, s.linear([(0, "#2a4550"), (0.5, DARK), (1, "#071116")], 0, 0, 1, 1)))
    s.add(circle(c, c, 336, "none", 'stroke="#ffffff" stroke-opacity="0.12" stroke-width="3"'))
    s.add(circle(c, c, 300, s.radial([(0, "#132c37"), (1, DARKEST)], 0.45, 0.4, 0.7), 'stroke="#000" stroke-opacity="0.5" stroke-width="4"'))
    s.add(knob_scale(s, c, c, 326, ticks=41, colour=GREY_BLUE, width=3))
    for r, op in ((250, 0.07), (200, 0.05), (150, 0.04)):
        s.add(circle(c, c, r, "none", 'stroke="%s" stroke-opacity="%s" stroke-width="2"' % (ACCENT, f(op))))


# ------------------------------------------------- toggles and switches ---

def toggle_switch(s, w, position, lever_colour="#d8dee0"):
    """A bat-lever toggle from above: position -1 up, 0 centre, 1 down."""
    cx, cy = w / 2, w / 2
    r = w * 0.28
    pts = " ".join("%s,%s" % tuple(map(f, polar(cx, cy, r * 1.2, 30 + 60 * i))) for i in range(6))
    s.add(drop_shadow(s, lambda c: circle(cx, cy, r * 1.2, c), 2, 3, 2.5))
    s.add('<polygon points="%s" fill="%s" stroke="#0b0f12" stroke-width="1"/>'
          % (pts, s.linear([(0, "#e7ecee"), (0.5, "#8a9499"), (1, "#30383c")], 0, 0, 1, 1)))
    s.add(circle(cx, cy, r * 0.8, s.radial([(0, "#1a1f22"), (1, "#000")])))
    ty = cy + position * w * 0.3
    s.add(drop_shadow(s, lambda c: path("M%s %sL%s %s" % (f(cx), f(cy), f(cx), f(ty)), extra='stroke="%s" stroke-width="%s" stroke-linecap="round"' % (c, f(r * 0.6))), 2, 3, 2))
    s.add(path("M%s %sL%s %s" % (f(cx), f(cy), f(cx), f(ty)), extra='stroke="%s" stroke-width="%s" stroke-linecap="round"'
               % (s.linear([(0, "#ffffff"), (1, "#6b7478")], 0, 0, 1, 0), f(r * 0.55))))
    s.add(circle(cx, ty, r * 0.5, s.radial([(0, "#ffffff"), (0.5, lever_colour), (1, "#5a6367")], 0.35, 0.3, 0.8)))


many(["editortoggledim%d" % (i + 1) for i in range(3)], 98, 98)(lambda s, i: toggle_switch(s, 98, i - 1))
picture("modifiertoggledown", 75, 75)(lambda s: toggle_switch(s, 75, 1))


def selector(s, w, position, count=5, numbers=True):
    cx, cy = w / 2, w / 2 + 4
    span = 240
    for i in range(count):
        a = -span / 2 + span * i / (count - 1)
        x, y = polar(cx, cy, w * 0.43, a)
        on = i == position
        if numbers:
            s.add(s.text(x, y + 3.5, str(i + 1), 10, ACCENT if on else GREY, opacity=1))
        else:
            s.add(circle(x, y, 3.2, ACCENT if on else INACTIVE, 'filter="%s"' % s.blur(1) if on else ""))
            s.add(circle(x, y, 2.2, lighter(ACCENT, 0.4) if on else "#22323a"))
    s.add(chicken_head(s, cx, cy, w * 0.26, -span / 2 + span * position / (count - 1)))


many(["exppedalrange%ddesktop" % (i + 1) for i in range(5)], 98, 98)(lambda s, i: selector(s, 98, i))
many(["squeezeswitch%d" % (i + 1) for i in range(5)], 98, 98)(lambda s, i: selector(s, 98, i, numbers=False))


@picture("Knob_Toggle", 56, 56)
def _(s):
    s.add(knob(s, 28, 27, 22, 0))


def tap_switch(s, on):
    s.add(plate(s, 8, 8, 131, 131, 18, "#1b2a31", TEAL))
    s.add(footswitch(s, 73, 84, 30))
    s.add(led(s, 73, 32, 6, "#ff3b30", on))
    s.add(s.text(104, 36, "TAP", 12, NEAR_WHITE if on else GREY, spacing=1.5))


picture("externaltaptempoon", 147, 147)(lambda s: tap_switch(s, True))
picture("externaltaptempooff", 147, 147)(lambda s: tap_switch(s, False))


def switch_track(s, enabled):
    colour = "#1f7fa3" if enabled else "#3d4a50"
    s.add(rrect(6, 10, 186, 76, 38, s.linear([(0, "#000000", 0.6), (1, "#000000", 0.1)])))
    s.add(rrect(9, 13, 180, 70, 35, s.linear([(0, darker(colour, 0.45)), (0.6, colour), (1, lighter(colour, 0.15))]),
                'stroke="#000" stroke-opacity="0.5" stroke-width="1.5"'))
    s.add(rrect(12, 50, 174, 30, 15, s.linear([(0, "#ffffff", 0), (1, "#ffffff", 0.12)])))
    if enabled:
        s.add(rrect(9, 13, 180, 70, 35, "none", 'stroke="%s" stroke-opacity="0.45" stroke-width="3" filter="%s"' % (ACCENT, s.blur(3))))


def switch_thumb(s, enabled):
    s.add(circle(42, 41, 32, "#000", 'opacity="0.55" filter="%s"' % s.blur(4)))
    top = "#ffffff" if enabled else "#a9b1b5"
    s.add(circle(42, 37, 32, s.linear([(0, top), (1, darker(top, 0.3))]), 'stroke="#000" stroke-opacity="0.35" stroke-width="1"'))
    s.add(circle(42, 37, 24, s.radial([(0, darker(top, 0.02)), (1, darker(top, 0.14))], 0.4, 0.35, 0.8)))


picture("On_Off_Switch_Background3x", 198, 96)(lambda s: switch_track(s, True))
picture("onoffswitchbackgrounddisabled", 198, 96)(lambda s: switch_track(s, False))
picture("OnOffSwitchThumb3x", 84, 78)(lambda s: switch_thumb(s, True))
picture("onoffswitchthumbdisabled", 84, 78)(lambda s: switch_thumb(s, False))


def mapped_parameter(s, light):
    colour = ACCENT if light else INACTIVE
    s.add(rrect(2, 3, 50, 27, 13.5, s.linear([(0, "#203a46"), (1, "#0a171d")]), 'stroke="%s" stroke-width="1.5"' % colour))
    if light:
        s.add(rrect(2, 3, 50, 27, 13.5, "none", 'stroke="%s" stroke-width="3" opacity="0.5" filter="%s"' % (ACCENT, s.blur(2))))
    link = ('<g fill="none" stroke="%s" stroke-width="3" stroke-linecap="round">'
            '<rect x="11" y="11" width="16" height="11" rx="5.5"/><rect x="27" y="11" width="16" height="11" rx="5.5"/></g>' % colour)
    s.add(link)


picture("mappedparameterlight", 54, 33)(lambda s: mapped_parameter(s, True))
picture("mappedparameterdark", 54, 33)(lambda s: mapped_parameter(s, False))


# ---------------------------------------------- expression pedal & squeeze ---

def pedal_outline(s, glow_colour):
    # The contour of the pedal below: tread on top of its base.
    d = "M48 140L52 128L520 76Q536 74 540 90L544 114Q546 126 540 132V160Q540 168 532 168H48Q40 168 40 160V148Q40 140 48 140Z"
    s.add(path(d, "none", 'stroke="%s" stroke-width="10" opacity="0.5" filter="%s"' % (glow_colour, s.blur(6))))
    s.add(path(d, "none", 'stroke="%s" stroke-width="4" stroke-linejoin="round"' % glow_colour))


def big_expression_pedal(s, active):
    colour = "#2d3c44" if active else "#2a2d2f"
    accent = ACCENT if active else GREY_BLUE
    s.add(drop_shadow(s, lambda c: rrect(40, 150, 500, 20, 8, c), 4, 8, 6))
    s.add(rrect(40, 140, 500, 28, 8, s.linear([(0, "#3b454b"), (1, "#0d1114")]), 'stroke="#000" stroke-width="1.5"'))
    tread = "M52 128L520 76Q536 74 540 90L544 114Q546 126 532 128L62 150Q48 150 48 140Z"
    s.add(drop_shadow(s, lambda c: path(tread, c), 4, 7, 6))
    s.add(path(tread, s.linear([(0, lighter(colour, 0.3)), (1, darker(colour, 0.55))]), 'stroke="#000" stroke-width="1.5"'))
    ridges = "".join("M%s %sL%s %s" % (f(90 + i * 30), f(126 - i * 3.3), f(92 + i * 30), f(142 - i * 3.3)) for i in range(15))
    s.add(path(ridges, extra='stroke="#000" stroke-opacity="0.45" stroke-width="5" stroke-linecap="round"'))
    s.add(path("M60 131L524 80", extra='stroke="%s" stroke-width="3" stroke-linecap="round"' % accent))
    s.add(circle(70, 148, 9, s.linear([(0, "#d2d7d9"), (1, "#4b5458")]), 'stroke="#000"'))
    if not active:
        s.add(rrect(0, 0, 576, 190, 0, DARKEST, 'opacity="0.25"'))


picture("expressionpedalactiveoutline", 576, 190)(lambda s: pedal_outline(s, ACCENT))
picture("expressionpedalactivepedal", 576, 190)(lambda s: big_expression_pedal(s, True))
picture("expressionpedalinactivedesktop", 576, 190)(lambda s: dim(s, lambda t: big_expression_pedal(t, False), 0.2, 0.6))


def squeeze_switch(s, enabled, outline_only=False):
    x, y, w, h = 60, 52, 456, 86
    if outline_only:
        s.add(rrect(x, y, w, h, 30, "none", 'stroke="%s" stroke-width="10" opacity="0.5" filter="%s"' % (ACCENT, s.blur(6))))
        s.add(rrect(x, y, w, h, 30, "none", 'stroke="%s" stroke-width="4"' % ACCENT))
        return
    s.add(drop_shadow(s, lambda c: rrect(x, y, w, h, 30, c), 4, 8, 6))
    s.add(rrect(x, y, w, h, 30, s.linear([(0, "#4a555b"), (1, "#101417")]), 'stroke="#000" stroke-width="1.5"'))
    s.add(rrect(x + 12, y + 10, w - 24, h - 20, 22, s.linear([(0, "#262e33"), (1, "#0b0e10")])))
    for i in range(14):
        xx = x + 40 + i * 27.5
        s.add(rrect(xx, y + 20, 10, h - 40, 5, s.linear([(0, "#3a454b"), (1, "#15191c")]), 'stroke="#000" stroke-opacity="0.6"'))
    colour = ACCENT if enabled else GREY_BLUE
    s.add(rrect(x + 30, y + h - 16, w - 60, 4, 2, colour, 'opacity="0.9"'))


picture("squeezemodifierswitchoutline", 576, 190)(lambda s: squeeze_switch(s, True, outline_only=True))
picture("squeezemodifierswitchswitch", 576, 190)(lambda s: squeeze_switch(s, True))
picture("squeezemodifierswitchdisabled", 576, 190)(lambda s: dim(s, lambda t: squeeze_switch(t, False), 0.2, 0.6))


def pill_button(s, w, h, glyph, label):
    s.add(plate(s, 4, 4, w - 8, h - 10, (h - 10) / 2, DARK, TEAL))
    s.add(G.place(glyph, 24, (h - 58) / 2 - 2, 58, NEAR_WHITE))
    s.add(s.text(150, h / 2 + 6, label, 20, NEAR_WHITE, spacing=1))


def mini_expression_glyph():
    return ('<path d="M10 80H90" stroke="currentColor" stroke-width="8" stroke-linecap="round"/>'
            '<path d="M14 66L84 34" stroke="currentColor" stroke-width="12" stroke-linecap="round"/>'
            '<circle cx="22" cy="74" r="8" fill="currentColor"/>')


picture("exppedalbuttonicon", 228, 102)(lambda s: pill_button(s, 228, 102, mini_expression_glyph(), "EXP"))
picture("exppedalbuttonicontrim", 228, 102)(lambda s: pill_button(s, 228, 102, G.sliders(), "TRIM"))


# ------------------------------------------------ detail view and library ---

def round_icon(s, size, glyph, colour, glyph_colour=NEAR_WHITE, ring=TEAL):
    r = size * 0.44
    c = size / 2
    s.add(drop_shadow(s, lambda col: circle(c, c, r, col), 1.5, 2.5, 2, 0.6))
    s.add(circle(c, c, r, s.linear([(0, lighter(colour, 0.14)), (1, darker(colour, 0.4))]), 'stroke="%s" stroke-width="%s"' % (ring, f(size * 0.025))))
    s.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (f(c), f(c - r * 0.5), f(r * 0.7), f(r * 0.38),
                                                                   s.radial([(0, "#ffffff", 0.22), (1, "#ffffff", 0)])))
    g = size * 0.5
    s.add(G.place(glyph, c - g / 2, c - g / 2, g, glyph_colour))


@picture("buttonfavouriteon2x", 80, 80)
def _(s):
    s.add(path(G.star_path(40, 41, 34, 15), AMBER, 'opacity="0.5" filter="%s"' % s.blur(3)))
    s.add(path(G.star_path(40, 41, 32, 14), s.linear([(0, "#ffe08a"), (1, "#d9860f")]), 'stroke="#6b3a06" stroke-width="1.5" stroke-linejoin="round"'))
    s.add(path(G.star_path(40, 38, 18, 8), "#ffffff", 'opacity="0.3"'))


@picture("buttonfavouriteoff2x", 80, 80)
def _(s):
    s.add(path(G.star_path(40, 42, 31, 13.5), "none", 'stroke="#000" stroke-opacity="0.4" stroke-width="5" stroke-linejoin="round"'))
    s.add(path(G.star_path(40, 41, 31, 13.5), "none", 'stroke="%s" stroke-width="4" stroke-linejoin="round"' % GREY))


picture("editsonocraftenabled2x", 80, 80)(lambda s: round_icon(s, 80, G.pencil(), DARK))


@picture("videoicon", 80, 80)
def _(s):
    s.add(plate(s, 8, 16, 64, 48, 10, "#7a1c1c", "#3a0c0c"))
    s.add(path("M34 29L53 40L34 51Z", "#ffffff"))


picture("editsonocraftdetailviewenabled", 160, 160)(lambda s: round_icon(s, 160, G.pencil(), DARK))
# A bare pencil: the detail page tints its outline with the button's state colour.
picture("editsonocraftdetailviewdisabled", 160, 160)(lambda s: s.add(G.place(G.pencil(), 24, 24, 112, GREY_BLUE)))
picture("save", 160, 160)(lambda s: round_icon(s, 160, G.save(), "#1d5a73"))
picture("cancel", 160, 160)(lambda s: round_icon(s, 160, G.cross(9), "#5a1c1c", ring="#9b3030"))


@picture("saveiconbutton", 93, 90)
def _(s):
    s.add(plate(s, 6, 5, 81, 78, 12, DARK, TEAL))
    s.add(G.place(G.save(), 22, 19, 50, NEAR_WHITE))


@picture("importscxml", 155, 132)
def _(s):
    s.add(drop_shadow(s, lambda c: rrect(30, 12, 80, 104, 6, c), 2, 4, 3))
    s.add(rrect(30, 12, 80, 104, 6, s.linear([(0, "#e9eef0"), (1, "#aeb8bd")]), 'stroke="#000" stroke-opacity="0.4"'))
    for i in range(5):
        s.add(rrect(42, 30 + i * 11, 56 - (i % 3) * 10, 4, 2, GREY_BLUE, 'opacity="0.7"'))
    s.add(rrect(52, 84, 72, 30, 7, s.linear([(0, lighter(TEAL, 0.2)), (1, darker(TEAL, 0.3))]), 'stroke="%s" stroke-width="1.5"' % darker(TEAL, 0.5)))
    s.add(s.text(88, 105, "XML", 17, "#ffffff", spacing=1))
    s.add(arrow_badge(s, 118, 34, 20))


@picture("settings", 132, 104)
def _(s):
    s.add(G.place(G.gear(), 30, 16, 76, "#000000", 0.4))
    s.add(G.place(G.gear(), 28, 13, 76, LIGHT))


# Beside the settings gear, in its look: the way to the cloud account.
@picture("profile", 132, 104)
def _(s):
    s.add(G.place(G.user(), 30, 16, 76, "#000000", 0.4))
    s.add(G.place(G.user(), 28, 13, 76, LIGHT))


@picture("cameraprofileimage", 156, 136)
def _(s):
    s.add(circle(78, 68, 62, s.linear([(0, "#1d3d4b"), (1, DARKEST)]), 'stroke="%s" stroke-width="2"' % TEAL))
    s.add(G.place(G.camera(), 36, 26, 84, "#000000", 0.4))
    s.add(G.place(G.camera(), 34, 23, 84, NEAR_WHITE))


@picture("red_exclamation_mark_dot", 33, 36)
def _(s):
    s.add(circle(16.5, 18, 15, s.linear([(0, "#e84a3e"), (1, "#8a140e")]), 'stroke="#4a0806" stroke-width="1"'))
    s.add(G.place(G.exclamation(), 4.5, 6, 24, "#ffffff"))


@picture("tabs", 654, 80)
def _(s):
    # The strip behind the library's three tabs; the captions are drawn over it.
    s.add(rrect(0, 8, 654, 72, 0, s.linear([(0, DARK), (1, DARKEST)])))
    for i in range(3):
        x = 10 + i * 214
        front = i == 0
        d = "M%s 78V22Q%s 10 %s 10H%sQ%s 10 %s 22V78" % (f(x), f(x), f(x + 12), f(x + 190), f(x + 202), f(x + 202))
        s.add(path(d, s.linear([(0, lighter(DARK, 0.15) if front else "#12293a"), (1, DARK if front else DARKEST)]),
                   'stroke="%s" stroke-width="1.5"' % (TEAL if front else DARK)))
        s.add(path("M%s 22Q%s 13 %s 13H%sQ%s 13 %s 22" % (f(x + 3), f(x + 3), f(x + 14), f(x + 188), f(x + 199), f(x + 199)),
                   extra='stroke="#ffffff" stroke-opacity="%s" stroke-width="1"' % ("0.18" if front else "0.06")))
        if front:
            s.add(rrect(x + 24, 70, 154, 4, 2, ACCENT))


# -------------------------------------------------- guides and app icon ---

@picture("boardsguidedesktop", 618, 704)
def _(s):
    s.add(rrect(0, 0, 618, 704, 18, s.linear([(0, "#12303c"), (1, DARKEST)]), 'stroke="%s" stroke-width="2"' % TEAL))
    s.add(s.text(309, 58, "BUILD YOUR BOARD", 30, NEAR_WHITE, spacing=3))
    s.add(rrect(160, 74, 298, 3, 1.5, ACCENT))
    steps = [("1", "Connect the board", 120), ("2", "Pick a slot", 330), ("3", "Send a SonoCraft", 540)]
    board(s, 60, 120, 498, 150, BOARD)
    s.add(arrow_badge(s, 309, 320, 30, "up"))
    # A laptop sending to the board.
    s.add(drop_shadow(s, lambda c: rrect(180, 380, 258, 160, 10, c), 4, 8, 6))
    s.add(rrect(180, 380, 258, 160, 10, s.linear([(0, "#3b454b"), (1, "#15191b")]), 'stroke="#000" stroke-width="2"'))
    s.add(rrect(192, 392, 234, 136, 4, s.linear([(0, "#14394a"), (1, "#071a22")])))
    for i in range(5):
        s.add(rrect(204, 404 + i * 24, 210, 18, 4, DARK if i != 2 else TEAL, 'stroke="%s" stroke-opacity="0.6"' % TEAL))
        s.add(rrect(214, 410 + i * 24, 90 - (i % 2) * 30, 6, 3, NEAR_WHITE if i == 2 else GREY, 'opacity="0.8"'))
    s.add(path("M150 540H468L490 566H128Z", s.linear([(0, "#59646a"), (1, "#1e2427")]), 'stroke="#000" stroke-width="1.5"'))
    for n, text, y in steps:
        yy = 596 + (int(n) - 1) * 34
        s.add(circle(110, yy - 7, 13, TEAL, 'stroke="%s" stroke-width="1.5"' % ACCENT))
        s.add(s.text(110, yy - 1, n, 15, "#ffffff"))
        s.add(s.text(136, yy - 1, text, 18, LIGHT, weight="normal", anchor="start"))


@picture("userguidedesktop", 456, 582)
def _(s):
    s.add(rrect(0, 0, 456, 582, 18, s.linear([(0, "#12303c"), (1, DARKEST)]), 'stroke="%s" stroke-width="2"' % TEAL))
    s.add(s.text(228, 52, "SAVE YOUR SOUND", 26, NEAR_WHITE, spacing=3))
    s.add(rrect(110, 66, 236, 3, 1.5, ACCENT))
    s.add(pedal(s, 150, 100, 156, 200, PEDAL_TEAL, knobs=3, switches=1, leds=1, label="SONOCRAFT"))
    s.add(arrow_badge(s, 228, 346, 26, "down"))
    # A library list with the new preset highlighted.
    s.add(rrect(60, 384, 336, 120, 10, s.linear([(0, DARK), (1, DARKEST)]), 'stroke="%s" stroke-width="1.5"' % TEAL))
    for i in range(3):
        y = 398 + i * 34
        s.add(rrect(72, y, 312, 26, 5, TEAL if i == 0 else "#13303c"))
        s.add(G.place(G.user(), 80, y + 3, 20, NEAR_WHITE if i == 0 else GREY))
        s.add(rrect(110, y + 10, 140 - i * 20, 6, 3, NEAR_WHITE if i == 0 else GREY, 'opacity="0.8"'))
        s.add(G.place(G.favorites(), 352, y + 3, 20, AMBER if i == 0 else GREY_BLUE))
    for n, text, y in (("1", "Shape your tone", 538), ("2", "Store it as a SonoCraft", 566)):
        s.add(circle(92, y - 6, 11, TEAL, 'stroke="%s" stroke-width="1.5"' % ACCENT))
        s.add(s.text(92, y - 1, n, 13, "#ffffff"))
        s.add(s.text(114, y - 1, text, 16, LIGHT, weight="normal", anchor="start"))


@picture("sonocraftdesktopicon1024", 1024, 1024)
def _(s):
    s.add(drop_shadow(s, lambda c: rrect(64, 64, 896, 896, 200, c), 10, 22, 24, 0.6))
    s.add(rrect(64, 64, 896, 896, 200, s.linear([(0, "#245466"), (0.45, DARK), (1, "#060f14")], 0, 0, 1, 1)))
    s.add(rrect(68, 68, 888, 888, 196, "none", 'stroke="#ffffff" stroke-opacity="0.18" stroke-width="6"'))
    s.add(rrect(64, 64, 896, 420, 200, s.linear([(0, "#ffffff", 0.14), (1, "#ffffff", 0)])))
    s.add(value_arc(s, 512, 520, 330, -135, 60, ACCENT, width=34))
    s.add(knob_scale(s, 512, 520, 392, ticks=21, colour=GREY_BLUE, width=6, lit_to=60))
    s.add(knob(s, 512, 520, 250, 60))
    wave = "M300 780" + "".join(" Q%s %s %s 780" % (f(300 + 53 * i + 26), f(780 - (60 - abs(i - 4) * 12) * (1 if i % 2 else -1)), f(300 + 53 * (i + 1))) for i in range(8))
    s.add(path(wave, extra='stroke="%s" stroke-width="26" stroke-linecap="round" opacity="0.5" filter="%s"' % (ACCENT, s.blur(12))))
    s.add(path(wave, extra='stroke="%s" stroke-width="16" stroke-linecap="round"' % lighter(ACCENT, 0.3)))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    os.makedirs(os.path.join(here, "small"), exist_ok=True)
    content = os.path.join(here, "content")
    os.makedirs(content, exist_ok=True)
    for old in os.listdir(content):
        if old.endswith(".svg"):
            os.remove(os.path.join(content, old))
    for stem, w, h, small, painter in PICTURES:
        s = Svg(w, h)
        painter(s)
        folder = os.path.join(here, "small") if small else here
        with open(os.path.join(folder, stem + ".svg"), "w") as out:
            out.write(s.render())
    library = content_pictures(os.path.join(here, "..", "content"))
    for stem, s in library:
        with open(os.path.join(content, stem + ".svg"), "w") as out:
            out.write(s.render())
    print("%d pictures, %d content pictures" % (len(PICTURES), len(library)))


if __name__ == "__main__":
    main()
