"""Ground, track and whole trains as models, for scenes that are not seen from the game's own angle."""

import random
from functools import cache, partial

import bpy
import numpy as np

from pictures.architecture.patchwork import patchwork, shade
from pictures.kit import model
from pictures.kit.materials import Paint, matt
from pictures.kit.solids import box, mesh, placed, prism
from pictures.landscape import plants
from pictures.registry import ROOT
from pictures.rolling_stock.cars import CARS
from pictures.rolling_stock.locomotives import LOCOMOTIVES
from pictures.rolling_stock.running_gear import HALF_GAUGE, RAIL_TOP, SIDES, STEEL

GROUND = -2
SLEEPER_PITCH = 7.2
COUPLING_GAP = 8
VEHICLES = LOCOMOTIVES | CARS
FREIGHT = ["cargo-1", "cargo-2", "cargo-6", "cargo-4", "cargo-3", "cargo-5"]
LEAF_COLOURS = None, None, plants.SUMMER, plants.SUMMER, plants.SPRING, plants.AUTUMN


def tiled(name, size, light):
    def pattern(nodes):
        image = bpy.data.images.load(str(ROOT / f"assets/pictures/main/{name}.png"))
        place = nodes.add("Mapping", {0: nodes.add("NewGeometry")["Position"], "Scale": (1 / size,) * 3})
        return nodes.multiply(nodes.add("TexImage", {0: place[0]}, image=image)[0], (*[light] * 3, 1))

    return Paint("#808080", roughness=1, streaks=0, specular=0, pattern=pattern)


GRASS = tiled("TexturesCom_Grass0110_1_seamless_S", 330, 0.8)
BALLAST = tiled("TexturesCom_Gravel0097_1_seamless_S", 130, 1.6)


def meadow(x, y):
    mesh([(x[i], y[j], GROUND) for i, j in ((0, 0), (1, 0), (1, 1), (0, 1))], [range(4)], GRASS)


def track(x, y=0):
    chance = random.Random(y)
    with placed(y=y):
        prism([(-19, GROUND), (19, GROUND), (14, -0.7), (-14, -0.7)], "x", x, BALLAST)
        spilt = [
            (chance.uniform(*x), chance.choice(SIDES) * chance.gauss(18.5, 1.6), GROUND + 0.3)
            for _ in range(round(3 * (x[1] - x[0])))
        ]
        stone = np.array([(-0.9, -0.5, 0), (0.6, -0.8, 0), (0.8, 0.6, 0.5), (-0.5, 0.8, 0.3)])
        patchwork([list(stone + place) for place in spilt], "#A39884", 0.25)
        for along in np.arange(*x, SLEEPER_PITCH):
            timber = matt(shade("#6E482C", chance.choice((0.85, 1, 1.15))))
            box((along, along + 3.4), (-11.5, 11.5), (GROUND, 0), timber)
        for rail in (-HALF_GAUGE, HALF_GAUGE):
            box(x, (rail - 0.5, rail + 0.5), (0, RAIL_TOP - 0.5), "#5C4236")
            box(x, (rail - 0.8, rail + 0.8), (RAIL_TOP - 0.6, RAIL_TOP), STEEL)


def train(x, y, names):
    for name in names:
        with placed(x, y):
            VEHICLES[name].build()
        x += VEHICLES[name].length + COUPLING_GAP


@cache
def tree(leaves):
    """A broadleaf in these colours, or a conifer for none."""
    return model.recorded(partial(plants.broadleaf, colours=leaves) if leaves else plants.conifer)


def wood(x, y, reach, count):
    chance = random.Random(x)
    for number in range(count):
        # A sunflower's spiral spreads them without clumps.
        out, angle = reach * ((number + 0.5) / count) ** 0.5, 2.4 * number
        foot, scale = (x + out * np.cos(angle), y + out * np.sin(angle)), chance.uniform(0.55, 0.8)
        with placed(*foot, GROUND, turn=53 * number, scale=scale):
            model.add_copy(tree(chance.choice(LEAF_COLOURS)))
