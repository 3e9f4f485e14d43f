"""What the player wins: the spinning coin, the star, the cup and the medal."""

import math
from functools import partial

import numpy as np

from pictures.interface.finishes import BLUE, DEEP_GOLD, GOLD, RED, WOOD, rgb
from pictures.interface.shapes import (
    arc,
    curve,
    disc,
    lettering,
    polar,
    polygon,
    rect,
    star,
    symmetric,
    union,
)
from pictures.interface.sheet import Sheet, chamfered, normals_of, relief
from pictures.interface.symbols import steam_engine

COIN_FRAMES = 24
COIN_RADIUS = 28.3
COIN_THICKNESS = 7
COIN_SLICES = 28
GOLD_OUTLINE = "#5A2C00"


def _strike(sheet, u, v, emblem, turn, density):
    """The colours of a coin's face at its own coordinates, turned about the upright by `turn` radians."""
    rim = (disc(0, 0, COIN_RADIUS) - disc(0, 0, 23.4)).distance(u, v)
    beads = union(disc(*polar(21, angle), 0.95) for angle in range(0, 360, 12)).distance(u, v)
    design = emblem.distance(u, v)
    height = relief(rim, 2.2, 0.8) + relief(beads, 0.9, 0.7) + relief(design, 1.1, 0.75)
    normals = normals_of(height, density)
    normals[..., 0] += 0.45 * math.sin(turn)
    normals /= np.linalg.norm(normals, axis=-1, keepdims=True)
    place = (0.5 + u / (2 * COIN_RADIUS), 0.5 + v / (2 * COIN_RADIUS))
    raised = sheet.coverage(np.minimum(np.minimum(rim, beads), design))[..., None]
    nearest = np.minimum(emblem.distance(u - 0.4, v - 1), 23.4 - np.hypot(u - 0.4, v - 1))
    shade = 0.93 - 0.45 * np.clip(0.7 - nearest / 1.5, 0, 1)
    field = DEEP_GOLD(normals, *place) * shade[..., None] ** (1, 1.5, 1)
    return GOLD(normals, place[0], place[1] - 0.25) * raised + field * (1 - raised)


def coin_face(sheet, x, y, radius, emblem=steam_engine(), turn=0):
    scale, squeeze = radius / COIN_RADIUS, max(math.cos(turn), 0.04)
    v = (sheet.y - y) / scale

    def slice_at(depth):
        u = ((sheet.x - x) / scale - depth * COIN_THICKNESS * math.sin(turn)) / squeeze
        reach = np.hypot(u, v) + 1e-6
        distance = (reach - COIN_RADIUS) * reach / (np.hypot(u / squeeze, v) + 1e-6)
        return u, np.maximum(distance, abs(v) - COIN_RADIUS) * scale

    depths = np.linspace(-0.5, 0.5, COIN_SLICES)
    body = np.min([slice_at(depth)[1] for depth in depths], axis=0)
    sheet.cover(rgb(GOLD_OUTLINE), sheet.coverage(body - 0.8))
    latitude = np.arcsin(np.clip(v / COIN_RADIUS, -1, 1))
    milling = 0.35 * np.sin(44 * latitude)
    edge = np.stack([0 * v, 0.6 * np.sin(latitude) + milling, 0.4 + 0.5 * np.cos(latitude)], axis=-1)
    sheet.cover(DEEP_GOLD(edge, 0.2, 0.4), sheet.coverage(body))
    u, face = slice_at(0.5)
    sheet.cover(_strike(sheet, u, v, emblem, turn, sheet.density * scale), sheet.coverage(face))


def spinning_coin(frame):
    """The initial faces the player in the first frame and the engine half a turn later."""
    sheet = Sheet(160, 120, margin=0)
    half_turns = 2 * frame / COIN_FRAMES
    side = round(half_turns)
    emblem = steam_engine().at(0.4, -0.8, 0.93) if side == 1 else lettering("Q", 0.8, 1, 33)
    coin_face(sheet, 80, 60, COIN_RADIUS, emblem, turn=math.pi * (half_turns - side))
    return sheet


def gold_star(sheet, x, y, radius):
    scale = radius / 21
    shape = star(23, 11.6).at(x, y + 2 * scale, scale)
    sheet.shadow(shape.grow(2 * scale), 1.3 * scale)
    sheet.tint(shape.grow(2.6 * scale), GOLD_OUTLINE)
    sheet.lay(shape.grow(1.8 * scale), GOLD, bevel=1.4 * scale)
    for tip in range(10):
        ends = [polar(22 if (tip + end) % 2 == 0 else 11, 36 * (tip + end)) for end in (0, 1)]
        slope = np.array([*polar(0.42, 36 * tip + (62 if tip % 2 == 0 else -26)), 0.9])
        facet = polygon([(0, 0), *ends]).at(x, y + 2 * scale, scale).grow(0.1)
        sheet.lay(facet, lambda _, across, down: GOLD(slope, 0.3 + 0.2 * across, 0.7 * down))


def star_icon():
    sheet = Sheet(50, 50, margin=5)
    gold_star(sheet, 25, 25, 21)
    return sheet


def cup():
    sheet = Sheet(50, 50, margin=5)
    sheet.lay(arc(7.5, -30, 200, 3.2).at(39, 15).mirrored(25), GOLD, bevel=1.6, lift=1.2, edge=0.7)
    bowl = curve((14.5, 4), (15, 18), (11, 27), (3, 30)) + curve((3, 30), (2, 35), (4, 38), (9, 41))
    sheet.lay(symmetric(bowl).at(25, 0), GOLD, bevel=9, rise=0.7, lift=1.2, edge=0.7)
    sheet.lay(rect(8.5, 1.5, 41.5, 6, 2.2), GOLD, bevel=2, edge=0.6)
    sheet.lay(rect(12, 40, 38, 49, 2), WOOD, lift=1.2, edge=0.7)
    sheet.lay(rect(19, 42.5, 31, 46.5, 0.8), GOLD, bevel=0.7)
    sheet.lay(star(7, 3.2).at(25, 16.5), DEEP_GOLD, bevel=3, rise=-0.9, profile=chamfered)
    return sheet


def medal():
    sheet = Sheet(16, 20, margin=3)
    for finish, top in ((BLUE, 13), (RED, 3)):
        ribbon = polygon([(top - 2.6, 0.5), (top + 2.6, 0.5), (10.4, 9), (5.6, 9)])
        sheet.lay(ribbon, finish, bevel=0.6, edge=0.4)
    sheet.lay(disc(8, 13, 6.4), GOLD, bevel=1.3, lift=0.6, edge=0.5)
    sheet.lay(star(4.4, 2).at(8, 13.2), DEEP_GOLD, bevel=1, rise=-0.9)
    return sheet


SHEETS = {
    **{f"coin/coin-360-spin00{frame:02}": partial(spinning_coin, frame) for frame in range(COIN_FRAMES)},
    "star": star_icon,
    "ranking": cup,
    "level-badge": medal,
}
