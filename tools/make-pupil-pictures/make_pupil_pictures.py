#!/usr/bin/env python3
"""Draws the pictures pupils choose themselves by in class mode (animals, fruit and things), as SVG.

Each picture is a 100x100 drawing on a round tinted badge, made of a few flat shapes so that it reads at
the size of a fingertip and from the back of a classroom. Written to src/app/pictures/<name>.svg; the
files are committed, so rerun this after changing a drawing. Standard library only.

  make_pupil_pictures.py [--out DIR]
"""
import argparse
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
INK = "#1F2937"


def el(tag, **attrs):
    parts = [f'{k.rstrip("_").replace("_", "-")}="{v}"' for k, v in attrs.items()]
    return f"<{tag} {' '.join(parts)}/>"


def circle(cx, cy, r, fill, stroke=INK, sw=2.5):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw)


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=2.5, rot=0):
    extra = {"transform": f"rotate({rot} {cx} {cy})"} if rot else {}
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw, **extra)


def rect(x, y, w, h, fill, rx=0, stroke=INK, sw=2.5):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke, stroke_width=sw)


def poly(points, fill, stroke=INK, sw=2.5):
    return el("polygon", points=" ".join(f"{x},{y}" for x, y in points), fill=fill, stroke=stroke,
              stroke_width=sw, stroke_linejoin="round")


def path(d, fill="none", stroke=INK, sw=2.5):
    return el("path", d=d, fill=fill, stroke=stroke, stroke_width=sw, stroke_linecap="round",
              stroke_linejoin="round")


def eyes(x1, x2, y, r=3):
    return [circle(x1, y, r, INK, sw=0), circle(x2, y, r, INK, sw=0),
            circle(x1 + 1, y - 1, 1, "#FFFFFF", sw=0), circle(x2 + 1, y - 1, 1, "#FFFFFF", sw=0)]


def smile(cx, cy, w=8):
    return path(f"M{cx - w} {cy} Q{cx} {cy + w * 0.8} {cx + w} {cy}")


def star_points(cx, cy, R, r, n=5):
    pts = []
    for i in range(2 * n):
        a = -math.pi / 2 + i * math.pi / n
        rad = R if i % 2 == 0 else r
        pts.append((round(cx + rad * math.cos(a), 1), round(cy + rad * math.sin(a), 1)))
    return pts


