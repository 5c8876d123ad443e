#!/usr/bin/python3
"""Draws every picture resource of Kavlen-qx into resources/.

The table tools/artwork/atlas_cuts.tsv lists every piece that the program cuts from a picture; this script
paints each piece (one painting per piece id, covering all of its cuts) and writes the PNG files.
Same input, same output: nothing random is left unseeded and PNG files carry no time stamp.

    /usr/bin/python3 tools/artwork/generate.py [--out DIR]

Needs Debian's python3-pil and the fonts fonts-liberation and fonts-wqy-microhei.
"""
import argparse
import functools
import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

import texts

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TABLE = os.path.join(HERE, "atlas_cuts.tsv")

# The program's resource table (edge length of the square images), plus the window icon.
SIZES = {
    "Sheet.png": 2048, "Sheet2.png": 2048, "Sheet3.png": 2048,
    "Core16.png": 16, "Core32.png": 32, "Core64.png": 64, "Core128.png": 128, "Core256.png": 256,
    "Core512.png": 512, "DirectionOff.png": 32, "DirectionOn.png": 32, "Orbit2x.png": 1024, "Orbit.png": 512,
    "1.png": 1024, "2.png": 1024, "3.png": 1024, "4.png": 1024, "icon.png": 48,
}

FONT_DIR = "/usr/share/fonts/truetype"
FONT_FILES = {
    "sans": os.path.join(FONT_DIR, "liberation/LiberationSans-Regular.ttf"),
    "bold": os.path.join(FONT_DIR, "liberation/LiberationSans-Bold.ttf"),
    "cjk": os.path.join(FONT_DIR, "wqy/wqy-microhei.ttc"),
}

# ---------------------------------------------------------------------------------------------------------------
# Palette: one set of colours for every piece.
SPACE_0 = (5, 9, 22)
SPACE_1 = (13, 23, 50)
PANEL_TOP = (22, 38, 70)
PANEL_BOTTOM = (11, 19, 40)
BORDER = (72, 112, 172)
BORDER_HI = (128, 178, 240)
ACCENT = (47, 143, 224)
ACCENT_HI = (112, 188, 255)
ACCENT_TOP = (74, 160, 238)
ACCENT_BOTTOM = (26, 88, 168)
# The gloss of the blue buttons and selected tabs: light only at the very top, deep where the program writes
# its white captions, so that they keep a contrast of at least 4.5:1.
ACCENT_GLOSS = [(0.0, ACCENT_TOP), (0.28, (38, 108, 196)), (1.0, (16, 60, 132))]
SLATE_TOP = (54, 74, 110)
SLATE_BOTTOM = (32, 47, 78)
LIGHT_TOP = (248, 250, 253)
LIGHT_BOTTOM = (218, 226, 238)
TEXT = (226, 234, 246)
HEADING = (128, 196, 255)
RED = (232, 62, 56)
YELLOW = (250, 212, 48)
GREEN = (64, 176, 80)
DANGER_TOP = (214, 76, 72)
DANGER_BOTTOM = (150, 36, 36)


def rgba(c, a=255):
    return c if len(c) == 4 else (c[0], c[1], c[2], a)


def mix(a, b, t):
    a, b = rgba(a), rgba(b)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


# ---------------------------------------------------------------------------------------------------------------
# Drawing helpers. A Pic is drawn supersampled (coordinates in the piece's own pixels, top-left origin) and
# reduced once at the end, which gives anti-aliased edges; words are written afterwards at the final size.

def lut_for(stops):
    """Four 256-entry tables (R, G, B, A) interpolating the (position 0..1, colour) stops."""
    stops = [(p, rgba(c)) for p, c in stops]
    tables = [[], [], [], []]
    for v in range(256):
        t = v / 255.0
        for i in range(len(stops) - 1):
            if t <= stops[i + 1][0] or i == len(stops) - 2:
                p0, c0 = stops[i]
                p1, c1 = stops[i + 1]
                u = 0.0 if p1 == p0 else min(1.0, max(0.0, (t - p0) / (p1 - p0)))
                c = mix(c0, c1, u)
                break
        for k in range(4):
            tables[k].append(c[k])
    return tables


def gradient(size, stops, kind="v"):
    """An RGBA image of the given size: a vertical ("v"), horizontal ("h") or radial ("r") gradient."""
    w, h = max(1, int(size[0])), max(1, int(size[1]))
    if kind == "r":
        base = Image.radial_gradient("L")
    else:
        base = Image.linear_gradient("L")
        if kind == "h":
            base = base.transpose(Image.Transpose.ROTATE_90).transpose(Image.Transpose.FLIP_LEFT_RIGHT)
    base = base.resize((w, h), Image.Resampling.BILINEAR)
    tables = lut_for(stops)
    return Image.merge("RGBA", [base.point(t) for t in tables])


def paint_of(size, fill):
    if isinstance(fill, Image.Image):
        return fill.resize(size, Image.Resampling.BILINEAR) if fill.size != size else fill
    if isinstance(fill, dict):
        return gradient(size, fill["stops"], fill.get("kind", "v"))
    return Image.new("RGBA", size, rgba(fill))


def vgrad(*stops):
    n = len(stops)
    return {"kind": "v", "stops": [(i / (n - 1), c) for i, c in enumerate(stops)]}


def hgrad(*stops):
    n = len(stops)
    return {"kind": "h", "stops": [(i / (n - 1), c) for i, c in enumerate(stops)]}


def rounded(d, box, radius, fill, corners=None):
    """ImageDraw.rounded_rectangle with per-corner choice (top-left, top-right, bottom-right, bottom-left)."""
    x0, y0, x1, y1 = box
    radius = max(0.0, min(radius, (x1 - x0) / 2.0, (y1 - y0) / 2.0))
    if radius <= 0.5:
        d.rectangle(box, fill=fill)
        return
    d.rounded_rectangle(box, radius=radius, fill=fill)
    if corners is not None:
        tl, tr, br, bl = corners
        if not tl:
            d.rectangle([x0, y0, x0 + radius, y0 + radius], fill=fill)
        if not tr:
            d.rectangle([x1 - radius, y0, x1, y0 + radius], fill=fill)
        if not br:
            d.rectangle([x1 - radius, y1 - radius, x1, y1], fill=fill)
        if not bl:
            d.rectangle([x0, y1 - radius, x0 + radius, y1], fill=fill)


class Pic:
    def __init__(self, w, h, ss=4):
        self.w, self.h, self.ss = w, h, ss
        self.im = Image.new("RGBA", (w * ss, h * ss), (0, 0, 0, 0))

    # -- geometry in supersampled pixels
    def _box(self, box):
        s = self.ss
        return [box[0] * s, box[1] * s, box[2] * s, box[3] * s]

    def _pts(self, pts):
        return [(x * self.ss, y * self.ss) for x, y in pts]

    def _composite_masked(self, mask, fill, alpha=1.0):
        """Composites fill (colour, gradient description or image of the whole canvas) through an L mask."""
        bbox = mask.getbbox()
        if not bbox:
            return
        if isinstance(fill, dict):
            layer = gradient(self.im.size, fill["stops"], fill.get("kind", "v"))
        else:
            layer = paint_of(self.im.size, fill)
        a = ImageChops.multiply(layer.getchannel("A"), mask)
        if alpha < 1.0:
            a = a.point(lambda v: int(v * alpha))
        layer = layer.copy()
        layer.putalpha(a)
        self.im.alpha_composite(layer)

    def _fill_box_masked(self, box, mask_draw, fill, alpha=1.0):
        """Fill restricted to box (piece pixels): gradients span the box, not the canvas."""
        s = self.ss
        x0, y0 = int(math.floor(box[0] * s)), int(math.floor(box[1] * s))
        x1, y1 = int(math.ceil(box[2] * s)), int(math.ceil(box[3] * s))
        x0, y0 = max(0, x0), max(0, y0)
        x1, y1 = min(self.im.width, x1), min(self.im.height, y1)
        if x1 <= x0 or y1 <= y0:
            return
        mask = Image.new("L", (x1 - x0, y1 - y0), 0)
        mask_draw(ImageDraw.Draw(mask), -x0, -y0)
        layer = paint_of((x1 - x0, y1 - y0), fill).copy()
        a = ImageChops.multiply(layer.getchannel("A"), mask)
        if alpha < 1.0:
            a = a.point(lambda v: int(v * alpha))
        layer.putalpha(a)
        self.im.alpha_composite(layer, (x0, y0))

    def rrect(self, box, r, fill, corners=None):
        def draw(d, dx, dy):
            b = self._box(box)
            rounded(d, [b[0] + dx, b[1] + dy, b[2] + dx - 1, b[3] + dy - 1], r * self.ss, 255, corners)
        self._fill_box_masked(box, draw, fill)

    def rrect_outline(self, box, r, color, width=1.0, corners=None):
        inner = (box[0] + width, box[1] + width, box[2] - width, box[3] - width)

        def draw(d, dx, dy):
            b = self._box(box)
            rounded(d, [b[0] + dx, b[1] + dy, b[2] + dx - 1, b[3] + dy - 1], r * self.ss, 255, corners)
            i = self._box(inner)
            if i[2] > i[0] and i[3] > i[1]:
                rounded(d, [i[0] + dx, i[1] + dy, i[2] + dx - 1, i[3] + dy - 1], max(0, (r - width)) * self.ss, 0, corners)
        self._fill_box_masked(box, draw, color)

    def ellipse(self, box, fill):
        def draw(d, dx, dy):
            b = self._box(box)
            d.ellipse([b[0] + dx, b[1] + dy, b[2] + dx - 1, b[3] + dy - 1], fill=255)
        self._fill_box_masked(box, draw, fill)

    def ring(self, box, width, color):
        inner = (box[0] + width, box[1] + width, box[2] - width, box[3] - width)

        def draw(d, dx, dy):
            b = self._box(box)
            d.ellipse([b[0] + dx, b[1] + dy, b[2] + dx - 1, b[3] + dy - 1], fill=255)
            i = self._box(inner)
            if i[2] > i[0]:
                d.ellipse([i[0] + dx, i[1] + dy, i[2] + dx - 1, i[3] + dy - 1], fill=0)
        self._fill_box_masked(box, draw, color)

    def polygon(self, pts, fill):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        box = (min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1)

        def draw(d, dx, dy):
            d.polygon([(x + dx, y + dy) for x, y in self._pts(pts)], fill=255)
        self._fill_box_masked(box, draw, fill)

    def line(self, pts, color, width=1.0, joint="curve"):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        box = (min(xs) - width - 1, min(ys) - width - 1, max(xs) + width + 1, max(ys) + width + 1)

        def draw(d, dx, dy):
            d.line([(x + dx, y + dy) for x, y in self._pts(pts)], fill=255, width=max(1, int(round(width * self.ss))),
                   joint=joint)
            r = width * self.ss / 2.0
            for x, y in (self._pts(pts)[0], self._pts(pts)[-1]):
                d.ellipse([x + dx - r, y + dy - r, x + dx + r, y + dy + r], fill=255)
        self._fill_box_masked(box, draw, color)

    def arc_points(self, cx, cy, rx, ry, a0, a1, n=96, tilt=0.0):
        """Points of an elliptic arc; angles in degrees, counted anticlockwise as seen (y grows downward)."""
        pts = []
        ct, st = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))
        for i in range(n + 1):
            a = math.radians(a0 + (a1 - a0) * i / n)
            x, y = rx * math.cos(a), -ry * math.sin(a)
            pts.append((cx + x * ct - y * st, cy + x * st + y * ct))
        return pts

    def glow(self, draw_fn, color, radius):
        """A soft halo: draw_fn(Pic) draws white shapes on a scratch picture, which is blurred and tinted."""
        scratch = Pic(self.w, self.h, self.ss)
        draw_fn(scratch)
        alpha = scratch.im.getchannel("A")
        bbox = alpha.getbbox()
        if not bbox:
            return
        m = int(radius * self.ss * 3) + 2
        x0, y0 = max(0, bbox[0] - m), max(0, bbox[1] - m)
        x1, y1 = min(alpha.width, bbox[2] + m), min(alpha.height, bbox[3] + m)
        mask = alpha.crop((x0, y0, x1, y1)).filter(ImageFilter.GaussianBlur(radius * self.ss))
        layer = paint_of(mask.size, color).copy()
        layer.putalpha(ImageChops.multiply(layer.getchannel("A"), mask))
        self.im.alpha_composite(layer, (x0, y0))

    def clip(self, box, r=0):
        """Keeps only what lies inside the rounded box."""
        mask = Image.new("L", self.im.size, 0)
        b = self._box(box)
        rounded(ImageDraw.Draw(mask), [b[0], b[1], b[2] - 1, b[3] - 1], r * self.ss, 255)
        self.im.putalpha(ImageChops.multiply(self.im.getchannel("A"), mask))

    def result(self):
        if self.ss == 1:
            return self.im
        # Reduce with premultiplied alpha, so transparent pixels bleed no colour into the edges.
        small = self.im.convert("RGBa").resize((self.w, self.h), Image.Resampling.LANCZOS)
        return small.convert("RGBA")


