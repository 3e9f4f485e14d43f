"""The parts that make the interface one family: brass frames, enamel faces, rivets and name plates."""

from pictures.interface.finishes import BLACK, BRASS, IVORY, NAVY
from pictures.interface.shapes import disc, lettering, rect, union

OUTLINE = 0.7


def gloss(sheet, face, alpha=0.13):
    """The sky's reflection in the upper half of a glazed face."""
    left, top, right, bottom = face.bounds
    radius = 2.2 * (right - left) ** 2 / (bottom - top)
    sky = disc((left + right) / 2, (top + bottom) / 2 - radius, radius)
    sheet.tint(face.grow(-1.2) & sky, "#FFFFFF", alpha, blur=0.5)


def plaque(sheet, shape, finish, frame=3.5, lift=2.2, metal=BRASS):
    """A cushion of glazed enamel in a metal frame. Returns the enamel's shape."""
    face = shape.grow(-frame)
    sheet.lay(shape, metal, bevel=0.62 * frame, lift=lift, edge=OUTLINE)
    sheet.lay(face.grow(-OUTLINE), finish, bevel=1.5 * frame, rise=0.42, edge=OUTLINE)
    gloss(sheet, face)
    return face


def panel(sheet, shape, frame=5, finish=NAVY):
    """Dark enamel sunk into a brass frame. Returns the enamel's shape."""
    face = shape.grow(-frame)
    sheet.lay(shape, BRASS, bevel=0.6 * frame, lift=2.6, edge=OUTLINE)
    sheet.sink(face, finish, depth=0.45 * frame)
    sheet.tint(face.outline(OUTLINE), "#1A1004", 0.85)
    return face


def rivet(sheet, x, y, radius=2, metal=BRASS):
    sheet.lay(disc(x, y, radius), metal, bevel=radius, lift=0.4 * radius, edge=0.3)


def emboss(sheet, symbol, finish=IVORY, bevel=1.1):
    sheet.lay(symbol, finish, bevel=bevel, rise=0.6, lift=1.2)


def caption(sheet, text, x, y, size, finish=IVORY):
    sheet.lay(lettering(text, x, y, size), finish, bevel=size / 20, rise=0.4, lift=size / 16)


def name_plate(sheet, text, x, y, size=10):
    left, _, right, _ = lettering(text, x, y, size).bounds
    shape = rect(left - 7, y - 0.85 * size, right + 7, y + 0.85 * size, 4)
    plaque(sheet, shape, BLACK, frame=1.7, lift=1.5)
    caption(sheet, text, x, y, size)


def scalloped(left, top, right, bottom, radius):
    """A rectangle with a bite out of each corner, like a cast railway sign."""
    bites = union(disc(x, y, radius) for x in (left, right) for y in (top, bottom))
    return rect(left, top, right, bottom) - bites
