"""The treasure chest, seen from the front right: x runs along its front, y to its back and z up."""

import math

import numpy as np

from pictures.interface.finishes import BRASS, DEEP_GOLD, GOLD, INK, enamel, metal
from pictures.interface.fittings import rivet
from pictures.interface.shapes import disc, line, oval, polygon, rect, star, symmetric, union
from pictures.interface.sheet import Sheet

WIDTH, DEPTH, HEIGHT, LID_RISE = 110, 70, 54, 35
OPEN_ANGLE = 100
STRAPS = ((0, 11), (WIDTH - 11, WIDTH))
LIT_WOOD = enamel("#D88A3C", "#A55A20", gloss=0.25)
FRONT_WOOD = enamel("#B0622A", "#7C3C16", gloss=0.2)
SIDE_WOOD = enamel("#74391A", "#4E240E", gloss=0.1)
VELVET = enamel("#5A0C16", "#C2382A", gloss=0)
SIDE_BRASS = metal("#1E1003", "#4E300A", "#7E5616", "#A87E2C", "#D8B45C", "#FAE39A")


def project(x, y, z):
    return 5.5 + 0.94 * x + 0.42 * y, 128 + 0.12 * x - 0.32 * y - z


def face(*corners):
    return polygon([project(*corner) for corner in corners])


def front(left, right, low, high):
    return face((left, 0, low), (right, 0, low), (right, 0, high), (left, 0, high))


def side(near, far, low, high):
    return face((WIDTH, near, low), (WIDTH, far, low), (WIDTH, far, high), (WIDTH, near, high))


def lid_point(x, degrees, opening=0):
    """A point of the lid's barrel, from its front edge at 0 to the hinge at 180 degrees."""
    y, z = -DEPTH / 2 * (1 + math.cos(math.radians(degrees))), LID_RISE * math.sin(math.radians(degrees))
    cos, sin = math.cos(math.radians(opening)), math.sin(math.radians(opening))
    return x, DEPTH + y * cos + z * sin, HEIGHT + z * cos - y * sin


def lid_band(left, right, start, end):
    angles = np.linspace(start, end, 12)
    return face(*(lid_point(left, a) for a in angles), *(lid_point(right, a) for a in angles[::-1]))


def plank(sheet, shape, wood):
    """Its grain follows the chest's front, which drops a little to the right."""

    def grained(normals, across, down):
        wave = 9 * down - 4.2 * across + 0.35 * np.sin(11 * across + shape.bounds[1])
        return wood(normals, across, down) * (0.96 + 0.05 * np.sin(7 * wave) * np.sin(2.3 * wave))[..., None]

    sheet.lay(shape.grow(-0.35), grained, bevel=1.4, edge=0.8)


def binding(sheet, shape, finish=BRASS):
    sheet.lay(shape, finish, bevel=1.6, lift=1, edge=0.6)


def body(sheet):
    for low in (0, 18, 36):
        plank(sheet, front(0, WIDTH, low, low + 18), FRONT_WOOD)
        plank(sheet, side(0, DEPTH, low, low + 18), SIDE_WOOD)
    binding(sheet, side(0, DEPTH, 0, HEIGHT) - side(11, DEPTH - 11, 8, HEIGHT - 8), SIDE_BRASS)
    binding(sheet, front(0, WIDTH, 0, HEIGHT) - front(11, WIDTH - 11, 8, HEIGHT - 8))
    for x in (5.5, WIDTH - 5.5):
        for z in (5, 20, 35, 49):
            rivet(sheet, *project(x, 0, z), 2)
    ring = [project(WIDTH, 35 + 12 * math.sin(a), 24 + 9 * math.cos(a)) for a in np.linspace(0, math.tau, 24)]
    binding(sheet, line(ring, 2.6), SIDE_BRASS)
    rivet(sheet, *project(WIDTH, 35, 34), 2.6)


def lock(sheet):
    x, y = project(WIDTH / 2, 0, HEIGHT - 13)
    shield = symmetric([(10, -10), (10, 7), (0, 14)]).grow(3).at(x, y)
    sheet.lay(shield, GOLD, bevel=2.5, lift=1.8, edge=0.7)
    sheet.lay((disc(0, -2, 3.6) | symmetric([(1, 0), (2.6, 8)])).at(x, y), INK)


def lid_end(sheet, opening):
    end = face(*(lid_point(WIDTH, angle, opening) for angle in range(0, 181, 10)))
    plank(sheet, end, SIDE_WOOD)
    binding(sheet, end - end.grow(-5), SIDE_BRASS)


def blank(zoom=1):
    sheet = Sheet(170, 150, margin=28, zoom=zoom)
    sheet.shadow(face((0, 0, 0), (WIDTH, 0, 0), (WIDTH, DEPTH, 0), (0, DEPTH, 0)).grow(2), 2.5)
    return sheet


def closed():
    sheet = blank()
    body(sheet)
    for start, wood in ((90, LIT_WOOD), (60, LIT_WOOD), (32, LIT_WOOD), (0, FRONT_WOOD)):
        plank(sheet, lid_band(0, WIDTH, start, min(start + 32, 112)), wood)
    lid_end(sheet, 0)
    binding(sheet, union(lid_band(*strap, 0, 112) for strap in STRAPS) | lid_band(0, WIDTH, 0, 13))
    for x in (5.5, WIDTH - 5.5):
        for angle in (7, 32, 56, 82):
            rivet(sheet, *project(*lid_point(x, angle)), 2)
    x, y = project(WIDTH / 2, 0, HEIGHT)
    binding(sheet, rect(x - 6, y - 15, x + 6, y + 4, 3), GOLD)
    lock(sheet)
    return sheet


def hoard(sheet):
    chance = np.random.default_rng(4)
    for y in np.linspace(DEPTH - 12, 10, 7):
        for x in np.linspace(13, WIDTH - 13, 8) + chance.uniform(-4, 4, 8):
            heap = 22 * math.sin(math.pi * x / WIDTH) * math.sin(math.pi * y / DEPTH) + chance.uniform(0, 4)
            coin = oval(0, 0, 8.5, chance.uniform(4.5, 7))
            coin = coin.at(*project(x, y, HEIGHT + heap), turn=chance.uniform(-25, 25))
            sheet.lay(coin.at(0, 1.6), DEEP_GOLD, edge=0.4)
            sheet.lay(coin, GOLD)
            sheet.lay(coin.grow(-2), GOLD, bevel=0.8, rise=-0.7)


def opened():
    sheet = blank(zoom=130 / 170)
    lid_end(sheet, OPEN_ANGLE)
    rims = [lid_point(x, angle, OPEN_ANGLE) for x, angle in ((0, 0), (WIDTH, 0), (WIDTH, 180), (0, 180))]
    mouth = face((0, 0, HEIGHT), (WIDTH, 0, HEIGHT), (WIDTH, DEPTH, HEIGHT), (0, DEPTH, HEIGHT))
    for opening, rim in ((face(*rims), 7), (mouth, 3)):
        binding(sheet, opening)
        sheet.sink(opening.grow(-rim), VELVET, depth=4)
    sheet.tint(disc(*project(WIDTH / 2, DEPTH / 2, HEIGHT + 20), 30), "#FFD84A", 0.85, blur=11)
    hoard(sheet)
    body(sheet)
    lock(sheet)
    for x, y, size in ((44, 52, 9), (104, 46, 12), (76, 30, 7)):
        sheet.tint(star(size, size / 5, tips=4).at(x, y), "#FFFFFF", blur=0.25)
    return sheet


SHEETS = {"claim-chest-closed": closed, "claim-chest-opened": opened}
