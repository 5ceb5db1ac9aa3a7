#!/usr/bin/env python3
"""Builds the music fonts (TrueType) from the glyph manifest.

Inputs, all beside this script:
  families.tsv  one row per font: names, vertical metrics, average width, letter source, variables
  sources.tsv   the OFL fonts glyphs are copied from: Debian package, file pattern, copyright line
  paths.tsv     our own drawings: SVG path data in font units, y pointing up
  manifest.tsv  one row per glyph: set, code, glyph recipe, advance rule, meaning

Every code c of a font is reachable at U+F000+c (what the drawing uses), at U+00cc and, for
0x80-0x9F, at its Windows-1252 code point. The output is byte-identical for identical inputs.
"""
import argparse
import csv
import glob
import math
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampFromString
from fontTools.misc.transform import Transform
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.reverseContourPen import ReverseContourPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.svgLib.path import parse_path
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
UNITS_PER_EM = 1000
FONT_DATE = timestampFromString("Thu Jan  1 00:00:00 2026")
FONT_VERSION = "1.000"
PUA_BASE = 0xF000
OWN_COPYRIGHT = "Copyright (c) 2026 The Velmaro authors (glyph drawings and font build)"
LICENCE = ("This Font Software is licensed under the SIL Open Font License, Version 1.1. "
           "This license is available with a FAQ at: https://openfontlicense.org")
LICENCE_URL = "https://openfontlicense.org"
# Largest distance between a cubic source curve and its quadratic replacement, in font units.
CURVE_TOLERANCE = 1.0
# Points sampled per curve segment when deciding which contours are holes.
CURVE_SAMPLES = 8
TAB_SET = "Tab"


class BuildError(Exception):
    pass


def read_table(name):
    """Rows of a tab-separated file as dicts; '#' starts a comment line."""
    path = os.path.join(HERE, name)
    with open(path, encoding="utf-8", newline="") as f:
        lines = [line for line in f if line.strip() and not line.startswith("#")]
    reader = csv.DictReader(lines, delimiter="\t", quoting=csv.QUOTE_NONE)
    rows = []
    for number, row in enumerate(reader, start=2):
        if None in row or any(value is None for value in row.values()):
            raise BuildError(f"{name}: row {number} has the wrong number of columns")
        row["_where"] = f"{name} row {number}"
        rows.append(row)
    return rows


def resolve_sources(share_dir):
    """Source key -> (path, copyright); fails naming the Debian package that is missing."""
    sources = {}
    for row in read_table("sources.tsv"):
        matches = sorted(glob.glob(os.path.join(share_dir, row["pattern"])))
        if not matches:
            raise BuildError(f"source font {row['pattern']} not found under {share_dir}: "
                             f"install the Debian package {row['package']}")
        sources[row["key"]] = (matches[-1], row["copyright"])
    return sources


class SourceFonts:
    """Opens source fonts on first use."""

    def __init__(self, sources):
        self.sources = sources
        self.fonts = {}

    def glyph_set(self, key):
        if key not in self.sources:
            raise BuildError(f"unknown source font {key}")
        if key not in self.fonts:
            font = TTFont(self.sources[key][0], lazy=True)
            self.fonts[key] = (font, font.getGlyphSet())
        return self.fonts[key]


def parse_modifiers(tokens, where):
    """Modifiers of one component: s=sx[,sy] at=dx,dy rot=deg squash=ymin,ymax,factor."""
    mods = {"scale": (1.0, 1.0), "at": (0.0, 0.0), "rot": 0.0, "squash": []}
    for token in tokens:
        key, _, value = token.partition("=")
        try:
            numbers = [float(v) for v in value.split(",")]
        except ValueError:
            raise BuildError(f"{where}: bad modifier {token}") from None
        if key == "s" and len(numbers) in (1, 2):
            mods["scale"] = (numbers[0], numbers[-1])
        elif key == "at" and len(numbers) == 2:
            mods["at"] = tuple(numbers)
        elif key == "rot" and len(numbers) == 1:
            mods["rot"] = numbers[0]
        elif key == "squash" and len(numbers) == 3:
            mods["squash"].append(tuple(numbers))
        else:
            raise BuildError(f"{where}: bad modifier {token}")
    return mods


