"""Pictures of the shipped content library: product fronts and compact stacks,
artist portraits, effect badges, product-type overlays and select types.

Each picture's source is named after the last part of the address the
content files give it (resources/content/*.xml) plus ".svg", so the image
archives the program carries hold exactly the files the content refers to.
The archives hold PNG data under every name, ".jpg" ones included; readers
go by the bytes, not the name.
"""

import math
import os
import re

import glyphs as G
from svgstyle import (ACCENT, AMBER, DARK, DARKEST, GREEN, GREY, GREY_BLUE, LIGHT, NEAR_WHITE, TEAL, Svg, arrow_badge,
                      badge, circle, darker, drop_shadow, f, lighter, mix, path, pedal, plate, polar, rrect)

# Catalogue products by short code: content product ids, label, enclosure
# colour, kind (mini, standard, wide, multi), knobs, footswitches.
PRODUCTS = [
    ("5517", [47971], "5517P", "#4a1c22", "standard", 4, 2),
    ("Bass", [34450, 42755], "BASS", "#2a2f33", "standard", 4, 1),
    ("C2V4", [43265], "COBALT HALL 2", "#17454f", "multi", 6, 4),
    ("CB2M", [47191], "COBALT HALL 2", "#17454f", "mini", 2, 1),
    ("CBH1", [1072], "COBALT HALL", "#1d4f5a", "standard", 3, 1),
    ("CBH2", [40884], "COBALT HALL 2", "#17454f", "standard", 4, 2),
    ("CBHM", [22540], "COBALT HALL", "#1d4f5a", "mini", 2, 1),
    ("CVIB", [32523], "COPPER VIBE", "#5a3320", "standard", 3, 1),
    ("GNOI", [35505], "GARNET", "#5a1f24", "standard", 2, 1),
    ("HALC", [1098], "HALCYON", "#3d2648", "standard", 3, 1),
    ("HLMI", [26104], "HALCYON", "#3d2648", "mini", 2, 1),
    ("JNMI", [26108], "JUNIPER", "#4d3b22", "mini", 2, 1),
    ("JUNF", [1099], "JUNIPER", "#4d3b22", "standard", 3, 1),
    ("KIMI", [39518], "KISMET", "#3f4620", "mini", 2, 1),
    ("KISM", [37076], "KISMET", "#3f4620", "standard", 3, 1),
    ("LATT", [35503], "LATTICECOMP", "#2c3338", "standard", 4, 1),
    ("M2V4", [43267], "MARLIN 2", "#1c2f52", "multi", 6, 4),
    ("ML2D", [41403], "MARLIN 2", "#1c2f52", "standard", 4, 2),
    ("ML2M", [47189], "MARLIN 2", "#1c2f52", "mini", 2, 1),
    ("ML3D", [28649], "MARLIN TRIPLE", "#1a2a4a", "wide", 6, 3),
    ("MLDE", [1071], "MARLIN", "#22365c", "standard", 3, 1),
    ("MLMI", [24589], "MARLIN", "#22365c", "mini", 2, 1),
    ("MLV4", [3762], "MARLIN", "#22365c", "multi", 6, 4),
    ("MOMI", [39520], "MONOLITH", "#2f3d45", "mini", 2, 1),
    ("MONC", [35507], "MONOLITH", "#2f3d45", "standard", 3, 1),
    ("PRSC", [44426], "PARSEC", "#2a2552", "standard", 4, 1),
    ("PaV1", [47991], "PALISADE", "#262b2f", "multi", 5, 3),
    ("PaV3", [47966], "PALISADE", "#262b2f", "multi", 5, 3),
    ("PaV5", [45368], "PALISADE", "#262b2f", "multi", 6, 5),
    ("PerM", [47989], "PERENNIAL", "#34404a", "mini", 2, 1),
    ("Pere", [47973], "PERENNIAL", "#34404a", "standard", 4, 2),
    ("QPHA", [32493], "QUASAR", "#43235a", "standard", 3, 1),
    ("SAFF", [1384], "THE SAFFRON", "#5a3a14", "standard", 4, 1),
    ("TREL", [41349], "TRELLIS", "#1f4a3c", "standard", 3, 2),
    ("WILO", [1100], "WILLOW", "#23453a", "standard", 3, 1),
    ("WLMI", [26106], "WILLOW", "#23453a", "mini", 2, 1),
    ("ZENI", [41337], "ZENITH", "#1f2f4f", "standard", 4, 1),
]