# ---------------------------------------------------------------------------------------------------------------
# Words.

_font_cache = {}


def is_cjk(s):
    return any(ord(ch) >= 0x2E80 for ch in s)


def font(kind, size):
    key = (kind, size)
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(FONT_FILES[kind], size, index=0,
                                              layout_engine=ImageFont.Layout.BASIC)
    return _font_cache[key]


def font_for(s, size, bold=False):
    if is_cjk(s):
        return font("cjk", size)
    return font("bold" if bold else "sans", size)


def text_width(s, f):
    return f.getlength(s)


def write(img, xy, s, size, fill, bold=False, anchor="la", shadow=None, glow=None):
    """Writes s on img (final pixels). anchor as in PIL: l/m/r + a/m/s (top, middle, baseline)."""
    f = font_for(s, size, bold)
    if glow is not None:
        color, radius = glow
        layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
        ImageDraw.Draw(layer).text(xy, s, font=f, fill=rgba(color), anchor=anchor)
        layer = layer.filter(ImageFilter.GaussianBlur(radius))
        img.alpha_composite(layer)
        img.alpha_composite(layer)
    if shadow is not None:
        layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
        ImageDraw.Draw(layer).text((xy[0] + 1, xy[1] + 1), s, font=f, fill=rgba(shadow), anchor=anchor)
        img.alpha_composite(layer.filter(ImageFilter.GaussianBlur(0.8)))
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(layer).text(xy, s, font=f, fill=rgba(fill), anchor=anchor)
    img.alpha_composite(layer)
    return text_width(s, f)


NO_LINE_START = set("，。、；：？！）」』》〉,.;:?!)%”’")
NO_LINE_END = set("（「『《〈(“‘")


@functools.lru_cache(maxsize=None)  # the terms' layout tries many spacings over the same paragraphs
def wrap(s, size, width, bold=False):
    """Breaks s into lines no wider than width pixels: at blanks for Latin text, between characters for CJK."""
    f = font_for(s, size, bold)
    lines = []
    for para in s.split("\n"):
        if is_cjk(para):
            tokens = []
            word = ""
            for ch in para:
                if ord(ch) < 0x2E80 and ch != " ":
                    word += ch
                    continue
                if word:
                    tokens.append(word)
                    word = ""
                tokens.append(ch)
            if word:
                tokens.append(word)
            line = ""
            for tok in tokens:
                trial = line + tok
                if line and text_width(trial.rstrip(), f) > width and tok not in NO_LINE_START:
                    carry = ""
                    while line and line[-1] in NO_LINE_END:
                        carry, line = line[-1] + carry, line[:-1]
                    lines.append(line.rstrip())
                    line = carry + tok.lstrip()
                else:
                    line = trial
            lines.append(line.rstrip())
        else:
            line = ""
            for word in para.split(" "):
                trial = (line + " " + word) if line else word
                if line and text_width(trial, f) > width:
                    lines.append(line)
                    line = word
                else:
                    line = trial
            lines.append(line)
    return lines


def fit_size(s, size, width, bold=False, minimum=9):
    """The largest size not above size at which s fits in width pixels."""
    while size > minimum and text_width(s, font_for(s, size, bold)) > width:
        size -= 1
    return size


# ---------------------------------------------------------------------------------------------------------------
# Shared motifs.

def panel(p, box, r=10, top=PANEL_TOP, bottom=PANEL_BOTTOM, alpha=238, border=BORDER, border_w=1.5):
    """The dark panel of the whole program: gradient body, light top edge, blue border."""
    p.rrect(box, r, vgrad(rgba(top, alpha), rgba(bottom, alpha)))
    x0, y0, x1, y1 = box
    p.rrect((x0 + border_w, y0 + border_w, x1 - border_w, y0 + min(24, (y1 - y0) * 0.35)), max(0, r - border_w),
            vgrad((255, 255, 255, 26), (255, 255, 255, 0)))
    p.rrect_outline(box, r, rgba(border, 255), border_w)


def button(p, box, r=7, stops=ACCENT_GLOSS, edge=(150, 205, 255)):
    """The raised blue button; captions are written over it by the program, so the shine stays above them."""
    x0, y0, x1, y1 = box
    p.rrect(box, r, {"kind": "v", "stops": stops})
    p.rrect((x0 + 1, y0 + 1, x1 - 1, y0 + (y1 - y0) * 0.3), max(0, r - 1), vgrad((255, 255, 255, 70), (255, 255, 255, 0)))
    p.rrect_outline(box, r, rgba(edge, 230), 1.2)


def sphere(p, cx, cy, rad, light, dark, highlight=True):
    box = (cx - rad, cy - rad, cx + rad, cy + rad)
    p.ellipse(box, {"kind": "r", "stops": [(0.0, rgba(light)), (0.75, rgba(mix(light, dark, 0.55))), (1.0, rgba(dark))]})
    if highlight:
        hr = rad * 0.45
        hx, hy = cx - rad * 0.32, cy - rad * 0.36
        p.ellipse((hx - hr, hy - hr, hx + hr, hy + hr),
                  {"kind": "r", "stops": [(0.0, (255, 255, 255, 150)), (1.0, (255, 255, 255, 0))]})


def emblem(p, cx, cy, size):
    """The Kavlen-qx mark: a blue planet crossed by an orbit with a gold moon."""
    rad = size * 0.30
    tilt = -18
    back = p.arc_points(cx, cy, size * 0.48, size * 0.17, 0, 180, tilt=tilt)
    front = p.arc_points(cx, cy, size * 0.48, size * 0.17, 180, 360, tilt=tilt)
    p.line(back, rgba(ACCENT_HI, 200), max(1.0, size * 0.045))
    sphere(p, cx, cy, rad, (130, 200, 255), (20, 70, 150))
    p.line(front, rgba(ACCENT_HI, 255), max(1.0, size * 0.05))
    mx, my = front[int(len(front) * 0.72)]
    mr = max(1.2, size * 0.075)
    sphere(p, mx, my, mr, (255, 226, 140), (210, 140, 30), highlight=False)


def starfield(p, box, count, seed, max_r=1.4):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    for _ in range(count):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        m = rnd.random()
        r = 0.35 + max_r * m ** 3
        tint = rnd.choice([(255, 255, 255), (200, 220, 255), (255, 240, 220), (180, 210, 255)])
        a = int(90 + 165 * rnd.random())
        p.ellipse((x - r, y - r, x + r, y + r), rgba(tint, a))
        if m > 0.93:
            p.glow(lambda q, x=x, y=y, r=r: q.ellipse((x - r * 3, y - r * 3, x + r * 3, y + r * 3), (255, 255, 255)),
                   rgba(tint, 110), r * 2.5)


