"""Light and smoke: the highlight under a locomotive, the terminal's ripple and the particles."""

import math
from functools import partial

import numpy as np
from scipy.ndimage import gaussian_filter

from pictures.interface.finishes import LIGHT, ramp, rgb
from pictures.interface.shapes import disc, rect, star
from pictures.interface.sheet import Sheet, normals_of

HIGHLIGHT_FRAMES = 12
# The game turns the picture about its top left corner, which swings this point under the locomotive.
HIGHLIGHT_CENTRE = (125, 236)
SPARKS = 8
PARTICLE_POINTS = 32


def highlight(frame):
    sheet = Sheet(250, 290, margin=0)
    phase = frame / HIGHLIGHT_FRAMES
    x, y = HIGHLIGHT_CENTRE
    pool = rect(-98, -34, 98, 34, 34).at(x, y)
    sheet.tint(pool, "#FFD23C", 0.42 + 0.1 * math.sin(math.tau * phase), blur=5)
    sheet.tint(pool.grow(-16 + 28 * phase).outline(2), "#FFF2B0", 0.8 * math.sin(math.pi * phase), blur=0.9)
    sheet.tint(pool.outline(6), "#FFC21E", 0.9, blur=3)
    sheet.tint(pool.outline(2.2), "#FFFBE0", blur=0.4)
    for spark in range(SPARKS):
        angle = math.tau * (spark + phase) / SPARKS
        along, across = 98 * math.cos(angle), math.copysign(1, math.sin(angle))
        across *= math.sqrt(max(34**2 - max(abs(along) - 64, 0) ** 2, 0))
        sheet.tint(disc(x + along, y + across, 4.5), "#FFF6C0", 0.9, blur=2.5)
        sheet.tint(star(9, 1.7, tips=4).at(x + along, y + across, turn=31 + 90 * phase), "#FFFFFF")
    return sheet


def ripple():
    sheet = Sheet(100, 100, margin=0)
    sheet.tint(disc(50, 50, 43).outline(7), "#FFD23C", 0.6, blur=1.8)
    sheet.tint(disc(50, 50, 45).outline(3.2), "#FFFBE0")
    return sheet


def smoke(shade, light, seed):
    sheet, chance = Sheet(PARTICLE_POINTS, PARTICLE_POINTS, margin=0), np.random.default_rng(seed)
    billows = np.zeros_like(sheet.x)
    for puff in range(9):
        angle, reach = math.tau * puff / 8 + chance.uniform(-0.3, 0.3), 6.5 * (puff < 8)
        squared = (sheet.x - 16 - reach * math.cos(angle)) ** 2 + (
            sheet.y - 16 - reach * math.sin(angle)
        ) ** 2
        radius = chance.uniform(4.8, 7) if puff < 8 else 9
        billows = np.maximum(billows, np.sqrt(np.maximum(radius**2 - squared, 0)))
    billows = gaussian_filter(billows, 1.1 * sheet.density)
    lit = 0.45 + 0.55 * normals_of(billows, sheet.density) @ LIGHT
    rim = np.clip((15.5 - np.hypot(sheet.x - 16, sheet.y - 16)) / 4, 0, 1)
    sheet.cover(ramp(lit, (shade, light)), np.tanh(billows / 5) * rim)
    return sheet


def spark():
    sheet = Sheet(PARTICLE_POINTS, PARTICLE_POINTS, margin=0)
    sheet.cover(rgb("#FFC83C"), np.clip(1 - np.hypot(sheet.x - 16, sheet.y - 16) / 15.5, 0, 1) ** 1.5)
    sheet.tint(star(8, 2, tips=4).at(16, 16, turn=45), "#FFE98A", 0.8, blur=0.3)
    sheet.tint(star(15, 2.6, tips=4).at(16, 16), "#FFFDF0", blur=0.3)
    return sheet


SHEETS = {
    **{f"effect_1_ver3_{frame:02}": partial(highlight, frame) for frame in range(HIGHLIGHT_FRAMES)},
    "circle": ripple,
}
PARTICLES = {
    "smoke-white": lambda: smoke("#B9C4D0", "#FFFFFF", seed=1),
    "smoke-dark": lambda: smoke("#141518", "#55565A", seed=2),
    "tap-effect": spark,
}