def product_front(label, colour, kind, knobs, switches):
    if kind == "mini":
        s = Svg(220, 360)
        s.add(pedal(s, 30, 20, 160, 316, colour, knobs=knobs, switches=switches, leds=switches, knob_rows=2, label=label))
    elif kind == "standard":
        s = Svg(320, 400)
        s.add(pedal(s, 30, 20, 260, 356, colour, knobs=knobs, switches=switches, leds=switches, label=label))
    elif kind == "wide":
        s = Svg(560, 340)
        s.add(pedal(s, 30, 20, 500, 296, colour, knobs=knobs, switches=switches, leds=switches, knob_rows=2, label=label))
    else:
        s = Svg(620, 340)
        s.add(pedal(s, 30, 20, 560, 296, colour, knobs=knobs, switches=switches, leds=switches, display=True, label=label))
    return s


def product_card(label, colour, kind, knobs, switches):
    """The compact picture of rows that stand for several SonoCrafts: the pedal
    small, a second one behind it, no text (the row writes the names)."""
    s = Svg(200, 200)
    if kind in ("wide", "multi"):
        w, h, knob_rows = 150, 96, 1
    else:
        w, h, knob_rows = (92, 150, 2) if kind == "mini" else (120, 150, 1)
    x, y = (200 - w) / 2 + 10, (200 - h) / 2 + 10
    s.add(pedal(s, x - 22, y - 20, w, h, darker(colour, 0.45), knobs=min(knobs, 5), switches=switches, leds=0,
                knob_rows=knob_rows, jacks=False))
    s.add(pedal(s, x, y, w, h, colour, knobs=min(knobs, 5), switches=switches, leds=switches, knob_rows=knob_rows,
                display=kind == "multi", jacks=False))
    return s


# Portrait colours: stage light hues, one per artist in turn.
STAGE_LIGHTS = ["#c0392b", "#2e86c1", "#8e44ad", "#d68910", "#17a589", "#cb4335", "#5d6dde", "#b7950b", "#1abc9c",
                "#a04000", "#7d3c98", "#2874a6"]


