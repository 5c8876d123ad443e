#!/usr/bin/python3
"""Mock-ups of the screens, put together from the pictures in resources/ with the sprite placements and text
colours of the screens, for judging the artwork before (or besides) the real program's screenshots.

    /usr/bin/python3 tools/artwork/preview.py [--res DIR] [--out DIR]

Writes one PNG of 1024 x 768 per screen and language. Texts are drawn with the Debian fonts at about the size
the program uses; their exact places follow the screens' layouts (world position = text baseline, 2-D view 26.667 x 20).
"""
import argparse
import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
X, Y = 40.0 / 3.0, 10.0
PX = 1024 / (2 * X)

FONTS = {
    "sans": "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "bold": "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "cjk": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
}
SLOT_SIZE = {0: 12, 1: 12, 2: 14, 3: 14, 4: 16, 5: 16, 8: 20, 9: 20}

WHITE, BLACK, GREY, YELLOW, RED = (255, 255, 255), (0, 0, 0), (211, 211, 211), (255, 210, 0), (255, 0, 0)


class Screen:
    def __init__(self, res, clear=(255, 255, 255)):
        self.res = res
        self.im = Image.new("RGBA", (1024, 768), clear + (255,))
        self.cache = {}

    def tex(self, name):
        if name not in self.cache:
            self.cache[name] = Image.open(os.path.join(self.res, name)).convert("RGBA")
        return self.cache[name]

    @staticmethod
    def px(x, y):
        return (x + X) * PX, (Y - y) * PX

    def sprite(self, atlas, rect, pos, size):
        """Draws the cut-out rect (x0, y0, x1, y1; y from the bottom) of atlas centred at pos, size in units."""
        img = self.tex(atlas)
        S = img.height
        x0, y0, x1, y1 = rect
        mirror = x0 > x1
        l, r = min(x0, x1), max(x0, x1)
        piece = img.crop((int(l), int(S - y1), int(r + 0.999), int(S - y0 + 0.999)))
        if mirror:
            piece = piece.transpose(Image.Transpose.FLIP_LEFT_RIGHT)
        w, h = max(1, int(round(size[0] * PX))), max(1, int(round(size[1] * PX)))
        piece = piece.resize((w, h), Image.Resampling.BILINEAR)
        cx, cy = self.px(*pos)
        self.im.alpha_composite(piece, (int(round(cx - w / 2)), int(round(cy - h / 2))))

    def whole(self, name, pos, size, tint=None):
        img = self.tex(name)
        w, h = int(round(size[0] * PX)), int(round(size[1] * PX))
        img = img.resize((w, h), Image.Resampling.BILINEAR)
        if tint:
            r, g, b, a = img.split()
            r = r.point(lambda v: v * tint[0] // 255)
            g = g.point(lambda v: v * tint[1] // 255)
            b = b.point(lambda v: v * tint[2] // 255)
            img = Image.merge("RGBA", (r, g, b, a))
        cx, cy = self.px(*pos)
        self.im.alpha_composite(img, (int(round(cx - w / 2)), int(round(cy - h / 2))))

    def text(self, s, pos, colour, slot=0, centred=True, size=None):
        size = size or SLOT_SIZE.get(slot % 10, 12)
        bold = slot % 2 == 1 or slot in (9,)
        kind = "cjk" if any(ord(c) > 0x2E80 for c in s) else ("bold" if bold else "sans")
        f = ImageFont.truetype(FONTS[kind], size)
        x, y = self.px(*pos)
        ImageDraw.Draw(self.im).text((x, y), s, font=f, fill=colour, anchor="ms" if centred else "ls")

    def save(self, path):
        self.im.convert("RGB").save(path)


def fullwin(sc, atlas, rect):
    sc.sprite(atlas, rect, (0, 0), (2 * X, 2 * Y))


def top_bar(sc, logo_text=True):
    sc.sprite("Sheet.png", (30, 1248, 1070, 1303), (0, 0.95 * Y), (26.9623, 1.42589))
    sc.sprite("Sheet.png", (1370, 1386, 1475, 1423), (-0.05 * X, 0.95 * Y), (2.7337, 0.9633))


def logo_text(sc):
    sc.text("Kavlen-qx", (-0.05 * X, 0.95 * Y - 0.2), BLACK, slot=9, centred=False)


LEGENDS = {
    0: {"h5": "Core: Change", "h4": "Crust: Volume", "h3": "Size: Market Cap", "h2": "Distance: P/E",
        "h1": "Orbit: Trend", "speed": ("Speed", "Slow", "Fast"), "core": ("Down", "Flat", "Up"),
        "crust": ("Low", "High"), "size": ("Small", "Large"), "dist": ("Low", "High"), "dir": ("Falling", "Rising"),
        "add": "Add to Watch List", "details": "Stock Details", "watch": "Watch List", "more": "More Details",
        "delete": "Delete", "search": "Stock Search", "tab": "HK Main"},
    1: {"h5": "核心：升跌", "h4": "外殼：成交量", "h3": "大小：市值", "h2": "距離：市盈率", "h1": "軌道：走勢",
        "speed": ("速度", "慢", "快"), "core": ("Down", "Flat", "Up"), "crust": ("低", "高"), "size": ("小", "大"),
        "dist": ("低", "高"), "dir": ("下跌", "上升"), "add": "加入監察表", "details": "股份資料", "watch": "監察表",
        "more": "詳細監察表", "delete": "删除", "search": "股票搜尋", "tab": "香港主板"},
    2: {"h5": "核心：升跌", "h4": "外壳：成交量", "h3": "大小：市值", "h2": "距离：市盈率", "h1": "轨道：走势",
        "speed": ("速度", "慢", "快"), "core": ("Down", "Flat", "Up"), "crust": ("低", "高"), "size": ("小", "大"),
        "dist": ("低", "高"), "dir": ("下跌", "上升"), "add": "加入监察表 ", "details": "股份资料", "watch": "监察表",
        "more": "详细监察表", "delete": "删除", "search": "股票搜寻", "tab": "香港主板"},
}


def main_scene(sc, lang, filters_off=False):
    sc.whole("Orbit2x.png", (0, -0.4), (15.6, 15.6))
    import random
    rnd = random.Random(3)
    cols = [(232, 62, 56), (250, 212, 48), (64, 176, 80)]
    for i in range(26):
        r = rnd.choice([2, 3, 4, 6, 7.8]) * 0.78
        import math
        a = rnd.uniform(0, 6.283)
        s = rnd.uniform(0.35, 0.95)
        pos = (r * math.cos(a), -0.4 + r * math.sin(a))
        sc.whole("Core64.png", pos, (s, s), tint=rnd.choice(cols))
        sc.whole("Core64.png", pos, (s * 0.8, s * 0.8), tint=rnd.choice(cols))
    sc.whole("Core64.png", (0, -0.4), (1.0, 1.0), tint=(255, 200, 60))
    for k, (rr, lab) in enumerate([(2, "0"), (3, "25"), (4, "50"), (6, "100"), (10, "200")]):
        sc.text(lab, (0.2, -0.4 + rr * 0.78 + 0.08), BLACK, size=18, centred=True)
    # Left panel.
    L = LEGENDS[lang]
    S = "Sheet.png"
    sc.sprite(S, (1120, 1183, 1340, 1768), (-0.785 * X, -0.025 * Y), (5.984, 15.912))
    for i in range(6):
        sc.sprite(S, (530, 1468, 765, 1503), (-0.78 * X, -0.6 * Y + 0.24 * Y * i), (5.9345, 0.70709))
    on = not filters_off
    sc.sprite(S, (117, 1944, 145, 1972) if on else (33, 1944, 61, 1972), (-0.95 * X, 0.515 * Y), (0.717, 0.717))
    sc.sprite(S, (279, 1944, 307, 1972) if on else (195, 1944, 223, 1972), (-0.7875 * X, 0.515 * Y), (0.7163, 0.7163))
    sc.sprite(S, (399, 1944, 426, 1972) if on else (340, 1944, 368, 1972), (-0.625 * X, 0.515 * Y), (0.7045, 0.7306))
    sc.sprite(S, (116, 1821, 160, 1865) if on else (292, 1821, 336, 1865), (-0.9 * X, 0.265 * Y), (1.15, 1.15))
    sc.sprite(S, (28, 1821, 72, 1865) if on else (210, 1821, 253, 1865), (-0.675 * X, 0.265 * Y), (1.19, 1.19))
    sc.sprite(S, (431, 1786, 647, 1799), (-0.8 * X, 0.0225 * Y), (2.9946, 0.36046))
    sc.sprite(S, (679, 1782, 706, 1809), (-0.9 * X, 0.0225 * Y), (0.70711, 0.70711))
    sc.sprite(S, (459, 1854, 479, 1874), (-0.95 * X, 0.0225 * Y), (0.517573, 0.517573))
    sc.sprite(S, (524, 1844, 565, 1883), (-0.625 * X, 0.0225 * Y), (1.048451, 0.997307))
    sc.sprite(S, (431, 1786, 647, 1799), (-0.775 * X, -0.195 * Y), (4.991, 0.37548))
    sc.sprite(S, (679, 1782, 706, 1809), (-0.95 * X, -0.195 * Y), (0.70711, 0.70711))
    d_on, d_off = "DirectionOn.png", "DirectionOff.png"
    sc.sprite(d_on, (0, 0, 32, 32), (-0.65 * X, -0.45 * Y), (0.8569, 0.8569))
    sc.sprite(d_off if filters_off else d_on, (32, 0, 0, 32), (-0.9 * X, -0.45 * Y), (0.8569, 0.8569))
    sc.sprite(S, (431, 1786, 647, 1799), (-0.775 * X, -0.7 * Y), (4.991, 0.37548))
    sc.sprite(S, (679, 1782, 706, 1809), (-0.775 * X, -0.7 * Y), (0.70711, 0.70711))
    sc.sprite(S, (618, 1916, 632, 1952), (-0.577 * X, -0.1 * Y), (0.36538, 0.9386))
    # Right panels.
    S2 = "Sheet2.png"
    sc.sprite(S, (1367, 1448, 1605, 1770), (0.785 * X, 0.4 * Y), (6.0033, 8.1222))
    sc.sprite(S, (1367, 985, 1605, 1306), (0.7865 * X, -0.4 * Y), (6.0154, 8.9246))
    sc.sprite(S2, (246, 2, 480, 44), (0.79 * X, 0.535 * Y), (6.1025, 1.0953))
    sc.sprite(S, (530, 1468, 765, 1503), (0.79 * X, 0.61 * Y), (5.9345, 0.6629))
    sc.sprite(S2, (0, 48, 230, 90), (0.78 * X, 0.05 * Y), (5.6073, 1.0239))
    sc.sprite(S2, (494, 2, 726, 44), (0.795 * X, -0.38 * Y), (6.0999, 1.1043))
    sc.sprite(S2, (0, 48, 230, 90), (0.78 * X, -0.76 * Y), (5.6073, 1.0239))
    sc.sprite(S, (0, 48, 230, 90), (10.8, -1.45), (5, 3.1))
    sc.sprite(S, (669, 1916, 683, 1952), (0.58 * X, -0.1 * Y), (0.382597, 0.98283))
    sc.sprite(S, (1762, 1048, 2015, 1101), (0.7 * X + 1.1, -4.6), (5.8, 1.4))
    for i in range(2):
        sc.sprite(S2, (666, 386, 717, 410), (0.94 * X, -4.6 - 1.1 * i), (1.312, 0.61741))
    # Top bar.
    top_bar(sc)
    sc.sprite(S, (25, 1638, 1055, 1693), (0, 0.835 * Y), (26.962, 1.4397))
    sc.sprite(S, (30, 1633, 1070, 1693), (0, 0.7 * Y), (27.954, 1.8431))
    sc.sprite(S, (0, 253, 191, 285), (0.8 * X, 0.95 * Y), (4.942, 0.82799))
    sc.sprite(S, (1002, 1560, 1020, 1576), (0.65 * X, 0.95 * Y), (0.4477, 0.3979))
    sc.sprite(S, (735, 1779, 765, 1809), (-0.775 * X, 0.95 * Y), (0.76, 0.76))
    sc.sprite(S, (735, 1738, 765, 1768), (-0.9725 * X, 0.95 * Y), (0.76, 0.76))
    sc.sprite(S, (0, 301, 169, 338), (-0.825 * X, 0.835 * Y), (4.3461, 0.9515))
    sc.sprite(S, (0, 350, 169, 387), ((0.35 - 0.825) * X, 0.835 * Y), (4.3461, 0.9515))
    # Bottom bar.
    bar = {0: (0, 1976, 1024, 2048), 1: (0, 1825, 1024, 1898), 2: (0, 1900, 1024, 1973)}[lang]
    sc.sprite("Sheet3.png", bar, (0, -0.9 * Y), (26.809, 1.885))
    # Overlay texts of the main scene.
    logo_text(sc)
    sc.text(L["tab"], (-0.825 * X, 0.835 * Y - 0.1), WHITE, slot=4 + 10 * lang)
    sc.text("US Tech", ((0.35 - 0.825) * X, 0.835 * Y - 0.1), WHITE, slot=4 + 10 * lang)
    sc.text("14:32 Index up 1.2% as banks lead" if lang == 0 else "恒指半日升1.2%，銀行股領漲",
            (-8.5, 0.7 * Y - 0.15), WHITE, slot=1, centred=False)
    sc.text(L["search"], (0.8 * X - 1.5, 0.95 * Y - 0.125), GREY, slot=0 + 10 * lang, centred=False)
    sc.text("Last update 2024-05-10 16:08", (0.79 * X, 0.61 * Y - 0.05), YELLOW, slot=0)
    sc.text(L["add"], (0.78 * X, 0.05 * Y - 0.1), WHITE, slot=5 + 10 * lang)
    sc.text(L["details"], (0.79 * X, 0.535 * Y - 0.1), WHITE, slot=3 + 10 * lang)
    for i, (k, v) in enumerate([("Code", "0005"), ("Price", "64.35"), ("Change", "+0.85"), ("Volume", "18.2M")]):
        y = 0.1 * Y + 0.4 * Y * (6 - i) / 6 - 0.5
        sc.text(k, (0.58 * X, y), WHITE, slot=2, centred=False)
        sc.text(v, (0.85 * X, y), WHITE, slot=2, centred=False)
    sc.text(L["watch"], (0.795 * X, -0.38 * Y - 0.1), WHITE, slot=3 + 10 * lang)
    sc.text(L["more"], (0.78 * X, -0.76 * Y - 0.1), WHITE, slot=3 + 10 * lang)
    for i, name in enumerate(["HSBC Holdings", "Tencent"]):
        sc.text(name, (0.6 * X, -0.465 * Y - 1.1 * i), WHITE, slot=0, centred=False)
        sc.text(L["delete"], (0.94 * X, -4.6 - 1.1 * i - 0.1), WHITE, slot=0 + 10 * lang)
    heads = [("Header5", L["h5"]), ("Header4", L["h4"]), ("Header3", L["h3"]), ("Header2", L["h2"]),
             ("Header1", L["h1"]), ("Header0", L["speed"][0])]
    for name, s in heads:
        i = int(name[-1])
        sc.text(s, (-0.78 * X, -0.6 * Y + 0.24 * Y * i - 0.1), WHITE, slot=3 + 10 * lang)
    for (x, s) in zip((-0.95, -0.7875, -0.625), L["core"]):
        sc.text(s, (x * X, 0.515 * Y - 1), WHITE, slot=0)
    for (x, s) in zip((-0.9, -0.675), L["crust"]):
        sc.text(s, (x * X, 0.265 * Y - 1), WHITE, slot=0 + 10 * lang)
    for (x, s) in zip((-0.95, -0.625), L["size"]):
        sc.text(s, (x * X, 0.0225 * Y - 1), WHITE, slot=0 + 10 * lang)
    hx, hy = -0.78 * X, -0.6 * Y + 0.24 * Y * 2
    sc.text(L["dist"][0], (hx - 2, hy - 1.7), WHITE, slot=0 + 10 * lang)
    sc.text(L["dist"][1], (hx + 2, hy - 1.7), WHITE, slot=0 + 10 * lang)
    for (x, s) in zip((-0.9, -0.65), L["dir"]):
        sc.text(s, (x * X, -0.45 * Y - 0.75), WHITE, slot=0 + 10 * lang)
    hx, hy = -0.78 * X, -0.6 * Y
    sc.text(L["speed"][1], (hx - 2, hy - 1.7), WHITE, slot=0 + 10 * lang)
    sc.text(L["speed"][2], (hx + 2, hy - 1.7), WHITE, slot=0 + 10 * lang)


def message_box(sc, lines, lang):
    sc.sprite("Sheet.png", (1220, 1883, 1510, 2023), (0, 0), (7.1, 2.5))
    sc.sprite("Sheet.png", (1190, 1803, 1325, 1848), (0.1, -0.6), (6.8, 1))
    sc.text(lines[0], (0, 0.7), WHITE, slot=2 + 10 * lang)
    if len(lines) > 1:
        sc.text(lines[1], (0, 0.3), WHITE, slot=2 + 10 * lang)
    sc.text(["OK", "確定", "确定"][lang], (0.1, -0.75), WHITE, slot=3 + 10 * lang)


def screens(res, out):
    os.makedirs(out, exist_ok=True)
    S, S2, S3 = "Sheet.png", "Sheet2.png", "Sheet3.png"
    # Splash.
    for i, rect in enumerate([(0, 1280, 1024, 2048), (0, 498, 1024, 1268)]):
        sc = Screen(res)
        fullwin(sc, S2, rect)
        sc.save(os.path.join(out, "splash%d.png" % (i + 1)))
    # Login.
    sc = Screen(res)
    fullwin(sc, S, (1025, 0, 2046, 768))
    top_bar(sc)
    sc.sprite(S, (1220, 1881, 1510, 2023), (0, 0), (6, 1.6))
    logo_text(sc)
    sc.text("Loading...", (0, -0.1), WHITE, slot=3)
    sc.save(os.path.join(out, "login.png"))
    # Network error.
    sc = Screen(res)
    fullwin(sc, S, (1025, 0, 2046, 768))
    top_bar(sc)
    sc.sprite(S, (1220, 1883, 1510, 2023), (0, 0), (6.0, 2.5))
    sc.sprite(S, (1190, 1803, 1325, 1848), (1.1, -0.45), (2, 1))
    sc.sprite(S, (1190, 1803, 1325, 1848), (-1.1, -0.45), (2, 1))
    sc.text("Connection Error", (0, 0.45), WHITE, slot=3)
    sc.text("Retry", (1.1, -0.55), WHITE, slot=3)
    sc.text("Quit", (-1.1, -0.55), WHITE, slot=3)
    logo_text(sc)
    sc.save(os.path.join(out, "network_error.png"))
    # Main scene in three languages, with a message box in English.
    for lang in (0, 1, 2):
        sc = Screen(res)
        main_scene(sc, lang, filters_off=(lang == 1))
        if lang == 0:
            message_box(sc, ["Cannot add more than 3 stocks", "Please delete a stock to add"], 0)
        sc.save(os.path.join(out, "play_%s.png" % ["en", "tc", "sc"][lang]))
    # Search over the main scene.
    sc = Screen(res)
    main_scene(sc, 0)
    sc.sprite(S, (1765, 1636, 2015, 1997), (0.75 * X, 0.4 * Y), (6.6543, 9.6088))
    top = 0.67 * Y
    sc.sprite(S, (1767, 1551, 1997, 1569), (0.75 * X, top + 0.045 - 0.75 * 2), (6.54, 0.84))
    draw = ImageDraw.Draw(sc.im)
    for i in range(9):
        y = top - 0.75 * i - 0.255
        a, b = sc.px(7, y), sc.px(13, y)
        draw.line([a, b], fill=(200, 200, 200, 255))
    sc.sprite(S, (1765, 1136, 2015, 1497), (0.75 * X, 0.4 * Y), (6.6543, 9.6088))
    rows_y0 = top + 0.11
    sc.sprite(S2, (1932, 48, 1952, 386), (0.97 * X, (rows_y0 - 1.25 + rows_y0 - 6.75 + 1.5) / 2 - 0.25), (0.4725, 7.4869))
    sc.sprite(S, (1313, 989, 1320, 1131), (0.97 * X, rows_y0 - 1.25), (0.1477, 2.9964))
    sc.sprite(S2, (1930, 387, 1952, 407), (0.97 * X, rows_y0), (0.577, 0.52468))
    sc.sprite(S2, (1901, 27, 1923, 47), (0.97 * X, rows_y0 - 6.75 - 0.25), (0.577, 0.52468))
    sx, sy = 0.8 * X, 0.95 * Y
    sc.text("ha|", (sx - 2.0, sy - 0.125), BLACK, slot=2, centred=False)
    for k, n in enumerate(["Hang Lung Group", "Hang Seng Bank", "Haier Smart Home", "Haitong Securities",
                           "Hang Lung Properties", "Harbin Electric", "Hansoh Pharma", "Haidilao", "Hainan Meilan",
                           "Hanergy"]):
        sc.text(n, (sx - 3.3, sy - 2.915 - 0.75 * k), BLACK, slot=5, centred=False)
    sc.save(os.path.join(out, "search.png"))
    # Controls dialog, category dialog and market-data dialog over the scene.
    for lang in (0, 2):
        sc = Screen(res)
        main_scene(sc, lang)
        sc.sprite(S2, (1428, 0, 1758, 456), (0, 0), (8.50089, 11.7467))
        sc.sprite(S2, (383, 51, 496, 82), (-2.46, -5.23), (2.94132, 0.806912))
        sc.sprite(S2, (383, 51, 496, 82), (2.54, -5.23), (2.94132, 0.806912))
        row = {0: 0, 2: 1, 1: 2}[lang]
        ry = 2.9 - 1.28 * row
        sc.sprite(S, (1762, 1048, 2015, 1101), (0.05, ry), (8.05, 1.61))
        sc.sprite(S, (399, 1321, 417, 1337), (2.9, ry), (0.4821, 0.4285))
        sc.text(["CONTROLS", "控制", "控制"][lang], (0, 5.2), WHITE, slot=4 + 10 * lang)
        sc.text(["Language", "語言", "语言"][lang], (0, 4), BLACK, slot=3 + 10 * lang)
        sc.text(["CANCEL", "取消", "取消"][lang], (2.7, -5.3), WHITE, slot=3 + 10 * lang)
        sc.text(["OK", "確定", "确定"][lang], (-2.5, -5.3), WHITE, slot=3 + 10 * lang)
        sc.text("English", (-3.5, 2.9 - 0.2), WHITE, slot=4, centred=False)
        sc.text("简体中文", (-3.5, 1.62 - 0.2), WHITE, slot=24, centred=False)
        sc.text("繁体中文", (-3.5, 0.34 - 0.2), WHITE, slot=14, centred=False)
        sc.save(os.path.join(out, "controls_%s.png" % ["en", "tc", "sc"][lang]))
    sc = Screen(res)
    main_scene(sc, 0)
    sc.sprite(S2, (750, 0, 1080, 456), (0, 0), (8.5009, 11.7467))
    cats = ["Banks", "Property", "Technology", "Energy", "Utilities", "Telecommunications", "Consumer Goods",
            "Industrials"]
    draw = ImageDraw.Draw(sc.im)
    for i, c in enumerate(cats):
        y = 4 - 1.25 * i
        if not -4 < y < 4.5:
            continue
        sc.sprite(S, (802, 2017, 898, 2047) if i % 3 else (922, 2017, 1018, 2047), (2.0, y), (2.5126, 0.7852))
        draw.line([sc.px(-3.9, y - 0.66), sc.px(4.0, y - 0.66)], fill=(255, 255, 255, 255))
        sc.text(c, (-3.8, y - 0.2), WHITE, slot=4, centred=False)
    sc.sprite(S2, (383, 51, 496, 82), (-2.46, -5.23), (2.94132, 0.806912))
    sc.sprite(S2, (383, 51, 496, 82), (2.54, -5.23), (2.94132, 0.806912))
    sc.sprite(S2, (1932, 48, 1952, 386), (3.8, 0), (0.4725, 8.9843))
    sc.sprite(S, (1313, 989, 1320, 1131), (3.8, 3.0), (0.1477, 2.9964))
    sc.sprite(S2, (1930, 387, 1952, 407), (3.8, 4.25), (0.577, 0.52468))
    sc.sprite(S2, (1930, 27, 1952, 47), (3.8, -4.5), (0.577, 0.52468))
    sc.text("CATEGORY", (0, 5.2), WHITE, slot=4)
    sc.text("OK", (-2.5, -5.3), WHITE, slot=3)
    sc.text("CANCEL", (2.7, -5.3), WHITE, slot=3)
    sc.save(os.path.join(out, "categories.png"))
    sc = Screen(res)
    main_scene(sc, 0)
    sc.sprite(S2, (1092, 0, 1420, 456), (0, 0), (8.4670, 11.7712))
    items = [("g", "Hong Kong"), ("d", "HK Main Board"), ("d", "HK GEM"), ("g", "United States"), ("d", "US Tech"),
             ("d", "US Banks"), ("g", "China"), ("d", "Shanghai A")]
    for i in range(20):
        y = 3.99 - i
        if -3 < y < 5:
            draw = ImageDraw.Draw(sc.im)
            draw.line([sc.px(-3.9, y), sc.px(4.0, y)], fill=(255, 255, 255, 255))
    for i, (k, s) in enumerate(items):
        y = 4.5 - i
        if k == "g":
            sc.sprite(S, (40, 1358, 240, 1388), (0.04, y), (8.2, 1.0))
        else:
            sc.sprite(S, (802, 2017, 898, 2047) if i != 2 else (922, 2017, 1018, 2047), (2.0, y), (2.5126, 0.7852))
        sc.text(s, (-3.8, y - 0.1), WHITE, slot=4, centred=False)
    sc.sprite(S2, (383, 51, 496, 82), (-2.46, -5.23), (2.94132, 0.806912))
    sc.sprite(S2, (383, 51, 496, 82), (2.54, -5.23), (2.94132, 0.806912))
    sc.text("IMPORT MARKET DATA", (0, 5.2), WHITE, slot=4)
    sc.text("OK", (-2.5, -5.3), WHITE, slot=3)
    sc.text("CANCEL", (2.6, -5.3), WHITE, slot=3)
    sc.save(os.path.join(out, "market_data.png"))
    # Information page.
    sc = Screen(res)
    fullwin(sc, S, (1024, 0, 2046, 768))
    sc.sprite(S, (30, 1248, 1070, 1303), (0, 0.95 * Y), (26.9623, 1.42589))
    sc.sprite(S, (1370, 1386, 1475, 1423), (-0.05 * X, 0.95 * Y), (2.7337, 0.9633))
    sc.sprite(S, (1127, 952, 1180, 982), (-0.9 * X, 0.95 * Y), (1.3171, 0.7455))
    tab_x = [4 * i - 0.85 * X for i in range(3)]
    off = (Y - tab_x[-1] + 1) * 0.5
    shapes = [(818, 1076, 946, 1129), (966, 1003, 1094, 1056), (1125, 1003, 1252, 1056)]
    for i in range(3):
        sc.sprite(S, shapes[i], (tab_x[i] + off, 0.77 * Y), (4.16444, 1.70512))
        sc.text(["Hong Kong", "United States", "China"][i], (tab_x[i] + off, 0.75 * Y), WHITE, slot=5)
    sc.sprite(S, (1220, 1883, 1510, 2023), (0, 0), (5, 1.5))
    sc.text("Loading...", (0, -0.15), WHITE, slot=3)
    sc.text("Done", (-0.9 * X, 0.95 * Y - 0.15), WHITE, slot=3)
    logo_text(sc)
    sc.save(os.path.join(out, "information.png"))
    # Help pages.
    about = ["Veltrano was founded in 2009 and builds software that turns financial market data into pictures "
             "people can read at a glance.",
             "Its services cover market data visualisation, data feeds for brokers and banks, and custom "
             "dashboards for trading floors and research teams across Asia.",
             "Its systems run around the clock in two data centres, and a support desk helps every client "
             "with installation, accounts and questions about the data during trading hours."]
    for page in range(4):
        for lang in (0, 1, 2) if page == 0 else (0,):
            sc = Screen(res)
            fullwin(sc, S, (1024, 0, 2048, 768))
            tabs = [(818, 1002.75, 946, 1055.75), (966, 1003, 1094, 1056), (966, 1003, 1094, 1056),
                    (1125, 1003, 1252, 1056)]
            sel = [(818, 1075.75, 946, 1128.75), (966, 1076, 1094, 1129), (966, 1076, 1094, 1129),
                   (1125, 1076, 1252, 1129)]
            xs = [-0.4575, -0.1525, 0.1525, 0.4575]
            for i in range(4):
                sc.sprite(S, sel[i] if i == page else tabs[i], (xs[i] * X, 0.79 * Y), (4.16, 1.72))
            pic = {0: [(S2, (1027, 1280, 2048, 2048)), (S3, (0, 840, 1024, 1598)), (S3, (1024, 0, 2048, 766))][lang],
                   1: (S2, (1026, 498, 2048, 1270)), 2: (S3, (0, 0, 1024, 768)), 3: (S2, (1026, 498, 2048, 1270))}[page]
            fullwin(sc, *pic)
            if page == 3:
                for n in range(4):
                    sc.whole("%d.png" % (n + 1), (0, -7 - 30 * n + 12), (30, 30))
                sc.sprite(S2, (1932, 48, 1952, 386), (10, -0.5), (0.472546, 14.9738))
                sc.sprite(S, (1313, 989, 1320, 1131), (10, 5 - 12 * 8.9 / 69.2), (0.147708, 2.99636))
                sc.sprite(S2, (1930, 387, 1952, 407), (10, 6.75), (0.577, 0.52468))
                sc.sprite(S2, (1930, 27, 1952, 47), (10, -7.7), (0.577, 0.52468))
                sc.sprite(S, (1024, 688, 2048, 768), (0, 0.8 * Y), (26.918, 2.10297))
                sc.sprite(S, (1024, 0, 2048, 80), (0, -0.9 * Y), (26.918, 2.10297))
                for i in range(4):
                    sc.sprite(S, sel[i] if i == page else tabs[i], (xs[i] * X, 0.79 * Y), (4.16, 1.72))
            top_bar(sc)
            sc.sprite(S, (1127, 952, 1180, 982), (-0.9 * X, 0.95 * Y), (1.3066, 0.7396))
            logo_text(sc)
            titles = [["Controls", "About Veltrano", "Disclaimer", "Copyright"], ["控制", "關於翠峰數碼", "免責聲明", "版權"],
                      ["控制", "关于翠峰数码", "免责声明", "版权"]][lang]
            for i in range(4):
                sc.text(titles[i], (xs[i] * X, 0.77 * Y), WHITE, slot=5 + 10 * lang)
            sc.text(["Done", "完成", "完成"][lang], (-0.9 * X, 0.95 * Y - 0.1), WHITE, slot=1 + 10 * lang)
            if page in (1, 2):
                f = ImageFont.truetype(FONTS["sans"], 20)
                draw = ImageDraw.Draw(sc.im)
                paras = about if page == 1 else [
                    "The information shown by Kavlen-qx is provided for general information only. It is not an offer, "
                    "solicitation, recommendation or advice to buy or sell any security or to follow any trading "
                    "strategy. Quotes are delayed. While Veltrano takes care in compiling the data, neither Veltrano "
                    "nor its data suppliers warrant its accuracy, completeness, timeliness or reliability, and they "
                    "accept no liability for any loss arising from its use. Past performance is not a guide to "
                    "future results; consult a licensed professional before making investment decisions."]
                places = [(-9, 5), (-9, 3), (-9, 0)] if page == 1 else [(-4, 5.5)]
                width = 714 if page == 1 else 624
                for para, (x, y) in zip(paras, places):
                    px, py = sc.px(x, y)
                    line, lines = "", []
                    for w in para.split():
                        t = (line + " " + w).strip()
                        if f.getlength(t) > width:
                            lines.append(line)
                            line = w
                        else:
                            line = t
                    lines.append(line)
                    for k, ln in enumerate(lines):
                        draw.text((px, py + k * 24), ln, font=f, fill=WHITE, anchor="ls")
            sc.save(os.path.join(out, "help_page%d_%s.png" % (page, ["en", "tc", "sc"][lang])))
    # Watch page.
    sc = Screen(res)
    fullwin(sc, S3, (1026, 1282, 2048, 2048))
    sc.sprite(S, (30, 1248, 1070, 1303), (0, 0.95 * Y), (26.9623, 1.42589))
    sc.sprite(S, (1370, 1336, 1543, 1373), (-0.05 * X, 0.95 * Y), (4.5217, 0.967))
    sc.sprite(S2, (665, 298, 729, 331), (-0.925 * X, 0.95 * Y), (1.62207, 0.836378))
    sc.sprite(S, (25, 1640, 1050, 1688), (0, 5.6), (28, 0.8))
    sc.text("Kavlen-qx", (-0.925 * X + 0.05, 0.95 * Y - 0.125), WHITE, slot=1)
    sc.text("Watch Page", (-0.05 * X - 1, 0.95 * Y - 0.2), BLACK, slot=9, centred=False)
    o = 5.6 - 0.125
    sc.text("HSBC Holdings", (-0.98 * X, o), WHITE, slot=5, centred=False)
    sc.text("Delay Quote", (0.35 * X, o), RED, slot=3)
    sc.text("Last Update:", (0.7 * X, o), WHITE, slot=1)
    sc.text("16:08", (0.78 * X, o), WHITE, slot=1, centred=False)
    c1, c2, c3 = -0.99 * X, -0.52 * X, -0.02 * X
    for (c, y, s, v) in [(c1, o - 0.75, "Stock Code", "0005"), (c1, o - 1.5, "Low", "63.80"),
                         (c2, o - 0.75, "Nominal($)", "64.35"), (c2, o - 1.5, "Change($)", "+0.85"),
                         (c3, o - 0.75, "High", "64.60"), (c3, o - 1.5, "Turnover($)", "1.17B")]:
        sc.text(s, (c, y), WHITE, slot=1, centred=False)
        sc.text(v, (c + 3, y), WHITE, slot=1, centred=False)
    sc.save(os.path.join(out, "watch_page.png"))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--res", default=os.path.join(ROOT, "resources"))
    ap.add_argument("--out", default="/tmp/kavlen-artwork-preview")
    args = ap.parse_args()
    screens(args.res, args.out)
    print("mock-ups in", args.out)


if __name__ == "__main__":
    sys.exit(main())