class SquashPen(TransformPen):
    """Shortens ascenders or descenders: y beyond a limit moves towards it by a factor."""

    def __init__(self, out_pen, squashes):
        super().__init__(out_pen, Transform())
        self.squashes = squashes

    def _map(self, point):
        x, y = point
        for low, high, factor in self.squashes:
            if y > high:
                y = high + (y - high) * factor
            elif y < low:
                y = low + (y - low) * factor
        return (x, y)

    def moveTo(self, pt):
        self._outPen.moveTo(self._map(pt))

    def lineTo(self, pt):
        self._outPen.lineTo(self._map(pt))

    def curveTo(self, *points):
        self._outPen.curveTo(*[self._map(p) for p in points])

    def qCurveTo(self, *points):
        self._outPen.qCurveTo(*[p if p is None else self._map(p) for p in points])


def split_contours(recording):
    contours, current = [], []
    for operator, operands in recording.value:
        current.append((operator, operands))
        if operator in ("closePath", "endPath"):
            contours.append(current)
            current = []
    if current:
        contours.append(current + [("closePath", ())])
    return contours


def flatten(contour):
    """Polygon approximating a contour, for areas and containment."""
    points, last = [], None
    for operator, operands in contour:
        if operator == "moveTo":
            last = operands[0]
            points.append(last)
        elif operator == "lineTo":
            last = operands[0]
            points.append(last)
        elif operator == "curveTo":
            p0, (p1, p2, p3) = last, operands
            for i in range(1, CURVE_SAMPLES + 1):
                t = i / CURVE_SAMPLES
                u = 1 - t
                points.append((u**3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t**3 * p3[0],
                               u**3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t**3 * p3[1]))
            last = p3
        elif operator == "qCurveTo":
            for p in operands:
                if p is not None:
                    points.append(p)
            last = operands[-1]
    return points


def signed_area(polygon):
    return 0.5 * sum(x0 * y1 - x1 * y0
                     for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]))


def contains(polygon, point):
    x, y = point
    inside = False
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


def orient(contours):
    """TrueType orientation: outlines clockwise, holes (odd nesting depth) counter-clockwise.

    Source fonts (PostScript orientation), our drawings and mirrored components then all
    agree, so overlapping components add up instead of cancelling."""
    polygons = [flatten(c) for c in contours]
    result = []
    for i, contour in enumerate(contours):
        polygon = polygons[i]
        if len(polygon) < 3:
            continue
        probe = polygon[0]
        depth = sum(1 for j, other in enumerate(polygons)
                    if j != i and len(other) > 2 and abs(signed_area(other)) > abs(signed_area(polygon))
                    and contains(other, probe))
        clockwise = signed_area(polygon) < 0
        if clockwise == (depth % 2 == 1):
            pen = RecordingPen()
            reverse = ReverseContourPen(pen)
            for operator, operands in contour:
                getattr(reverse, operator)(*operands)
            contour = pen.value
        result.append(contour)
    return result


class FontSet:
    """Everything one font is built from: its family row and its glyph recipes by code."""

    def __init__(self, family, recipes):
        self.family = family
        self.recipes = recipes
        self.glyphs = {}
        self.used_sources = set()