def nebula(w, h, blobs, seed, scale=8):
    """Soft colour clouds, drawn small and blurred; returns an RGBA image of size (w, h)."""
    rnd = random.Random(seed)
    sw, sh = max(1, w // scale), max(1, h // scale)
    im = Image.new("RGBA", (sw, sh), (0, 0, 0, 0))
    for cx, cy, rx, ry, color, alpha in blobs:
        layer = Image.new("RGBA", (sw, sh), (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        for _ in range(6):
            jx, jy = rnd.uniform(-0.25, 0.25) * rx, rnd.uniform(-0.25, 0.25) * ry
            k = rnd.uniform(0.55, 1.0)
            d.ellipse([(cx + jx - rx * k) / scale, (cy + jy - ry * k) / scale, (cx + jx + rx * k) / scale,
                       (cy + jy + ry * k) / scale], fill=rgba(color, alpha // 3))
        layer = layer.filter(ImageFilter.GaussianBlur(max(rx, ry) / scale * 0.45))
        im.alpha_composite(layer)
    return im.resize((w, h), Image.Resampling.BICUBIC)


def space(w, h, seed, stars=True, band_top=0, band_bottom=0, ss=2, glow_color=(60, 90, 200)):
    """A dark space picture. Rows above band_top and below h - band_bottom stay the same from row to row."""
    p = Pic(w, h, ss)
    p.im = gradient(p.im.size, [(0.0, rgba(SPACE_0)), (0.5, rgba(SPACE_1)), (1.0, rgba(SPACE_0))], "h")
    middle = Pic(w, h, ss)
    middle.im = Image.new("RGBA", middle.im.size, (0, 0, 0, 0))
    middle.im.alpha_composite(gradient(middle.im.size, [(0.0, (0, 0, 0, 0)), (0.5, rgba(glow_color, 40)),
                                                        (1.0, (0, 0, 0, 0))], "v"))
    neb = nebula(w * ss, h * ss, [
        (w * ss * 0.22, h * ss * 0.42, w * ss * 0.30, h * ss * 0.22, (80, 70, 190), 230),
        (w * ss * 0.78, h * ss * 0.58, w * ss * 0.32, h * ss * 0.20, (20, 120, 170), 210),
        (w * ss * 0.55, h * ss * 0.35, w * ss * 0.20, h * ss * 0.12, (130, 60, 150), 150),
    ], seed, scale=8)
    middle.im.alpha_composite(neb)
    if stars:
        starfield(middle, (0, band_top, w, h - band_bottom), int(w * h / 1400), seed + 1)
    if band_top or band_bottom:
        # Fade the decoration in and out, so the top and bottom strips are plain and can be cut again.
        fade = Image.new("L", (1, h * ss), 0)
        col = []
        for y in range(h * ss):
            yy = y / ss
            if yy < band_top or yy > h - band_bottom:
                v = 0.0
            else:
                v = min(1.0, (yy - band_top) / 80.0, (h - band_bottom - yy) / 80.0)
            col.append(int(255 * max(0.0, v)))
        fade.putdata(col)
        fade = fade.resize(middle.im.size, Image.Resampling.NEAREST)
        middle.im.putalpha(ImageChops.multiply(middle.im.getchannel("A"), fade))
    p.im.alpha_composite(middle.im)
    return p


# ---------------------------------------------------------------------------------------------------------------
# Painters, one per piece id of the table. Each gets the piece (its size and the local boxes of its cuts) and
# returns an RGBA image of exactly that size.

PAINTERS = {}


def painter(*names):
    def register(fn):
        for n in names:
            PAINTERS[n] = fn
        return fn
    return register


class Piece:
    def __init__(self, name, file, box, rows):
        self.name, self.file = name, file
        self.x0, self.y0, self.x1, self.y1 = box          # atlas coordinates, y from the bottom
        self.w, self.h = self.x1 - self.x0, self.y1 - self.y0
        self.rows = rows

    def cut(self, sprite_prefix):
        """The local box (left, top, right, bottom; top-left origin) of the first cut whose sprites start so."""
        for r in self.rows:
            if r["sprites"].startswith(sprite_prefix):
                x0, x1 = min(r["x0"], r["x1"]), max(r["x0"], r["x1"])
                y0, y1 = min(r["y0"], r["y1"]), max(r["y0"], r["y1"])
                return (x0 - self.x0, self.y1 - y1, x1 - self.x0, self.y1 - y0)
        raise KeyError(sprite_prefix)


# -- full-window pictures ---------------------------------------------------------------------------------------

@painter("background")
def paint_background(pc):
    # Shared by the login, network-error, information, ad-box and help screens. Its top and bottom 80 rows are cut
    # again as the help screen's cap bars. The bottom bar is shown almost where it lies here, but the top bar is
    # shown about 40 rows lower, so the top 140 rows carry no decoration and change only from left to right.
    w, h = pc.w, pc.h
    p = space(w, h, seed=11, band_top=140, band_bottom=0)
    deco = Pic(w, h, 2)
    for rx, ry, a in [(600, 150, 70), (820, 230, 48), (1040, 320, 30)]:  # three faint orbits
        deco.line(deco.arc_points(w * 0.5, h * 0.50, rx, ry, 0, 360, n=240, tilt=-8), rgba(ACCENT_HI, a), 1.2)
    mx, my = deco.arc_points(w * 0.5, h * 0.50, 600, 150, 160, 160, n=1, tilt=-8)[0]
    deco.glow(lambda q: q.ellipse((mx - 9, my - 9, mx + 9, my + 9), (255, 255, 255)), (255, 200, 110, 160), 6)
    sphere(deco, mx, my, 6.5, (255, 220, 140), (190, 120, 30), highlight=False)
    mx, my = deco.arc_points(w * 0.5, h * 0.50, 820, 230, 40, 40, n=1, tilt=-8)[0]
    deco.glow(lambda q: q.ellipse((mx - 7, my - 7, mx + 7, my + 7), (255, 255, 255)), (120, 200, 255, 160), 5)
    sphere(deco, mx, my, 5, (170, 225, 255), (40, 110, 190), highlight=False)
    # A planet's limb along the bottom, as on the first splash picture.
    cx, cy, r = w * 0.5, h + 1050, 1218
    deco.glow(lambda q: q.ellipse((cx - r, cy - r, cx + r, cy + r), (255, 255, 255)), (70, 150, 255, 150), 22)
    deco.ellipse((cx - r, cy - r, cx + r, cy + r),
                 {"kind": "r", "stops": [(0.0, (16, 40, 88, 255)), (0.90, (18, 44, 96, 255)),
                                         (0.985, (44, 100, 190, 255)), (1.0, (140, 200, 255, 255))]})
    fade = Image.new("L", (1, h * 2), 0)
    fade.putdata([int(255 * max(0.0, min(1.0, (y / 2 - 150) / 80.0))) for y in range(h * 2)])
    deco.im.putalpha(ImageChops.multiply(deco.im.getchannel("A"), fade.resize(deco.im.size)))
    p.im.alpha_composite(deco.im)
    img = p.result()
    img.putalpha(255)
    return img


@painter("splash_1")
def paint_splash_1(pc):
    w, h = pc.w, pc.h
    p = space(w, h, seed=21)
    # A large planet rising at the bottom edge with its atmosphere.
    cx, cy, r = w * 0.5, h + 520, 700
    p.glow(lambda q: q.ellipse((cx - r, cy - r, cx + r, cy + r), (255, 255, 255)), (70, 150, 255, 170), 28)
    p.ellipse((cx - r, cy - r, cx + r, cy + r),
              {"kind": "r", "stops": [(0.0, (30, 70, 140, 255)), (0.85, (20, 50, 110, 255)), (0.97, (60, 130, 220, 255)),
                                      (1.0, (150, 210, 255, 255))]})
    img = p.result()
    write(img, (w / 2, 300), texts.COMPANY, 96, (255, 255, 255), bold=True, anchor="ms", glow=((90, 160, 255), 10))
    write(img, (w / 2, 370), texts.COMPANY_TC, 44, (190, 220, 255), anchor="ms")
    write(img, (w / 2, 430), texts.SPLASH_1["presents"], 22, (150, 175, 215), anchor="ms")
    write(img, (w / 2, h - 60), texts.SPLASH_1["line"], 18, (170, 200, 240), anchor="ms")
    img.putalpha(255)
    return img


@painter("splash_2")
def paint_splash_2(pc):
    w, h = pc.w, pc.h
    p = space(w, h, seed=31, glow_color=(40, 110, 190))
    cx, cy = w * 0.5, h * 0.40
    # A small orbit system: a sun and three tilted orbits with red, yellow and green planets.
    for k, (rx, ry, col, ang) in enumerate([(150, 52, RED, 210), (230, 80, YELLOW, 320), (310, 108, GREEN, 60)]):
        p.line(p.arc_points(cx, cy, rx, ry, 0, 360, n=300, tilt=-12), rgba(ACCENT_HI, 120 - k * 20), 2.0)
        px, py = p.arc_points(cx, cy, rx, ry, ang, ang, n=1, tilt=-12)[0]
        p.glow(lambda q, px=px, py=py: q.ellipse((px - 14, py - 14, px + 14, py + 14), (255, 255, 255)),
               rgba(col, 150), 8)
        sphere(p, px, py, 11 + k * 2, mix(col, (255, 255, 255), 0.45), mix(col, (0, 0, 0), 0.45))
    p.glow(lambda q: q.ellipse((cx - 60, cy - 60, cx + 60, cy + 60), (255, 255, 255)), (120, 190, 255, 200), 30)
    sphere(p, cx, cy, 46, (200, 235, 255), (30, 90, 190))
    img = p.result()
    write(img, (w / 2, h * 0.72), texts.PRODUCT, 88, (255, 255, 255), bold=True, anchor="ms",
          glow=((80, 150, 255), 12))
    write(img, (w / 2, h * 0.72 + 52), texts.SPLASH_2["tagline"], 26, (200, 222, 250), anchor="ms")
    write(img, (w / 2, h * 0.72 + 96), texts.SPLASH_2["tagline_tc"], 26, (170, 205, 245), anchor="ms")
    write(img, (w / 2, h - 26), texts.SPLASH_2["copyright"], 15, (130, 155, 195), anchor="ms")
    img.putalpha(255)
    return img


def help_frame(pc):
    """The pages of the help screen lie over the shared background. Their top rows stay transparent: the tabs
    are drawn before the page picture and must show through it."""
    return Pic(pc.w, pc.h, 2)


def scale_window(pc):
    return pc.w / 1024.0, pc.h / 768.0


@painter("help_about")
def paint_help_about(pc):
    # The about paragraphs are written at window pixels x 166..880 from row 176 down to about row 520.
    sx, sy = scale_window(pc)
    p = help_frame(pc)
    panel(p, (134 * sx, 146 * sy, 912 * sx, 560 * sy), r=14, alpha=228)
    emblem_box = (512 * sx, 650 * sy)
    p.glow(lambda q: q.ellipse((emblem_box[0] - 40, emblem_box[1] - 40, emblem_box[0] + 40, emblem_box[1] + 40),
                               (255, 255, 255)), (70, 140, 240, 90), 22)
    emblem(p, emblem_box[0], emblem_box[1], 96)
    return p.result()


@painter("help_disclaimer")
def paint_help_disclaimer(pc):
    # The disclaimer is written from window pixel x 358 (line length 624) starting at row 173.
    sx, sy = scale_window(pc)
    p = help_frame(pc)
    panel(p, (336 * sx, 140 * sy, 1004 * sx, 540 * sy), r=14, alpha=228)
    # A plain information mark to the left of the text: a notice, not a seal of approval.
    cx, cy, r = 176 * sx, 300 * sy, 84 * sx
    p.glow(lambda q: q.ellipse((cx - r, cy - r, cx + r, cy + r), (255, 255, 255)), (60, 130, 240, 90), 18)
    p.ellipse((cx - r, cy - r, cx + r, cy + r), vgrad((40, 96, 170), (16, 40, 86)))
    p.ring((cx - r, cy - r, cx + r, cy + r), 5 * sx, rgba(ACCENT_HI))
    dot = 13 * sx
    p.ellipse((cx - dot, cy - r * 0.52 - dot, cx + dot, cy - r * 0.52 + dot), rgba(TEXT))
    p.rrect((cx - 10 * sx, cy - r * 0.22, cx + 10 * sx, cy + r * 0.62), 6 * sx, rgba(TEXT))
    return p.result()


def draw_mouse(p, cx, cy, s):
    p.rrect((cx - 11 * s, cy - 16 * s, cx + 11 * s, cy + 16 * s), 11 * s, vgrad((230, 238, 250), (150, 170, 200)))
    p.line([(cx, cy - 16 * s), (cx, cy - 4 * s)], (60, 80, 110, 255), 1.6 * s)
    p.rrect((cx - 2 * s, cy - 12 * s, cx + 2 * s, cy - 6 * s), 2 * s, rgba(ACCENT))


def draw_key(p, cx, cy, s):
    p.rrect((cx - 15 * s, cy - 13 * s, cx + 15 * s, cy + 13 * s), 5 * s, vgrad((230, 238, 250), (150, 170, 200)))
    p.rrect((cx - 11 * s, cy - 10 * s, cx + 11 * s, cy + 6 * s), 3 * s, vgrad((250, 252, 255), (205, 215, 232)))
    p.polygon([(cx, cy - 7 * s), (cx - 6 * s, cy + 2 * s), (cx + 6 * s, cy + 2 * s)], (60, 80, 110))


def draw_panels_icon(p, cx, cy, s):
    p.rrect((cx - 16 * s, cy - 13 * s, cx + 16 * s, cy + 13 * s), 3 * s, rgba((30, 50, 90)))
    p.rrect_outline((cx - 16 * s, cy - 13 * s, cx + 16 * s, cy + 13 * s), 3 * s, rgba(BORDER_HI), 1.5 * s)
    p.rrect((cx - 14 * s, cy - 11 * s, cx + 14 * s, cy - 7 * s), 1 * s, rgba(ACCENT))
    p.rrect((cx - 14 * s, cy - 5 * s, cx - 7 * s, cy + 11 * s), 1 * s, rgba(ACCENT))
    p.rrect((cx + 7 * s, cy - 5 * s, cx + 14 * s, cy + 11 * s), 1 * s, rgba(ACCENT))


def paint_help_controls(pc, lang):
    """The controls page: mouse and keys on the left, panels on the right, the planet key at the bottom."""
    for body in (16, 15, 14):
        img = layout_help_controls(pc, lang, body)
        if img is not None:
            return img
    raise SystemExit("controls page (%s) does not fit" % lang)


def layout_help_controls(pc, lang, body):
    t = texts.CONTROLS[lang]
    sx, sy = scale_window(pc)
    cjk = lang != "en"
    head, gap = 21, body + 6
    px0, py0, px1, py1 = 22 * sx, 134 * sy, 1002 * sx, 752 * sy
    mid = 512 * sx
    col_l, col_r = 92 * sx, 582 * sx
    label_l = 110 if cjk else 160
    label_r = 100 if cjk else 130

    # Lay the words out first, so the icons can be drawn beside their headings.
    ops = []          # (x, y, text, size, colour, bold, anchor)

    def section(x, y, title, items, label_w, right):
        ops.append((x, y, title, head, HEADING, True, "ls"))
        y += 32
        for label, desc in items:
            ops.append((x, y, label, body, (255, 255, 255), True, "ls"))
            lines = wrap(desc, body, right - x - label_w)
            for i, ln in enumerate(lines):
                ops.append((x + label_w, y + i * gap, ln, body, TEXT, False, "ls"))
            y += len(lines) * gap + 7
        return y

    heads = []
    y = section(col_l, 244 * sy, t["mouse"], t["mouse_rows"], label_l, mid - 30)
    heads.append(("mouse", 244 * sy))
    keys_y = y + 22
    y = section(col_l, keys_y, t["keys"], t["key_rows"], label_l, mid - 30)
    heads.append(("keys", keys_y))
    left_end = y
    y = section(col_r, 244 * sy, t["panels"], t["panel_rows"], label_r, px1 - 28)
    heads.append(("panels", 244 * sy))
    rule_y = max(left_end, y) + 8
    if rule_y > 612 * sy:
        return None
    planet_y = rule_y + 38
    x_text = 260 * sx
    ops.append((x_text, planet_y, t["planets"], head, HEADING, True, "ls"))
    for i, ln in enumerate(wrap(t["planet_text"], body, px1 - 30 - x_text)):
        ops.append((x_text, planet_y + 26 + i * gap, ln, body, TEXT, False, "ls"))
    if planet_y + 26 + 3 * gap > py1 - 10:
        return None

    p = help_frame(pc)
    panel(p, (px0, py0, px1, py1), r=14, alpha=236)
    p.line([(px0 + 24, 200 * sy), (px1 - 24, 200 * sy)], rgba(BORDER, 160), 1.2)
    p.line([(mid, 218 * sy), (mid, rule_y - 14)], rgba(BORDER, 110), 1.2)
    p.line([(px0 + 24, rule_y), (px1 - 24, rule_y)], rgba(BORDER, 120), 1.2)
    for kind, hy in heads:
        if kind == "mouse":
            draw_mouse(p, 58 * sx, hy - 8, 0.9)
        elif kind == "keys":
            draw_key(p, 58 * sx, hy - 8, 0.85)
        else:
            draw_panels_icon(p, 546 * sx, hy - 8, 0.9)
    dcx, dcy = 120 * sx, (rule_y + py1) / 2.0
    rad = min(46 * sy, (py1 - rule_y) / 2.0 - 10)
    sphere(p, dcx, dcy, rad, (140, 230, 150), (30, 120, 50))
    sphere(p, dcx, dcy, rad * 0.65, (255, 140, 130), (170, 30, 30))
    p.line([(dcx + rad * 0.62, dcy - rad * 0.72), (dcx + rad + 12, dcy - rad * 0.5)], (150, 230, 160, 255), 1.4)
    p.line([(dcx + rad * 0.3, dcy + rad * 0.1), (dcx + rad + 12, dcy + rad * 0.2)], (255, 160, 150, 255), 1.4)
    img = p.result()
    write(img, (mid, 180 * sy), t["title"], 28, (255, 255, 255), bold=True, anchor="ms")
    write(img, (dcx + rad + 16, dcy - rad * 0.5), t["crust"], 15, (150, 230, 160), bold=True, anchor="lm")
    write(img, (dcx + rad + 16, dcy + rad * 0.2), t["core"], 15, (255, 160, 150), bold=True, anchor="lm")
    for x, y, s, size, colour, bold, anchor in ops:
        write(img, (x, y), s, size, colour, bold=bold, anchor=anchor)
    return img


@painter("help_controls_en")
def paint_help_controls_en(pc):
    return paint_help_controls(pc, "en")


@painter("help_controls_tc")
def paint_help_controls_tc(pc):
    return paint_help_controls(pc, "tc")


@painter("help_controls_sc")
def paint_help_controls_sc(pc):
    return paint_help_controls(pc, "sc")


@painter("watch_page_bg")
def paint_watch_page_bg(pc):
    # Rows of white text at window rows 160..590 and charts at the right: a calm ground with a faint grid and
    # nothing that could be read as a price line behind the real quotes.
    w, h = pc.w, pc.h
    p = Pic(w, h, 2)
    p.im = gradient(p.im.size, [(0.0, rgba((14, 26, 52))), (0.6, rgba((9, 17, 36))), (1.0, rgba(SPACE_0))], "v")
    for x in range(0, w + 1, 64):
        p.line([(x, 60), (x, h)], (90, 130, 190, 16), 1.0)
    for y in range(60, h + 1, 64):
        p.line([(0, y), (w, y)], (90, 130, 190, 16), 1.0)
    img = p.result()
    img.putalpha(255)
    return img


# -- bars ------------------------------------------------------------------------------------------------------

@painter("top_bar")
def paint_top_bar(pc):
    # Light, because the program writes the logo text and the watch-page title on it in black.
    w, h = pc.w, pc.h
    p = Pic(w, h)
    p.rrect((0, 0, w, h), 0, vgrad(LIGHT_TOP, LIGHT_BOTTOM))
    p.rrect((0, 0, w, 1.2), 0, (255, 255, 255, 255))
    p.rrect((0, h - 3, w, h), 0, hgrad(rgba(ACCENT, 120), rgba(ACCENT), rgba(ACCENT, 120)))
    p.rrect((0, h - 5, w, h - 3), 0, (150, 170, 200, 110))
    return p.result()


@painter("top_strip")
def paint_top_strip(pc):
    # One painting for three cuts: TopBar2, TopBar3 and the watch-page strips. The lines lie inside all three.
    w, h = pc.w, pc.h
    p = Pic(w, h)
    p.rrect((0, 0, w, h), 0, vgrad((30, 52, 92), (18, 34, 64), (10, 20, 42)))
    strip = pc.cut("WatchPageStrip")
    p.rrect((0, strip[1] + 0.5, w, strip[1] + 1.5), 0, (130, 180, 240, 110))
    p.rrect((0, strip[3] - 2.5, w, strip[3] - 1.0), 0, rgba(ACCENT, 170))
    return p.result()


def paint_bottom_bar(pc, lang):
    w, h = pc.w, pc.h
    p = Pic(w, h)
    p.rrect((0, 0, w, h), 0, vgrad((28, 48, 86), (16, 30, 58), (9, 17, 36)))
    p.rrect((0, 0, w, 2.2), 0, hgrad(rgba(ACCENT, 140), rgba(ACCENT_HI), rgba(ACCENT, 140)))
    p.rrect((0, 2.2, w, 3.2), 0, (255, 255, 255, 40))
    # Centres of the five hit areas: the bar spans 26.809 world units over 1024 pixels.
    centres = [bar_pixel(-0.8), bar_pixel(-0.45), bar_pixel(-0.07), bar_pixel(0.4), bar_pixel(0.8)]
    widths = [100, 100, 100, 123, 121]
    for a, b in zip(centres, centres[1:]):
        m = (a + b) / 2
        p.line([(m, 12), (m, h - 10)], (120, 160, 220, 60), 1.0)
    iy = 24
    s = 1.0
    for kind, cx in zip(["update", "controls", "categories", "import", "close"], centres):
        p.glow(lambda q, cx=cx: q.ellipse((cx - 15, iy - 15, cx + 15, iy + 15), (255, 255, 255)),
               (60, 140, 255, 70), 6)
        bar_icon(p, kind, cx, iy, s)
    img = p.result()
    for caption, cx, wmax in zip(texts.BOTTOM_BAR[lang], centres, widths):
        size = fit_size(caption, 14 if lang != "en" else 13, wmax - 8, bold=True)
        write(img, (cx, 58), caption, size, (235, 242, 252), bold=True, anchor="ms", shadow=(0, 0, 0, 160))
    return img


def bar_pixel(frac_x):
    """Pixel column of the bottom bar under the world x frac_x * X (X = 13.333, bar width 26.809)."""
    return (frac_x * 40.0 / 3.0 + 26.809 / 2) / 26.809 * 1024.0


def bar_icon(p, kind, cx, cy, s):
    c = rgba(ACCENT_HI)
    if kind == "update":
        p.line(p.arc_points(cx, cy, 10 * s, 10 * s, 20, 160, n=40), c, 2.6 * s)
        p.line(p.arc_points(cx, cy, 10 * s, 10 * s, 200, 340, n=40), c, 2.6 * s)
        for ang in (160, 340):
            a = math.radians(ang)
            ex, ey = cx + 10 * s * math.cos(a), cy - 10 * s * math.sin(a)
            tx, ty = -math.sin(a), -math.cos(a)       # direction of travel (anticlockwise)
            nx, ny = math.cos(a), -math.sin(a)
            p.polygon([(ex + tx * 6 * s, ey + ty * 6 * s), (ex + nx * 5 * s, ey + ny * 5 * s),
                       (ex - nx * 5 * s, ey - ny * 5 * s)], c)
    elif kind == "controls":
        for i, (y, k) in enumerate([(-7, 0.3), (0, 0.7), (7, 0.45)]):
            p.line([(cx - 11 * s, cy + y * s), (cx + 11 * s, cy + y * s)], (150, 180, 220, 255), 2.0 * s)
            kx = cx - 11 * s + 22 * s * k
            p.ellipse((kx - 3.6 * s, cy + y * s - 3.6 * s, kx + 3.6 * s, cy + y * s + 3.6 * s), c)
    elif kind == "categories":
        for dx in (-6, 6):
            for dy in (-6, 6):
                p.rrect((cx + dx * s - 4.8 * s, cy + dy * s - 4.8 * s, cx + dx * s + 4.8 * s, cy + dy * s + 4.8 * s),
                        1.6 * s, c)
    elif kind == "import":
        p.line([(cx, cy - 11 * s), (cx, cy + 3 * s)], c, 2.8 * s)
        p.polygon([(cx - 7 * s, cy - 1 * s), (cx + 7 * s, cy - 1 * s), (cx, cy + 7 * s)], c)
        p.line([(cx - 11 * s, cy + 4 * s), (cx - 11 * s, cy + 11 * s), (cx + 11 * s, cy + 11 * s),
                (cx + 11 * s, cy + 4 * s)], (150, 180, 220, 255), 2.2 * s, joint=None)
    elif kind == "close":
        p.ring((cx - 11 * s, cy - 11 * s, cx + 11 * s, cy + 11 * s), 2.2 * s, c)
        d = 5 * s
        p.line([(cx - d, cy - d), (cx + d, cy + d)], c, 2.4 * s)
        p.line([(cx - d, cy + d), (cx + d, cy - d)], c, 2.4 * s)


@painter("bottom_bar_en")
def paint_bottom_bar_en(pc):
    return paint_bottom_bar(pc, "en")


@painter("bottom_bar_tc")
def paint_bottom_bar_tc(pc):
    return paint_bottom_bar(pc, "tc")


@painter("bottom_bar_sc")
def paint_bottom_bar_sc(pc):
    return paint_bottom_bar(pc, "sc")


@painter("caption_bar", "header_stock_details", "header_watch_list", "group_header")
def paint_caption_bar(pc):
    w, h = pc.w, pc.h
    p = Pic(w, h)
    r = min(7, h * 0.25)
    p.rrect((0, 0, w, h), r, vgrad((44, 74, 124, 250), (22, 40, 76, 250)))
    p.rrect((1, 1, w - 1, h * 0.48), r, vgrad((255, 255, 255, 40), (255, 255, 255, 6)))
    p.rrect((0, 0, 4, h), 0, vgrad(ACCENT_HI, ACCENT), corners=(True, False, False, True))
    p.clip((0, 0, w, h), r)
    p.rrect_outline((0, 0, w, h), r, rgba(BORDER, 230), 1.0)
    if pc.name == "header_stock_details":
        for i, bh in enumerate((8, 14, 11, 18)):
            x = 12 + i * 5
            p.rrect((x, h / 2 + 9 - bh, x + 3.4, h / 2 + 9), 0.8, rgba(ACCENT_HI))
    elif pc.name == "header_watch_list":
        cx, cy = 22, h / 2
        p.ellipse((cx - 10, cy - 6.5, cx + 10, cy + 6.5), (215, 232, 255, 255))
        p.ellipse((cx - 4.5, cy - 4.5, cx + 4.5, cy + 4.5), rgba(ACCENT))
        p.ellipse((cx - 2, cy - 2, cx + 2, cy + 2), (10, 20, 40, 255))
    return p.result()


# -- panels and boxes --------------------------------------------------------------------------------------------

@painter("left_window", "right_upper_window", "right_lower_window")
def paint_window(pc):
    w, h = pc.w, pc.h
    p = Pic(w, h)
    panel(p, (0.5, 0.5, w - 0.5, h - 0.5), r=12, alpha=222)
    return p.result()


@painter("message_box")
def paint_message_box(pc):
    # The common cut (MessageBox) ends two rows above the login screen's cut: the box fills the common cut.
    box = pc.cut("MessageBox")
    p = Pic(pc.w, pc.h)
    panel(p, (box[0] + 0.5, box[1] + 0.5, box[2] - 0.5, box[3] - 0.5), r=10, alpha=252, border=BORDER_HI,
          border_w=2.0)
    return p.result()


@painter("controls_box", "category_box", "market_box")
def paint_dialog(pc):
    # Title at y 5.2 of an 11.75-unit box (row 26), buttons at y -5.23 (rows 415..446).
    w, h = pc.w, pc.h
    p = Pic(w, h)
    panel(p, (0.5, 0.5, w - 0.5, h - 0.5), r=12, alpha=255, border_w=2.0)
    p.rrect((2, 2, w - 2, 42), 10, vgrad((56, 120, 200), (28, 74, 140)), corners=(True, True, False, False))
    p.rrect((2, 42, w - 2, 43.5), 0, rgba(ACCENT_HI, 200))
    p.rrect((2, 404, w - 2, h - 2), 10, vgrad((16, 28, 54, 200), (8, 14, 30, 220)), corners=(False, False, True, True))
    p.rrect((2, 403, w - 2, 404), 0, rgba(BORDER, 160))
    if pc.name == "controls_box":
        # The light band under the "Language" caption, written in black at row 73.
        p.rrect((12, 52, w - 12, 88), 6, vgrad(LIGHT_TOP, LIGHT_BOTTOM))
        p.rrect_outline((12, 52, w - 12, 88), 6, rgba(BORDER_HI, 200), 1.0)
        # A faint globe under the language list.
        cx, cy, r = w / 2, 320, 62
        col = (110, 160, 230, 60)
        p.ring((cx - r, cy - r, cx + r, cy + r), 2.2, col)
        p.ring((cx - r * 0.45, cy - r, cx + r * 0.45, cy + r), 2.0, col)
        p.line([(cx, cy - r), (cx, cy + r)], col, 2.0)
        for k in (-0.5, 0.0, 0.5):
            half = r * math.sqrt(1 - k * k)
            p.line([(cx - half, cy + k * r), (cx + half, cy + k * r)], col, 2.0)
    return p.result()


@painter("search_panel")
def paint_search_panel(pc):
    w, h = pc.w, pc.h
    p = Pic(w, h)
    p.rrect((0.5, 0.5, w - 0.5, h - 0.5), 9, vgrad((250, 252, 255), (232, 239, 248)))
    return p.result()


@painter("search_cover")
def paint_search_cover(pc):
    # Laid over the light result list: a soft inner shade along the edges and a light frame; the list stays clear
    # from the top row to the bottom one.
    w, h = pc.w, pc.h
    p = Pic(w, h)
    for i in range(6):
        a = int(30 * (1 - i / 6.0))
        p.rrect_outline((1.5 + i, 1.5 + i, w - 1.5 - i, h - 1.5 - i), max(1, 8 - i), (70, 100, 150, a), 1.0)
    p.rrect_outline((0.5, 0.5, w - 0.5, h - 0.5), 9, rgba((150, 180, 222), 255), 2.0)
    # The corners outside the rounded frame are clear; the quad's corners would otherwise show the list's white.
    return p.result()


@painter("search_highlight")
def paint_search_highlight(pc):
    w, h = pc.w, pc.h
    p = Pic(w, h)
    p.rrect((0, 0, w, h), 4, vgrad((206, 228, 255), (176, 208, 250)))
    p.rrect_outline((0, 0, w, h), 4, (84, 150, 230, 255), 1.0)
    return p.result()


# The watch list draws the highlight bar 1.4 units high over rows 1.1 apart (the language list 1.61 over 1.28):
# clear margins keep its visible part to one row, off the header and the neighbouring rows.
HIGHLIGHT_VISIBLE = 1.1 / 1.4


@painter("highlight_bar")
def paint_highlight_bar(pc):
    w, h = pc.w, pc.h
    m = math.ceil(h * (1 - HIGHLIGHT_VISIBLE) / 2)
    p = Pic(w, h)
    p.rrect((0, m, w, h - m), 9, vgrad(rgba(ACCENT_TOP, 170), rgba(ACCENT_BOTTOM, 170)))
    p.rrect((1, m + 1, w - 1, h / 2.0), 8, vgrad((255, 255, 255, 50), (255, 255, 255, 0)))
    p.rrect_outline((0, m, w, h - m), 9, rgba(ACCENT_HI, 235), 1.5)
    return p.result()


@painter("ad_slot")
def paint_ad_slot(pc):
    # Shown only as "AdBoxItem" (5 x 3.1 units, 192 x 119 pixels) while the service has no ad of the language:
    # drawn at that shape and squeezed into the 230 x 42 cut, so that it looks right when stretched back.
    dw, dh = 192, 119
    p = Pic(dw, dh, 4)
    p.rrect((0, 0, dw, dh), 8, vgrad((26, 48, 88), (10, 20, 44)))
    p.rrect((0, 0, dw, dh), 8, {"kind": "r", "stops": [(0.0, rgba(ACCENT, 110)), (1.0, rgba(ACCENT, 0))]})
    starfield(p, (8, 8, dw - 8, dh - 8), 26, 91, max_r=0.6)
    p.glow(lambda q: q.ellipse((dw / 2 - 30, dh / 2 - 30, dw / 2 + 30, dh / 2 + 30), (255, 255, 255)),
           (80, 150, 255, 120), 14)
    emblem(p, dw / 2.0, dh / 2.0, 72)
    p.rrect_outline((0, 0, dw, dh), 8, rgba(BORDER_HI, 230), 1.4)
    return p.result().resize((pc.w, pc.h), Image.Resampling.LANCZOS)


# -- buttons ------------------------------------------------------------------------------------------------------

@painter("button", "header_button", "done_button", "watch_done", "dialog_button")
def paint_button(pc):
    w, h = pc.w, pc.h
    p = Pic(w, h)
    r = {"button": 8, "header_button": 9}.get(pc.name, 6)
    button(p, (0.5, 0.5, w - 0.5, h - 0.5), r=r)
    return p.result()


@painter("delete_button")
def paint_delete_button(pc):
    w, h = pc.w, pc.h
    p = Pic(w, h)
    button(p, (0.5, 0.5, w - 0.5, h - 0.5), r=5, stops=[(0.0, DANGER_TOP), (1.0, DANGER_BOTTOM)], edge=(250, 170, 165))
    return p.result()


def tab_shape(pc, selected, left_r, right_r):
    w, h = pc.w, pc.h
    p = Pic(w, h)
    box = (0.5, 0.5, w - 0.5, h)
    corners_l = (True, False, False, False)
    corners_r = (False, True, False, False)
    mask = Pic(w, h)
    mask.rrect(box, left_r, (255, 255, 255), corners=corners_l)
    mask2 = Pic(w, h)
    mask2.rrect(box, right_r, (255, 255, 255), corners=corners_r)
    shape = ImageChops.multiply(mask.im.getchannel("A"), mask2.im.getchannel("A"))
    if selected:
        fill = gradient(p.im.size, ACCENT_GLOSS)
        edge = rgba(ACCENT_HI)
    else:
        fill = gradient(p.im.size, [(0.0, rgba(SLATE_TOP)), (1.0, rgba(SLATE_BOTTOM))])
        edge = rgba((96, 126, 176))
    fill.putalpha(shape)
    p.im.alpha_composite(fill)
    # Edge: the shape less the shape moved in by 1.5 pixels.
    inner = shape.filter(ImageFilter.MinFilter(int(1.5 * p.ss) * 2 + 1))
    edge_mask = ImageChops.subtract(shape, inner)
    p._composite_masked(edge_mask, edge)
    top_light = gradient(p.im.size, [(0.0, (255, 255, 255, 70 if selected else 40)), (0.3, (255, 255, 255, 0)),
                                     (1.0, (255, 255, 255, 0))])
    top_light.putalpha(ImageChops.multiply(top_light.getchannel("A"), inner))
    p.im.alpha_composite(top_light)
    return p.result()


@painter("tab_current")
def paint_tab_current(pc):
    return tab_shape(pc, True, 9, 9)


@painter("tab_other")
def paint_tab_other(pc):
    return tab_shape(pc, False, 9, 9)


@painter("tab_first", "tab_first_sel", "tab_middle", "tab_middle_sel", "tab_last", "tab_last_sel")
def paint_info_tab(pc):
    selected = pc.name.endswith("_sel")
    kind = pc.name.split("_")[1]
    left_r, right_r = {"first": (16, 7), "middle": (7, 7), "last": (7, 16)}[kind]
    return tab_shape(pc, selected, left_r, right_r)


# -- left-panel controls --------------------------------------------------------------------------------------

CLASS_COLOURS = {"red": RED, "yellow": YELLOW, "green": GREEN}


@painter("core_red_on", "core_red_off", "core_yellow_on", "core_yellow_off", "core_green_on", "core_green_off")
def paint_core_button(pc):
    _, colour, state = pc.name.split("_")
    c = CLASS_COLOURS[colour]
    w, h = pc.w, pc.h
    p = Pic(w, h)
    cx, cy = w / 2.0, h / 2.0
    r = min(w, h) / 2.0 - 1.0
    if state == "on":
        p.glow(lambda q: q.ellipse((cx - r, cy - r, cx + r, cy + r), (255, 255, 255)), rgba(c, 150), 1.6)
        sphere(p, cx, cy, r - 1.5, mix(c, (255, 255, 255), 0.45), mix(c, (0, 0, 0), 0.35))
        p.ring((cx - r, cy - r, cx + r, cy + r), 1.5, (255, 255, 255, 235))
    else:
        p.ellipse((cx - r, cy - r, cx + r, cy + r), (30, 36, 50, 230))
        p.ring((cx - r, cy - r, cx + r, cy + r), 2.0, rgba(mix(c, (60, 60, 70), 0.45), 200))
        p.ellipse((cx - r * 0.28, cy - r * 0.28, cx + r * 0.28, cy + r * 0.28), rgba(mix(c, (60, 60, 70), 0.55), 170))
    return p.result()


@painter("crust_red_on", "crust_red_off", "crust_green_on", "crust_green_off")
def paint_crust_button(pc):
    _, colour, state = pc.name.split("_")
    c = CLASS_COLOURS[colour]
    w, h = pc.w, pc.h
    p = Pic(w, h)
    cx, cy = w / 2.0, h / 2.0
    r = min(w, h) / 2.0 - 1.5
    if state == "on":
        p.glow(lambda q: q.ellipse((cx - r, cy - r, cx + r, cy + r), (255, 255, 255)), rgba(c, 140), 2.0)
        sphere(p, cx, cy, r, mix(c, (255, 255, 255), 0.4), mix(c, (0, 0, 0), 0.4), highlight=False)
        sphere(p, cx, cy, r * 0.55, (236, 240, 248), (140, 150, 170))
        p.ring((cx - r, cy - r, cx + r, cy + r), 1.5, (255, 255, 255, 230))
    else:
        p.ellipse((cx - r, cy - r, cx + r, cy + r), (30, 36, 50, 230))
        p.ring((cx - r, cy - r, cx + r, cy + r), r * 0.45, rgba(mix(c, (50, 52, 64), 0.65), 200))
        p.ring((cx - r, cy - r, cx + r, cy + r), 1.5, rgba(mix(c, (60, 60, 70), 0.4), 210))
        p.ellipse((cx - r * 0.55, cy - r * 0.55, cx + r * 0.55, cy + r * 0.55), (64, 70, 84, 220))
    return p.result()


@painter("slider_track")
def paint_slider_track(pc):
    w, h = pc.w, pc.h
    p = Pic(w, h)
    p.rrect((0.5, 2, w - 0.5, h - 2), (h - 4) / 2, vgrad((6, 10, 24, 240), (30, 48, 84, 240)))
    p.rrect((3, h / 2 - 1, w - 3, h / 2 + 1), 1, hgrad(rgba(ACCENT, 200), rgba(ACCENT_HI, 230)))
    p.rrect_outline((0.5, 2, w - 0.5, h - 2), (h - 4) / 2, rgba(BORDER, 230), 1.0)
    return p.result()


@painter("slider_knob")
def paint_slider_knob(pc):
    w, h = pc.w, pc.h
    p = Pic(w, h)
    cx, cy, r = w / 2.0, h / 2.0, min(w, h) / 2.0 - 1.5
    p.glow(lambda q: q.ellipse((cx - r, cy - r, cx + r, cy + r), (255, 255, 255)), rgba(ACCENT, 160), 1.5)
    sphere(p, cx, cy, r, (255, 255, 255), (150, 180, 220))
    p.ring((cx - r, cy - r, cx + r, cy + r), 2.2, rgba(ACCENT))
    p.ellipse((cx - 2.5, cy - 2.5, cx + 2.5, cy + 2.5), rgba(ACCENT))
    return p.result()


@painter("planet_small", "planet_large")
def paint_size_planet(pc):
    w, h = pc.w, pc.h
    p = Pic(w, h)
    cx, cy = w / 2.0, h / 2.0
    if pc.name == "planet_small":
        sphere(p, cx, cy, min(w, h) / 2.0 - 2.5, (220, 232, 250), (90, 120, 170))
    else:
        r = min(w, h) / 2.0 - 4.0
        back = p.arc_points(cx, cy, w / 2.0 - 0.8, 5.5, 0, 180, tilt=-16)
        front = p.arc_points(cx, cy, w / 2.0 - 0.8, 5.5, 180, 360, tilt=-16)
        p.line(back, (170, 200, 240, 200), 1.6)
        sphere(p, cx, cy, r, (220, 232, 250), (90, 120, 170))
        p.line(front, (200, 222, 250, 255), 1.8)
    return p.result()


@painter("arrow_left", "arrow_right")
def paint_panel_arrow(pc):
    # "a blue triangle pointing left" / "... right"; the left one is also cut, with a margin,
    # as the bottom bar's arrow.
    p = Pic(pc.w, pc.h)
    box = pc.cut("LeftPanelArrow" if pc.name == "arrow_left" else "RightPanelArrow")
    x0, y0, x1, y1 = box
    cy = (y0 + y1) / 2.0
    if pc.name == "arrow_left":
        pts = [(x0 + 1.2, cy), (x1 - 1.5, y0 + 5), (x1 - 1.5, y1 - 5)]
    else:
        pts = [(x1 - 1.2, cy), (x0 + 1.5, y0 + 5), (x0 + 1.5, y1 - 5)]
    p.polygon(pts, vgrad(ACCENT_HI, ACCENT_BOTTOM))
    inset = [((x + sum(q[0] for q in pts) / 3) / 2, (y + cy) / 2) for x, y in pts]
    p.polygon([pts[0], pts[1], inset[1]], (255, 255, 255, 60))
    return p.result()


@painter("language_arrow")
def paint_language_arrow(pc):
    w, h = pc.w, pc.h
    p = Pic(w, h)
    pts = [(1.5, h / 2.0), (w - 2, 1.5), (w - 2, h - 1.5)]
    p.glow(lambda q: q.polygon(pts, (255, 255, 255)), rgba(ACCENT_HI, 200), 1.2)
    p.polygon(pts, vgrad((255, 255, 255), (190, 220, 255)))
    return p.result()


@painter("scroller")
def paint_scroller(pc):
    w, h = pc.w, pc.h
    p = Pic(w, h)
    p.rrect((0, 0, w, h), w / 2.0, hgrad(ACCENT_HI, ACCENT, ACCENT_BOTTOM))
    p.rrect((1, 2, w / 2.0, h - 2), w / 4.0, (255, 255, 255, 60))
    return p.result()


@painter("scroll_track")
def paint_scroll_track(pc):
    # One track serves the light search list and the dark help and dialog pages: a translucent groove that
    # takes the tone of the panel under it.
    w, h = pc.w, pc.h
    p = Pic(w, h)
    p.rrect((4, 0.5, w - 4, h - 0.5), (w - 8) / 2.0, hgrad((90, 120, 170, 110), (130, 160, 210, 70), (90, 120, 170, 110)))
    p.rrect_outline((4, 0.5, w - 4, h - 0.5), (w - 8) / 2.0, rgba((110, 146, 200), 170), 1.0)
    return p.result()


@painter("scroll_up", "scroll_up_pressed", "scroll_down", "scroll_down_pressed")
def paint_scroll_arrow(pc):
    w, h = pc.w, pc.h
    p = Pic(w, h)
    pressed = pc.name.endswith("pressed")
    up = pc.name.startswith("scroll_up")
    box = (1, 0.5, w - 1, h - 0.5)
    if pressed:
        p.rrect(box, 4, vgrad(ACCENT_BOTTOM, ACCENT_TOP))
        p.rrect_outline(box, 4, rgba(ACCENT_HI), 1.2)
        tri = (255, 255, 255, 255)
        dy = 0.8
    else:
        p.rrect(box, 4, vgrad(SLATE_TOP, SLATE_BOTTOM))
        p.rrect_outline(box, 4, rgba((100, 130, 180)), 1.0)
        tri = (200, 222, 250, 255)
        dy = 0.0
    cx, cy = w / 2.0, h / 2.0 + dy
    if up:
        p.polygon([(cx, cy - 4.5), (cx - 6, cy + 3.5), (cx + 6, cy + 3.5)], tri)
    else:
        p.polygon([(cx, cy + 4.5), (cx - 6, cy - 3.5), (cx + 6, cy - 3.5)], tri)
    return p.result()


@painter("check_on", "check_off")
def paint_check(pc):
    # The tick of a category or data-set row: a switch, on (blue, knob right, tick) or off (grey, knob left).
    w, h = pc.w, pc.h
    p = Pic(w, h)
    box = (6, 3, w - 6, h - 3)
    r = (box[3] - box[1]) / 2.0
    on = pc.name == "check_on"
    if on:
        p.rrect(box, r, vgrad(ACCENT_BOTTOM, ACCENT_TOP))
        p.rrect_outline(box, r, rgba(ACCENT_HI), 1.2)
        kx = box[2] - r
        p.line([(box[0] + 14, h / 2.0), (box[0] + 20, h / 2.0 + 6), (box[0] + 32, h / 2.0 - 6)],
               (255, 255, 255, 255), 3.0)
    else:
        p.rrect(box, r, vgrad((30, 36, 48), (52, 60, 76)))
        p.rrect_outline(box, r, rgba((100, 112, 134)), 1.2)
        kx = box[0] + r
    ky = h / 2.0
    kr = r - 3
    sphere(p, kx, ky, kr, (255, 255, 255) if on else (170, 178, 192), (180, 200, 230) if on else (90, 98, 114))
    return p.result()


# -- top-bar furniture ----------------------------------------------------------------------------------------

@painter("logo", "logo_wide")
def paint_logo(pc):
    # The program writes the logo text (or the watch-page title) from the middle (or 38 pixels left of it),
    # so the mark keeps to the left 48 pixels and the rest stays clear over the light top bar.
    w, h = pc.w, pc.h
    p = Pic(w, h)
    emblem(p, 23, h / 2.0, 40)
    return p.result()


@painter("search_field")
def paint_search_field(pc):
    # Mid-tone: the program writes the query in black and the hint in light grey (0xD3D3D3) on it.
    w, h = pc.w, pc.h
    p = Pic(w, h)
    box = (0.5, 0.5, w - 0.5, h - 0.5)
    p.rrect(box, h / 2.0 - 1, vgrad((86, 98, 122), (108, 121, 146)))
    p.rrect((2, 1.5, w - 2, 6), 3, (20, 30, 50, 60))
    p.rrect_outline(box, h / 2.0 - 1, (36, 56, 92, 255), 1.4)
    return p.result()


@painter("search_icon")
def paint_search_icon(pc):
    w, h = pc.w, pc.h
    p = Pic(w, h)
    cx, cy, r = 7.0, 6.5, 4.8
    p.ring((cx - r, cy - r, cx + r, cy + r), 1.8, (250, 252, 255, 255))
    p.line([(cx + r * 0.7, cy + r * 0.7), (w - 2.5, h - 1.8)], (250, 252, 255, 255), 2.4)
    return p.result()


@painter("icon_info", "icon_help")
def paint_round_icon(pc):
    w, h = pc.w, pc.h
    p = Pic(w, h)
    cx, cy, r = w / 2.0, h / 2.0, min(w, h) / 2.0 - 1
    p.ellipse((cx - r, cy - r, cx + r, cy + r), vgrad(ACCENT_TOP, ACCENT_BOTTOM))
    p.ellipse((cx - r + 2, cy - r + 1.5, cx + r - 2, cy), vgrad((255, 255, 255, 80), (255, 255, 255, 0)))
    p.ring((cx - r, cy - r, cx + r, cy + r), 1.3, (20, 60, 120, 255))
    img = p.result()
    glyph = "i" if pc.name == "icon_info" else "?"
    write(img, (cx, cy + 0.5), glyph, 20, (255, 255, 255), bold=True, anchor="mm")
    return img


# -- single pictures ------------------------------------------------------------------------------------------

@painter("core")
def paint_core(pc):
    # A white disc with soft edges on a transparent ground; the planets' colours come from vertex colours.
    n = pc.w
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    px = img.load()
    c = (n - 1) / 2.0
    rad = n / 2.0 - max(0.5, n / 64.0)
    soft = max(1.0, n * 0.045)
    sub = [(i + 0.5) / 4.0 - 0.5 for i in range(4)]
    for y in range(n):
        for x in range(n):
            a_sum, v_sum = 0.0, 0.0
            for dy in sub:
                for dx in sub:
                    d = math.hypot(x + dx - c, y + dy - c)
                    a = min(1.0, max(0.0, (rad - d) / soft + 0.5))
                    t = min(1.0, d / rad)
                    v = 1.0 - 0.13 * t ** 3            # a little darker at the rim: the disc reads as a sphere
                    a_sum += a
                    v_sum += v * a
            a = a_sum / 16.0
            v = v_sum / a_sum if a_sum else 1.0
            px[x, y] = (int(round(255 * v)), int(round(255 * v)), int(round(255 * v)), int(round(255 * a)))
    return img


@painter("orbit")
def paint_orbit(pc):
    # Rings at the radii the distance labels name: 2, 3, 4, 6 and 10 of the half-width 10.
    # The labels and planet names are written in black, so the ground is light.
    n = pc.w
    ss = 2 if n >= 1024 else 4
    p = Pic(n, n, ss)
    c = n / 2.0
    unit = n / 20.0
    p.ellipse((c - 10 * unit + 1, c - 10 * unit + 1, c + 10 * unit - 1, c + 10 * unit - 1),
              {"kind": "r", "stops": [(0.0, (252, 253, 255, 255)), (0.7, (238, 243, 250, 255)),
                                      (1.0, (222, 231, 243, 255))]})
    for k in range(12):
        a = math.radians(k * 30)
        p.line([(c + 2 * unit * math.cos(a), c + 2 * unit * math.sin(a)),
                (c + 9.9 * unit * math.cos(a), c + 9.9 * unit * math.sin(a))], (120, 150, 190, 40), n / 1024.0 * 1.6)
    width = n / 1024.0 * 3.0
    for r in (2, 3, 4, 6, 10):
        rr = r * unit - (width if r == 10 else 0)
        p.ring((c - rr - width / 2, c - rr - width / 2, c + rr + width / 2, c + rr + width / 2), width,
               (86, 120, 172, 230))
    return p.result()


def paint_direction(pc, on):
    # An arrow turning anticlockwise; the clockwise button shows it mirrored.
    n = pc.w
    p = Pic(n, n, 8)
    c = n / 2.0
    r_disc = n / 2.0 - 0.8
    if on:
        p.ellipse((c - r_disc, c - r_disc, c + r_disc, c + r_disc), vgrad((34, 86, 158, 240), (16, 44, 96, 240)))
        p.ring((c - r_disc, c - r_disc, c + r_disc, c + r_disc), 1.2, rgba(ACCENT_HI))
        col, width = (255, 255, 255, 255), 3.0
    else:
        p.ellipse((c - r_disc, c - r_disc, c + r_disc, c + r_disc), (28, 33, 44, 230))
        p.ring((c - r_disc, c - r_disc, c + r_disc, c + r_disc), 1.0, (96, 104, 120, 220))
        col, width = (120, 128, 144, 230), 2.4
    r = n * 0.27
    a0, a1 = -50, 200
    pts = p.arc_points(c, c, r, r, a0, a1 - 18, n=80)
    if on:
        p.glow(lambda q: q.line(pts, (255, 255, 255, 255), width + 1), rgba(ACCENT_HI, 220), 1.4)
    p.line(pts, col, width)
    a = math.radians(a1 - 22)
    ex, ey = c + r * math.cos(a), c - r * math.sin(a)
    tx, ty = -math.sin(a), -math.cos(a)          # direction of anticlockwise travel on screen
    nx, ny = math.cos(a), -math.sin(a)
    L, W = n * 0.24, n * 0.17
    p.polygon([(ex + tx * L, ey + ty * L), (ex + nx * W, ey + ny * W), (ex - nx * W, ey - ny * W)], col)
    return p.result()


@painter("direction_on")
def paint_direction_on(pc):
    return paint_direction(pc, True)


@painter("direction_off")
def paint_direction_off(pc):
    return paint_direction(pc, False)


@painter("icon")
def paint_icon(pc):
    n = pc.w
    p = Pic(n, n, 8)
    p.rrect((1, 1, n - 1, n - 1), n * 0.2, vgrad((30, 58, 110), (8, 16, 40)))
    p.rrect_outline((1, 1, n - 1, n - 1), n * 0.2, rgba(BORDER_HI), 1.2)
    starfield(p, (4, 4, n - 4, n - 4), 10, 81, max_r=0.4)
    emblem(p, n / 2.0, n / 2.0, n * 0.86)
    return p.result()


# -- terms and conditions --------------------------------------------------------------------------------------

TERMS_LAYOUT = {
    "left": 112, "right": 806, "top_first": 70, "top": 36, "bottom": 988,
    "body": 20, "line": 31, "heading": 22, "heading_gap": 14, "para_gap": 10,
    # The help screen scrolls the pages until page 4 stands at y -10.6: only its top 421 rows are ever seen.
    # The terms end between last_page_fill and last_page_limit there, so that page 4 is not left nearly empty.
    "last_page_fill": 300, "last_page_limit": 400,
    # Lines are widened by up to most_extra pixels to spread the text; the gaps between paragraphs follow by half
    # as much, or shrink by up to most_gap_cut when whole paragraphs would end the text too low or too high.
    # The closing mark sits end_gap below the last line.
    "most_extra": 16, "most_gap_cut": 6, "end_gap": 22,
}


def flow_terms(line, para_gap, heading_gap):
    """Flows the terms over the four pages with the given spacing; returns per page a list of (kind, x, y, text),
    or None when they do not end on page 4 above its limit."""
    L = TERMS_LAYOUT
    pages = [[] for _ in range(4)]
    page, y = 0, L["top_first"]
    pages[0].append(("title", L["left"], y + 34, texts.TERMS_TITLE))
    pages[0].append(("subtitle", L["left"], y + 66, texts.TERMS_SUBTITLE))
    pages[0].append(("rule", L["left"], y + 86, ""))
    y += 120
    width = L["right"] - L["left"]

    def place(kind, text, size, bold, gap_before):
        nonlocal page, y
        y += gap_before
        for ln in wrap(text, size, width, bold):
            if y + line > L["bottom"]:
                page, y = page + 1, L["top"]
                if page >= 4:
                    return False
            pages[page].append((kind, L["left"], y + line - 8, ln))
            y += line
        return True

    def height(para):
        if para.startswith("# "):
            return heading_gap + len(wrap(para[2:], L["heading"], width, True)) * line
        return para_gap + len(wrap(para, L["body"], width, False)) * line

    def page_break_before(needed):
        """Pages break between paragraphs: one that does not fit below y starts the next page (a paragraph taller
        than a whole page still runs over)."""
        nonlocal page, y
        if y + needed > L["bottom"] and y > L["top"]:
            page, y = page + 1, L["top"]

    paras = texts.TERMS.strip("\n").split("\n")
    for i, para in enumerate(paras):
        if para.startswith("# "):
            # A heading stays on the page of the paragraph it heads.
            following = height(paras[i + 1]) if i + 1 < len(paras) else 0
            page_break_before(height(para) + following)
            fits = page < 4 and place("heading", para[2:], L["heading"], True, heading_gap)
        else:
            page_break_before(height(para))
            fits = page < 4 and place("body", para, L["body"], False, para_gap if y > L["top"] else 0)
        if not fits:
            return None
    # A closing mark under the last paragraph: the reader sees where the terms end.
    y += L["end_gap"]
    pages[page].append(("end", (L["left"] + L["right"]) / 2.0, y, ""))
    if page != 3 or not L["last_page_fill"] <= y <= L["last_page_limit"]:
        return None
    return pages


@functools.lru_cache(maxsize=None)  # one layout for the four pages
def layout_terms():
    """Flows the terms over the four pages with the widest spacing that ends them in the part of page 4 that the
    help screen shows, so that the text fills the pages instead of leaving the last one nearly empty."""
    L = TERMS_LAYOUT
    for extra in range(L["most_extra"], -1, -1):
        for gap in range(extra // 2, -L["most_gap_cut"] - 1, -1):
            pages = flow_terms(L["line"] + extra, L["para_gap"] + gap, L["heading_gap"] + gap)
            if pages:
                return pages
    raise SystemExit("terms and conditions do not end between rows %d and %d of page 4"
                     % (L["last_page_fill"], L["last_page_limit"]))


def paint_terms(pc, index):
    n = pc.w
    p = Pic(n, n, 1)
    p.im = Image.new("RGBA", (n, n), rgba((15, 25, 46)))
    img = p.result()
    d = Pic(n, n, 2)
    # A faint rule down the left of the text column ties the four pages together when they scroll.
    d.rrect((TERMS_LAYOUT["left"] - 30, 0, TERMS_LAYOUT["left"] - 28, n), 0, rgba(ACCENT, 70))
    img.alpha_composite(d.result())
    for kind, x, y, s in layout_terms()[index]:
        if kind == "title":
            write(img, (x, y), s, 32, (255, 255, 255), bold=True, anchor="ls")
        elif kind == "subtitle":
            write(img, (x, y), s, 20, HEADING, anchor="ls")
        elif kind == "rule":
            r = Pic(n, n, 2)
            r.rrect((x, y, TERMS_LAYOUT["right"], y + 2), 1, hgrad(rgba(ACCENT_HI), rgba(ACCENT, 0)))
            img.alpha_composite(r.result())
        elif kind == "end":
            r = Pic(n, n, 2)
            r.rrect((x - 60, y - 1, x - 14, y + 1), 1, hgrad(rgba(ACCENT, 0), rgba(ACCENT_HI)))
            r.ellipse((x - 5, y - 5, x + 5, y + 5), rgba(ACCENT_HI))
            r.rrect((x + 14, y - 1, x + 60, y + 1), 1, hgrad(rgba(ACCENT_HI), rgba(ACCENT, 0)))
            img.alpha_composite(r.result())
        elif kind == "heading":
            write(img, (x, y), s, TERMS_LAYOUT["heading"], HEADING, bold=True, anchor="ls")
        else:
            write(img, (x, y), s, TERMS_LAYOUT["body"], TEXT, anchor="ls")
    img.putalpha(255)
    return img


for _i in range(4):
    PAINTERS["terms_%d" % (_i + 1)] = (lambda i: lambda pc: paint_terms(pc, i))(_i)


# ---------------------------------------------------------------------------------------------------------------
# The table and the files.

def bleed(img):
    """Gives fully transparent pixels the colour of the nearest visible ones (their alpha stays 0). The program
    samples its textures with linear filters and mipmaps on straight alpha, where a transparent black neighbour
    would darken every edge."""
    alpha = img.getchannel("A")
    todo = alpha.point(lambda v: 255 if v == 0 else 0)
    rgb = img.convert("RGB")
    premultiplied = img.convert("RGBa")
    for radius in (1.5, 4, 12, 40):
        spread = premultiplied.filter(ImageFilter.GaussianBlur(radius)).convert("RGBA")
        now = ImageChops.multiply(todo, spread.getchannel("A").point(lambda v: 255 if v >= 24 else 0))
        rgb = Image.composite(spread.convert("RGB"), rgb, now)
        todo = ImageChops.subtract(todo, now)
    out = rgb.convert("RGBA")
    out.putalpha(alpha)
    return out


def read_table(path=TABLE):
    rows = []
    header = None
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if header is None:
                header = fields
                continue
            if len(fields) != len(header):
                raise SystemExit("%s: row with %d fields: %s" % (path, len(fields), line))
            row = dict(zip(header, fields))
            for k in ("x0", "y0", "x1", "y1"):
                row[k] = float(row[k])
            rows.append(row)
    return rows


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "resources"), help="folder for the PNG files")
    ap.add_argument("--only", help="draw only this file (for a quick look)")
    args = ap.parse_args()

    rows = read_table()
    groups = {}
    for r in rows:
        if r["file"] not in SIZES:
            raise SystemExit("atlas_cuts.tsv names an unknown file: " + r["file"])
        groups.setdefault((r["file"], r["piece"]), []).append(r)
    missing = sorted({p for (_, p), rs in groups.items() if any(r["drawn"] == "yes" for r in rs)} - set(PAINTERS))
    if missing:
        raise SystemExit("no painter for: " + ", ".join(missing))

    os.makedirs(args.out, exist_ok=True)
    for file in sorted(SIZES):
        if args.only and file != args.only:
            continue
        size = SIZES[file]
        canvas = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        for (gfile, name), grows in sorted(groups.items()):
            if gfile != file:
                continue
            drawn = [r for r in grows if r["drawn"] == "yes"]
            if not drawn:
                continue
            x0 = int(math.floor(min(min(r["x0"], r["x1"]) for r in drawn)))
            x1 = int(math.ceil(max(max(r["x0"], r["x1"]) for r in drawn)))
            y0 = int(math.floor(min(min(r["y0"], r["y1"]) for r in drawn)))
            y1 = int(math.ceil(max(max(r["y0"], r["y1"]) for r in drawn)))
            if x0 < 0 or y0 < 0 or x1 > size or y1 > size:
                raise SystemExit("%s %s lies outside the picture" % (file, name))
            pc = Piece(name, file, (x0, y0, x1, y1), drawn)
            img = PAINTERS[name](pc)
            if img.size != (pc.w, pc.h) or img.mode != "RGBA":
                raise SystemExit("painter %s gave %s %s, wanted %dx%d" % (name, img.mode, img.size, pc.w, pc.h))
            # y counts from the bottom edge: the piece's top row is size - y1.
            canvas.paste(img, (x0, size - y1))
        canvas = bleed(canvas)
        path = os.path.join(args.out, file)
        canvas.save(path, format="PNG", optimize=False, compress_level=9)
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    sys.path.insert(0, HERE)
    main()