# name: (badge tint, shapes)
PICTURES = {
    "kucing": ("#FDE7C8", [poly([(28, 40), (32, 18), (46, 32)], "#F59E0B"), poly([(72, 40), (68, 18), (54, 32)], "#F59E0B"),
                           circle(50, 52, 26, "#F59E0B"), *eyes(41, 59, 48), poly([(47, 57), (53, 57), (50, 61)], "#EC4899", sw=1.5),
                           path("M30 58 L16 55 M30 62 L16 64 M70 58 L84 55 M70 62 L84 64", sw=2)]),
    "anjing": ("#E7DCCF", [ellipse(27, 46, 9, 18, "#92400E", rot=15), ellipse(73, 46, 9, 18, "#92400E", rot=-15),
                           circle(50, 50, 24, "#D6A772"), ellipse(50, 62, 12, 9, "#F3E2C7"), *eyes(41, 59, 46),
                           ellipse(50, 57, 5, 3.5, INK, sw=0), path("M50 61 L50 65 M44 66 Q50 70 56 66", sw=2)]),
    "kelinci": ("#F3E8FF", [ellipse(40, 26, 7, 20, "#FFFFFF", rot=-8), ellipse(60, 26, 7, 20, "#FFFFFF", rot=8),
                            ellipse(40, 26, 3, 13, "#F9A8D4", sw=0, rot=-8), ellipse(60, 26, 3, 13, "#F9A8D4", sw=0, rot=8),
                            circle(50, 58, 22, "#FFFFFF"), *eyes(42, 58, 55), ellipse(50, 63, 3.5, 2.5, "#EC4899", sw=0),
                            path("M46 68 Q50 71 54 68", sw=2)]),
    "ikan": ("#DBEAFE", [poly([(70, 50), (88, 36), (88, 64)], "#F97316"), ellipse(46, 50, 28, 18, "#FB923C"),
                         path("M38 36 Q44 50 38 64", sw=2), circle(30, 46, 3.5, INK, sw=0), path("M22 54 Q26 56 28 54", sw=2)]),
    "burung": ("#E0F2FE", [circle(50, 52, 24, "#38BDF8"), ellipse(54, 58, 13, 9, "#0EA5E9", rot=-20),
                           poly([(28, 48), (14, 52), (28, 56)], "#F59E0B"), *eyes(38, 50, 44),
                           path("M44 76 L42 84 M56 76 L58 84", sw=3), path("M50 28 Q54 20 60 24", sw=2.5)]),
    "gajah": ("#E5E7EB", [ellipse(26, 48, 14, 18, "#9CA3AF"), ellipse(74, 48, 14, 18, "#9CA3AF"), circle(50, 46, 22, "#9CA3AF"),
                          path("M50 54 Q50 78 62 80", sw=10, stroke="#9CA3AF"), path("M50 54 Q50 78 62 80", sw=2.5),
                          *eyes(42, 58, 42)]),
    "kura_kura": ("#DCFCE7", [ellipse(78, 58, 10, 8, "#86EFAC"), circle(84, 56, 1.8, INK, sw=0),
                              ellipse(30, 70, 6, 5, "#86EFAC"), ellipse(64, 70, 6, 5, "#86EFAC"),
                              path("M18 66 Q14 64 16 60", sw=2.5), path("M20 66 A30 26 0 0 1 72 66 Z", fill="#16A34A"),
                              poly([(46, 46), (54, 50), (54, 58), (46, 62), (38, 58), (38, 50)], "#22C55E", sw=2)]),
    "katak": ("#D9F99D", [circle(36, 34, 10, "#65A30D"), circle(64, 34, 10, "#65A30D"), ellipse(50, 56, 28, 20, "#84CC16"),
                          circle(36, 34, 5, "#FFFFFF", sw=0), circle(64, 34, 5, "#FFFFFF", sw=0), circle(36, 35, 2.5, INK, sw=0),
                          circle(64, 35, 2.5, INK, sw=0), path("M36 60 Q50 70 64 60", sw=2.5)]),
    "ayam": ("#FEF9C3", [path("M42 26 Q44 16 50 22 Q54 14 58 24", fill="#EF4444"), circle(50, 50, 24, "#FFFFFF"),
                         poly([(70, 48), (84, 52), (70, 56)], "#F59E0B"), *eyes(56, 64, 44),
                         ellipse(60, 62, 4, 6, "#EF4444", sw=1.5), ellipse(40, 56, 12, 8, "#FDE68A", rot=-15),
                         path("M44 74 L42 84 M56 74 L58 84", sw=3)]),
    "beruang": ("#EADBC8", [circle(30, 30, 10, "#8B5E3C"), circle(70, 30, 10, "#8B5E3C"), circle(50, 52, 26, "#A0522D"),
                            ellipse(50, 62, 12, 9, "#D2B48C"), *eyes(41, 59, 48), ellipse(50, 58, 4.5, 3.5, INK, sw=0),
                            path("M46 65 Q50 68 54 65", sw=2)]),
    "apel": ("#FEE2E2", [path("M50 30 Q52 20 58 16", sw=3), ellipse(60, 24, 8, 4, "#22C55E", rot=-30),
                         path("M50 32 C30 20 14 40 22 62 C28 80 42 84 50 78 C58 84 72 80 78 62 C86 40 70 20 50 32 Z", fill="#EF4444"),
                         ellipse(36, 46, 4, 8, "#FCA5A5", sw=0, rot=20)]),
    "pisang": ("#FEF3C7", [path("M22 34 C26 70 56 84 82 66 C66 68 44 62 34 32 Z", fill="#FACC15"), path("M22 34 L18 26", sw=4),
                           path("M80 66 L84 68", sw=4)]),
    "jeruk": ("#FFEDD5", [circle(50, 54, 26, "#FB923C"), ellipse(56, 26, 9, 5, "#22C55E", rot=-20), path("M50 28 L50 32", sw=3),
                          circle(42, 46, 1.5, "#FDBA74", sw=0), circle(58, 60, 1.5, "#FDBA74", sw=0), circle(48, 66, 1.5, "#FDBA74", sw=0)]),
    "anggur": ("#EDE9FE", [path("M50 22 L50 30", sw=3), ellipse(60, 24, 8, 4, "#22C55E", rot=-20),
                           *[circle(x, y, 8, "#8B5CF6") for x, y in ((38, 38), (50, 38), (62, 38), (44, 50), (56, 50), (50, 62),
                                                                     (38, 52), (62, 52), (50, 74))]]),
    "semangka": ("#DCFCE7", [path("M14 40 A36 36 0 0 0 86 40 Z", fill="#16A34A"), path("M20 40 A30 30 0 0 0 80 40 Z", fill="#F87171", stroke="none"),
                             path("M14 40 L86 40", sw=2.5), *[ellipse(x, y, 2, 3.5, INK, sw=0) for x, y in ((36, 50), (50, 56), (64, 50), (44, 62), (56, 62))]]),
    "stroberi": ("#FFE4E6", [path("M50 84 C26 70 22 40 34 32 L66 32 C78 40 74 70 50 84 Z", fill="#E11D48"),
                             poly([(32, 32), (40, 22), (50, 30), (60, 22), (68, 32)], "#22C55E"),
                             *[ellipse(x, y, 1.6, 2.4, "#FDE68A", sw=0) for x, y in ((42, 44), (58, 44), (50, 54), (40, 60), (60, 60), (50, 70))]]),
    "ceri": ("#FCE7F3", [path("M36 60 Q40 34 58 20 Q60 36 66 58", sw=3, stroke="#15803D"), circle(36, 66, 13, "#DC2626"),
                         circle(66, 64, 13, "#DC2626"), ellipse(62, 22, 9, 4, "#22C55E", rot=-25),
                         ellipse(32, 62, 3, 5, "#FCA5A5", sw=0), ellipse(62, 60, 3, 5, "#FCA5A5", sw=0)]),
    "nanas": ("#FEF9C3", [poly([(50, 10), (56, 30), (44, 30)], "#22C55E"), poly([(36, 16), (50, 32), (42, 34)], "#16A34A"),
                          poly([(64, 16), (58, 34), (50, 32)], "#16A34A"), ellipse(50, 60, 20, 26, "#F59E0B"),
                          path("M34 48 L62 80 M66 48 L38 80 M32 62 L50 84 M68 62 L50 84 M40 38 L66 66 M60 38 L34 66", sw=1.8, stroke="#B45309")]),
    "pir": ("#ECFCCB", [path("M50 26 C40 26 40 42 36 50 C26 66 34 84 50 84 C66 84 74 66 64 50 C60 42 60 26 50 26 Z", fill="#A3E635"),
                        path("M50 26 L52 16", sw=3), ellipse(60, 18, 7, 3.5, "#22C55E", rot=-20), ellipse(42, 62, 3, 7, "#D9F99D", sw=0)]),
    "mangga": ("#FEF3C7", [path("M26 56 C24 32 52 20 70 30 C86 40 80 70 58 78 C40 84 28 72 26 56 Z", fill="#FBBF24"),
                           path("M62 26 Q66 18 72 16", sw=3), ellipse(76, 22, 8, 4, "#22C55E", rot=-15),
                           path("M58 30 C70 36 74 52 66 66", sw=0, fill="#F97316")]),
    "bola": ("#DBEAFE", [circle(50, 50, 30, "#FFFFFF"),
                         path("M50 20 A30 30 0 0 1 76 35 L50 50 Z", fill="#EF4444", sw=2),
                         path("M76 65 A30 30 0 0 1 50 80 L50 50 Z", fill="#FACC15", sw=2),
                         path("M24 65 A30 30 0 0 1 24 35 L50 50 Z", fill="#3B82F6", sw=2),
                         circle(50, 50, 30, "none"), circle(50, 50, 5, "#FFFFFF")]),
    "buku": ("#E0E7FF", [poly([(18, 30), (50, 36), (50, 80), (18, 74)], "#6366F1"), poly([(82, 30), (50, 36), (50, 80), (82, 74)], "#818CF8"),
                         path("M24 44 L44 48 M24 54 L44 58 M56 48 L76 44 M56 58 L76 54", sw=2, stroke="#FFFFFF")]),
    "pensil": ("#FEF9C3", [poly([(22, 74), (30, 82), (80, 32), (72, 24)], "#FACC15"), poly([(22, 74), (30, 82), (16, 88)], "#FDE68A"),
                           poly([(16, 88), (19, 85), (20, 86)], INK, sw=2), poly([(72, 24), (80, 32), (86, 26), (78, 18)], "#F472B6")]),
    "payung": ("#E0F2FE", [path("M14 50 A36 30 0 0 1 86 50 Q80 44 74 50 Q68 44 62 50 Q56 44 50 50 Q44 44 38 50 Q32 44 26 50 Q20 44 14 50 Z", fill="#0EA5E9"),
                           path("M50 50 L50 78 Q50 86 42 84", sw=3.5), path("M50 20 L50 14", sw=3)]),
    "topi": ("#FEE2E2", [ellipse(50, 68, 36, 8, "#DC2626"), path("M30 68 L32 36 Q50 26 68 36 L70 68 Z", fill="#EF4444"),
                         rect(31, 56, 38, 7, "#FDE68A", sw=2)]),
    "mobil": ("#DCFCE7", [path("M14 64 L14 52 Q16 46 24 46 L32 46 L40 34 L64 34 L74 46 L82 48 Q86 50 86 56 L86 64 Z", fill="#22C55E"),
                          poly([(44, 38), (56, 38), (56, 46), (38, 46)], "#E0F2FE", sw=2), poly([(60, 38), (68, 46), (60, 46)], "#E0F2FE", sw=2),
                          circle(30, 66, 8, INK, sw=0), circle(70, 66, 8, INK, sw=0), circle(30, 66, 3, "#D1D5DB", sw=0),
                          circle(70, 66, 3, "#D1D5DB", sw=0)]),
    "kapal": ("#DBEAFE", [path("M14 60 L86 60 L74 78 L26 78 Z", fill="#F97316"), path("M50 60 L50 18", sw=3),
                          poly([(52, 20), (52, 56), (80, 56)], "#FFFFFF"), poly([(48, 28), (48, 56), (26, 56)], "#FDE68A"),
                          path("M10 86 Q20 80 30 86 Q40 92 50 86 Q60 80 70 86 Q80 92 90 86", sw=2.5, stroke="#2563EB")]),
    "bintang": ("#FEF9C3", [poly(star_points(50, 52, 34, 15), "#FACC15"), *eyes(43, 57, 50, 2.5), smile(50, 58, 5)]),
    "bulan": ("#E0E7FF", [path("M58 16 A34 34 0 1 0 84 66 A28 28 0 1 1 58 16 Z", fill="#FDE047"), circle(74, 26, 2.5, "#FDE047", sw=0),
                          circle(82, 40, 1.8, "#FDE047", sw=0)]),
    "rumah": ("#FFEDD5", [poly([(14, 48), (50, 18), (86, 48)], "#DC2626"), rect(22, 46, 56, 36, "#FDE68A"), rect(44, 60, 14, 22, "#92400E"),
                          rect(28, 54, 11, 11, "#BAE6FD", sw=2), rect(63, 54, 11, 11, "#BAE6FD", sw=2)]),
    # The pupil rounds go to before one is chosen: a plain figure.
    "tanpa_nama": ("#F3F4F6", [circle(50, 38, 14, "#9CA3AF"), path("M24 82 Q24 58 50 58 Q76 58 76 82 Z", fill="#9CA3AF")]),
}


def svg(tint, shapes):
    body = [el("circle", cx=50, cy=50, r=48, fill=tint)] + shapes
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">'
            + "".join(body) + "</svg>\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=str(ROOT / "src" / "app" / "pictures"))
    args = parser.parse_args()
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for name, (tint, shapes) in PICTURES.items():
        (out / f"{name}.svg").write_text(svg(tint, shapes), encoding="utf-8")
    print(f"wrote {len(PICTURES)} pictures to {out}")


if __name__ == "__main__":
    main()