class GlyphBuilder:
    def __init__(self, sources, paths):
        self.sources = sources
        self.paths = paths

    def component(self, font_set, spec, where, stack):
        """Contours of one component of a recipe, transformed and oriented."""
        head, *tokens = spec.split()
        source, _, name = head.partition(":")
        mods = parse_modifiers(tokens, where)
        recording = RecordingPen()
        sx, sy = mods["scale"]
        transform = (Transform().translate(*mods["at"]).rotate(math.radians(mods["rot"]))
                     .scale(sx, sy))
        pen = SquashPen(TransformPen(recording, transform), mods["squash"])
        advance = None
        if source == "S":
            if name not in self.paths:
                raise BuildError(f"{where}: no path {name} in paths.tsv")
            parse_path(self.paths[name], pen)
        elif source == "C":
            code = int(name)
            contours, advance = self.glyph(font_set, code, where, stack)
            for contour in contours:
                for operator, operands in contour:
                    getattr(pen, operator)(*operands)
        else:
            key = font_set.family["letters"] if source == "L" else source
            font, glyph_set = self.sources.glyph_set(key)
            if name not in glyph_set:
                raise BuildError(f"{where}: no glyph {name} in source font {key}")
            glyph_set[name].draw(pen)
            advance = font["hmtx"][name][0]
            font_set.used_sources.add(key)
        if advance is not None:
            advance *= abs(sx)
        return orient(split_contours(recording)), advance

    def glyph(self, font_set, code, where, stack=()):
        """Contours and advance of a code, built once per font."""
        if code in font_set.glyphs:
            return font_set.glyphs[code]
        if code in stack:
            raise BuildError(f"{where}: glyph {code} refers to itself")
        if code not in font_set.recipes:
            raise BuildError(f"{where}: {font_set.family['family']} has no code {code}")
        row = font_set.recipes[code]
        try:
            contours, first_advance = [], None
            for index, spec in enumerate(row["glyph"].split("|")):
                spec = spec.strip().format(**font_set.family["vars"])
                part, advance = self.component(font_set, spec, row["_where"], stack + (code,))
                contours.extend(part)
                if index == 0:
                    first_advance = advance
            contours, advance = self.apply_advance(font_set, row, contours, first_advance, stack + (code,))
        except (KeyError, ValueError, IndexError) as error:
            raise BuildError(f"{row['_where']}: bad recipe for {font_set.family['family']}: {error!r}") from None
        font_set.glyphs[code] = (contours, advance)
        return font_set.glyphs[code]

    def apply_advance(self, font_set, row, contours, first_advance, stack):
        """Advance rules: src (first component's), ink (zero side bearings), center=N (advance N,
        ink centred), c=CODE (advance of another code), N (advance N, outline unchanged)."""
        rule = row["advance"]
        bounds = bounds_of(contours)
        shift = 0.0
        if rule == "src":
            if first_advance is None:
                raise BuildError(f"{row['_where']}: 'src' advance needs a source glyph first")
            advance = first_advance
        elif rule == "ink":
            if bounds is None:
                raise BuildError(f"{row['_where']}: 'ink' advance of an empty glyph")
            shift = -bounds[0]
            advance = bounds[2] - bounds[0]
        elif rule.startswith("center="):
            advance = float(rule[len("center="):])
            if bounds is not None:
                shift = advance / 2 - (bounds[0] + bounds[2]) / 2
        elif rule.startswith("c="):
            _, advance = self.glyph(font_set, int(rule[2:]), row["_where"], stack)
        else:
            try:
                advance = float(rule)
            except ValueError:
                raise BuildError(f"{row['_where']}: bad advance rule {rule}") from None
        if shift:
            contours = translate(contours, shift)
        return contours, round(advance)


def translate(contours, dx):
    result = []
    for contour in contours:
        recording = RecordingPen()
        pen = TransformPen(recording, Transform().translate(dx, 0))
        for operator, operands in contour:
            getattr(pen, operator)(*operands)
        result.append(recording.value)
    return result


def bounds_of(contours):
    pen = BoundsPen(None)
    for contour in contours:
        for operator, operands in contour:
            getattr(pen, operator)(*operands)
    return pen.bounds


def to_truetype(contours):
    pen = TTGlyphPen(None)
    quadratic = Cu2QuPen(pen, CURVE_TOLERANCE)
    for contour in contours:
        for operator, operands in contour:
            getattr(quadratic, operator)(*operands)
    return pen.glyph()


def notdef_glyph(family):
    """A hollow box: what a code the font lacks shows."""
    width, stroke = 400, 50
    top = family["ascent"] - 100
    pen = TTGlyphPen(None)
    outer = [(50, 0), (50, top), (50 + width, top), (50 + width, 0)]  # clockwise
    inner = [(50 + stroke, stroke), (50 + width - stroke, stroke), (50 + width - stroke, top - stroke),
             (50 + stroke, top - stroke)]  # counter-clockwise: the hole
    for corners in (outer, inner):
        pen.moveTo(corners[0])
        for corner in corners[1:]:
            pen.lineTo(corner)
        pen.closePath()
    return pen.glyph(), width + 100


def code_points(code):
    """Every Unicode code point that reaches a code of a music font."""
    points = [PUA_BASE + code, code]
    if 0x80 <= code <= 0x9F:
        try:
            point = ord(bytes([code]).decode("cp1252"))
        except UnicodeDecodeError:
            point = None
        if point is not None and point != code:
            points.append(point)
    return points


def glyph_name(code):
    return f"c{code:03d}"