def artist_portrait(index, name):
    """A stage portrait: a musician's silhouette with a guitar against a coloured light."""
    light = STAGE_LIGHTS[index % len(STAGE_LIGHTS)]
    s = Svg(320, 320)
    s.add(rrect(0, 0, 320, 320, 0, s.radial([(0, lighter(light, 0.15)), (0.45, darker(light, 0.35)), (1, "#05090b")],
                                           0.5 + 0.12 * math.sin(index), 0.35, 0.75)))
    # Beams from above.
    for i, dx in enumerate((-70, 0, 70)):
        s.add(path("M%s 0L%s 320L%s 320Z" % (f(160 + dx), f(160 + dx * 2.2 - 60), f(160 + dx * 2.2 + 60)),
                   "#ffffff", 'opacity="%s" filter="%s"' % (f(0.05 + 0.03 * (i == 1)), s.blur(10))))
    tilt = (index % 3 - 1) * 8
    body = "M70 320C74 250 104 214 160 210C216 214 246 250 250 320Z"
    head = "M160 206C132 206 118 180 120 150C122 118 140 100 162 100C186 100 202 120 200 152C198 182 186 206 160 206Z"
    # Hair and hats, so the portraits are not all one person.
    styles = [
        "",
        "M118 150C112 110 136 88 162 90C192 90 210 114 204 160C214 196 206 226 196 238C194 206 196 176 190 150"
        "C170 136 142 136 128 152C124 186 126 210 122 236C110 222 108 186 118 150Z",
        "M112 124C118 96 140 86 162 86C186 86 206 98 210 124L236 132C236 140 226 142 210 140C190 134 134 134 114 140"
        "C100 142 96 132 112 124Z",
        "M140 92C140 74 184 74 184 92C184 104 140 104 140 92Z",
    ]
    hair = styles[index % len(styles)]
    bass = index % 2 == 1
    neck = 150 if bass else 118
    guitar = ('<g transform="rotate(%s 160 260)">' % f(-28 + tilt)
              + path("M96 262C96 240 118 236 132 244C146 232 176 236 176 258C176 284 150 300 128 296C108 292 96 282 96 262Z",
                     "#0b0f12")
              + rrect(172, 248, neck, 10, 3, "#0b0f12") + rrect(166 + neck, 244, 26, 18, 4, "#0b0f12") + '</g>')
    figure = path(body, "#070a0c") + path(head, "#070a0c") + (path(hair, "#070a0c") if hair else "") + guitar
    s.add('<g filter="%s" opacity="0.9">%s</g>' % (s.blur(1.2), figure))
    # Rim light from the stage light on the left edges; the guitar catches it too.
    rim = lighter(light, 0.5)
    s.add(path("M120 150C122 118 140 100 162 100", extra='stroke="%s" stroke-width="3" opacity="0.6" filter="%s"'
               % (rim, s.blur(1.5))))
    s.add(path("M70 320C74 250 104 214 160 210", extra='stroke="%s" stroke-width="3" opacity="0.45" filter="%s"'
               % (rim, s.blur(1.5))))
    s.add('<g transform="rotate(%s 160 260)" fill="none" stroke="%s" stroke-width="2" opacity="0.55" filter="%s">%s%s</g>'
          % (f(-28 + tilt), lighter(light, 0.45), s.blur(0.8),
             path("M96 262C96 240 118 236 132 244C146 232 176 236 176 258"),
             path("M176 248H%sM%s 244H%s" % (f(172 + neck), f(166 + neck), f(192 + neck)))))
    s.add(rrect(0, 250, 320, 70, 0, s.linear([(0, "#000000", 0), (1, "#000000", 0.55)])))
    return s


def _wave(kind):
    """A line glyph for an effect family, on the 100 grid."""
    if kind == "delay":
        bars = "".join('<rect x="%s" y="%s" width="9" height="%s" rx="4" fill="currentColor" opacity="%s"/>'
                       % (f(14 + i * 16), f(50 - h / 2), f(h), f(1 - i * 0.16)) for i, h in enumerate((64, 48, 36, 26, 18)))
        return bars
    if kind == "reverb":
        return "".join('<path d="%s" fill="none" stroke="currentColor" stroke-width="6" stroke-linecap="round" opacity="%s"/>'
                       % ("M%s 78A%s %s 0 0 1 %s 78" % (f(50 - r), f(r), f(r), f(50 + r)), f(1 - i * 0.22))
                       for i, r in enumerate((14, 26, 38)))
    if kind == "dynamics":
        return ('<path d="M8 50H24L32 22L40 78L48 34L56 66L64 44L72 56L80 50H92" fill="none" stroke="currentColor" '
                'stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
                '<path d="M8 18H92M8 82H92" stroke="currentColor" stroke-width="4" stroke-dasharray="6 6" opacity="0.6"/>')
    if kind == "pitch":
        return ('<path d="M30 80V24M14 40L30 24L46 40" fill="none" stroke="currentColor" stroke-width="7" '
                'stroke-linecap="round" stroke-linejoin="round"/>'
                '<path d="M70 20V76M54 60L70 76L86 60" fill="none" stroke="currentColor" stroke-width="7" '
                'stroke-linecap="round" stroke-linejoin="round"/>')
    if kind == "loop":
        return ('<path d="M26 64A24 24 0 0 1 50 26H66M74 36A24 24 0 0 1 50 74H34" fill="none" stroke="currentColor" '
                'stroke-width="7" stroke-linecap="round"/><path d="M60 16L70 26L60 36M40 64L30 74L40 84" fill="none" '
                'stroke="currentColor" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')
    if kind == "tuner":
        return ('<path d="M14 70A38 38 0 0 1 86 70" fill="none" stroke="currentColor" stroke-width="6" stroke-linecap="round"/>'
                '<path d="M50 76L62 34" stroke="currentColor" stroke-width="6" stroke-linecap="round"/>'
                '<circle cx="50" cy="76" r="6" fill="currentColor"/>')
    if kind == "sustain":
        return ('<path d="M50 50C40 34 18 34 18 50C18 66 40 66 50 50C60 34 82 34 82 50C82 66 60 66 50 50Z" fill="none" '
                'stroke="currentColor" stroke-width="7"/>')
    # modulation: a sine with a second, fainter one
    d1 = "M8 50" + "".join(" Q%s %s %s 50" % (f(8 + 21 * i + 10.5), f(50 + (28 if i % 2 else -28)), f(8 + 21 * (i + 1))) for i in range(4))
    d2 = "M8 50" + "".join(" Q%s %s %s 50" % (f(8 + 14 * i + 7), f(50 + (16 if i % 2 else -16)), f(8 + 14 * (i + 1))) for i in range(6))
    return ('<path d="%s" fill="none" stroke="currentColor" stroke-width="7" stroke-linecap="round"/>'
            '<path d="%s" fill="none" stroke="currentColor" stroke-width="4" stroke-linecap="round" opacity="0.45"/>' % (d1, d2))


FAMILIES = [("delay", ("delay", "echo")), ("reverb", ("reverb",)), ("dynamics", ("compressor", "gate")),
            ("pitch", ("octaver", "pitch", "harmony")), ("loop", ("loop",)), ("tuner", ("tuner",)),
            ("sustain", ("sustain",))]
FAMILY_COLOURS = {"delay": "#2e6fb0", "reverb": "#1f8a8a", "dynamics": "#7a8791", "pitch": "#7b4bb3",
                  "loop": "#b36b2e", "tuner": "#3b9b5a", "sustain": "#5b6bbf", "modulation": "#a4478f"}


def effect_family(name):
    lower = name.lower()
    for family, words in FAMILIES:
        if any(word in lower for word in words):
            return family
    return "modulation"


def effect_picture(name, kind):
    family = effect_family(name)
    colour = FAMILY_COLOURS[family]
    glyph = _wave(family)
    if kind == "circle":
        s = Svg(200, 200)
        s.add(badge(s, 100, 98, 88, colour))
        s.add(G.place(glyph, 52, 52, 96, "#000000", 0.3))
        s.add(G.place(glyph, 50, 48, 96, NEAR_WHITE))
    elif kind == "icon":
        s = Svg(96, 96)
        s.add(G.place(glyph, 10, 12, 76, "#000000", 0.35))
        s.add(G.place(glyph, 8, 10, 76, lighter(colour, 0.45)))
    elif kind == "beambutton":
        s = Svg(160, 160)
        s.add(plate(s, 10, 10, 140, 140, 70, darker(colour, 0.45), colour))
        s.add(G.place(glyph, 40, 40, 80, NEAR_WHITE))
    elif kind == "effecticonupdate":
        s = Svg(120, 120)
        s.add(plate(s, 8, 8, 104, 104, 22, DARK, colour))
        s.add(G.place(glyph, 24, 24, 72, lighter(colour, 0.5)))
    else:  # pancake effect icon
        s = Svg(160, 80)
        s.add(plate(s, 4, 6, 152, 66, 33, darker(colour, 0.5), colour))
        s.add(G.place(glyph, 52, 12, 56, NEAR_WHITE))
    return s