def build_font(family, font_set, builder, sources, out_dir):
    codes = sorted(font_set.recipes)
    glyphs, metrics, cmap = {}, {}, {}
    glyphs[".notdef"], width = notdef_glyph(family)
    metrics[".notdef"] = (width, 50)
    for code in codes:
        contours, advance = builder.glyph(font_set, code, font_set.recipes[code]["_where"])
        name = glyph_name(code)
        glyph = to_truetype(contours)
        glyph.recalcBounds(None)
        glyphs[name] = glyph
        metrics[name] = (advance, getattr(glyph, "xMin", 0) if contours else 0)
        for point in code_points(code):
            cmap[point] = name
    order = [".notdef"] + [glyph_name(c) for c in codes]

    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=family["ascent"], descent=-family["descent"], lineGap=0)
    copyrights = [OWN_COPYRIGHT] + sorted({sources.sources[key][1] for key in font_set.used_sources})
    ps_name = family["family"].replace(" ", "") + "-Regular"
    fb.setupNameTable({
        "copyright": "\n".join(copyrights),
        "familyName": family["family"],
        "styleName": "Regular",
        "uniqueFontIdentifier": f"Velmaro: {family['full']}: {FONT_VERSION}",
        "fullName": family["full"],
        "version": f"Version {FONT_VERSION}",
        "psName": ps_name,
        "licenseDescription": LICENCE,
        "licenseInfoURL": LICENCE_URL,
    }, mac=False)
    fb.setupOS2(
        version=4,
        xAvgCharWidth=family["avg_width"],
        usWeightClass=400,
        fsType=0,
        achVendID="VLMR",
        fsSelection=0x40 | 0x80,  # regular, use typo metrics
        sTypoAscender=family["ascent"],
        sTypoDescender=-family["descent"],
        sTypoLineGap=0,
        usWinAscent=family["ascent"],
        usWinDescent=family["descent"],
        sxHeight=family["x_height"],
        sCapHeight=family["ascent"],
        ulCodePageRange1=1,
        ulCodePageRange2=0,
    )
    fb.setupPost(keepGlyphNames=True)
    fb.setupHead(unitsPerEm=UNITS_PER_EM, created=FONT_DATE, modified=FONT_DATE,
                 fontRevision=float(FONT_VERSION))
    path = os.path.join(out_dir, family["file"])
    fb.font.save(path)
    return path


def read_families():
    families = []
    for row in read_table("families.tsv"):
        try:
            variables = dict(item.split("=", 1) for item in row["vars"].split()) if row["vars"] != "-" else {}
            families.append({
                "set": row["set"],
                "family": row["family"],
                "full": row["full name"],
                "file": row["file"],
                "ascent": int(row["ascent"]),
                "descent": int(row["descent"]),
                "avg_width": int(row["average width"]),
                "x_height": int(row["x-height"]),
                "letters": row["letters"],
                "tablature": row["tablature"] == "yes",
                "vars": variables,
            })
        except ValueError as error:
            raise BuildError(f"{row['_where']}: {error}") from None
    return families


def recipes_for(family, manifest):
    """The family's rows: its own set overrides the shared tablature set."""
    recipes = {}
    for wanted in ([TAB_SET] if family["tablature"] else []) + [family["set"]]:
        for row in manifest:
            if row["set"] == wanted:
                recipes[int(row["code"])] = row
    return recipes


def check_manifest(manifest, families):
    known = {f["set"] for f in families} | {TAB_SET}
    seen = set()
    for row in manifest:
        if row["set"] not in known:
            raise BuildError(f"{row['_where']}: unknown set {row['set']}")
        if not row["code"].isdigit() or not 32 <= int(row["code"]) <= 255:
            raise BuildError(f"{row['_where']}: code must be 32..255")
        key = (row["set"], int(row["code"]))
        if key in seen:
            raise BuildError(f"{row['_where']}: code {key[1]} listed twice for {key[0]}")
        seen.add(key)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", help="folder the fonts are written to")
    parser.add_argument("--share-dir", default="/usr/share", help="where Debian installs fonts")
    parser.add_argument("--print-sources", action="store_true",
                        help="print the source font files (one a line) and stop")
    args = parser.parse_args()
    try:
        sources = SourceFonts(resolve_sources(args.share_dir))
        if args.print_sources:
            print("\n".join(path for path, _ in sources.sources.values()))
            return 0
        if not args.out:
            parser.error("--out is required")
        families = read_families()
        manifest = read_table("manifest.tsv")
        check_manifest(manifest, families)
        paths = {row["id"]: row["d"] for row in read_table("paths.tsv")}
        builder = GlyphBuilder(sources, paths)
        os.makedirs(args.out, exist_ok=True)
        for family in families:
            build_font(family, FontSet(family, recipes_for(family, manifest)), builder, sources, args.out)
    except BuildError as error:
        print(f"build_fonts.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