def overlay(kind, number):
    """Product-type overlays drawn over the send and beam buttons."""
    s = Svg(160, 160)
    colour = ACCENT if number == 1 else AMBER
    s.add(circle(80, 80, 70, "none", 'stroke="%s" stroke-width="6" opacity="0.85"' % colour))
    s.add(circle(80, 80, 70, "none", 'stroke="%s" stroke-width="12" opacity="0.3" filter="%s"' % (colour, s.blur(5))))
    if kind == "beam":
        for i, r in enumerate((18, 32, 46)):
            s.add(path("M%s %sA%s %s 0 0 1 %s %s" % (f(80 - r * 0.7), f(100 - r * 0.7), f(r), f(r), f(80 + r * 0.7), f(100 - r * 0.7)),
                       extra='stroke="%s" stroke-width="7" stroke-linecap="round" opacity="%s"' % (NEAR_WHITE, f(1 - i * 0.25))))
        s.add(circle(80, 104, 7, NEAR_WHITE))
    else:
        s.add(arrow_badge(s, 80, 80, 34, "up" if number == 1 else "right", colour))
    return s


def select_type(number):
    s = Svg(120, 120)
    s.add(plate(s, 6, 6, 108, 108, 18, DARK, TEAL))
    if number == 1:
        s.add(G.place(G.pedal(), 26, 24, 68, NEAR_WHITE))
    else:
        s.add(G.place(G.slot_grid(), 20, 20, 80, NEAR_WHITE))
    return s


def _records(xml, tag):
    return re.findall(r"<a:%s>(.*?)</a:%s>" % (tag, tag), xml, re.S)


def _field(record, tag):
    found = re.search(r"<a:%s>([^<]*)</a:%s>" % (tag, tag), record)
    return found.group(1).strip() if found else ""


def _stem(url):
    """The file name the content gives the picture (the address after its last "/")."""
    return url.rsplit("/", 1)[-1]


def content_pictures(content_folder):
    """(file name, Svg) for every picture the content files refer to."""
    def read(name):
        with open(os.path.join(content_folder, name)) as source:
            return source.read()

    by_id = {cms: product for product in PRODUCTS for cms in product[1]}
    pictures = []
    for record in _records(read("products.xml"), "CmsProductFull"):
        product = by_id.get(int(_field(record, "Id")))
        if product is None:
            continue
        _, _, label, colour, kind, knobs, switches = product
        pictures.append((_stem(_field(record, "ImageProductListUpdate")), product_front(label, colour, kind, knobs, switches)))
        pictures.append((_stem(_field(record, "ImageProductPancakeListUpdate")),
                         product_card(label, colour, kind, knobs, switches)))
    for index, record in enumerate(_records(read("artists.xml"), "CmsArtistFull")):
        url = _field(record, "ImageMain")
        if url:
            pictures.append((_stem(url), artist_portrait(index, _field(record, "Name"))))
    kinds = [("ImageCircle", "circle"), ("ImageIcon", "icon"), ("ImageBeamButton", "beambutton"),
             ("ImageEffectIconUpdate", "effecticonupdate"), ("ImagePancakeEffectIconUpdate", "pancake")]
    for record in _records(read("effects.xml"), "CmsEffectFull"):
        for tag, kind in kinds:
            url = _field(record, tag)
            if url:
                pictures.append((_stem(url), effect_picture(_field(record, "Name"), kind)))
    for number, record in enumerate(_records(read("producttypes.xml"), "CmsProductTypeFull"), start=1):
        for tag, kind in (("ImageBeamButtonOverlay", "beam"), ("ImageSendButtonOverlay", "send")):
            url = _field(record, tag)
            if url:
                pictures.append((_stem(url), overlay(kind, number)))
    for number, record in enumerate(_records(read("selecttypes.xml"), "CmsSonocraftSelectType"), start=1):
        url = _field(record, "Image")
        if url:
            pictures.append((_stem(url), select_type(number)))
    return pictures
