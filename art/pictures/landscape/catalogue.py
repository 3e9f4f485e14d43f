"""Grounds, ways, trees and farms by name."""

from functools import partial

from pictures.landscape import farms, grounds, plants, ways
from pictures.registry import Drawn, Rendered

broadleaf = partial(Rendered, size=(110, 130), origin=(55, 122), occlusion=7)
# The stump takes the fir's place when it is chopped down.
fir = partial(Rendered, size=(110, 160), origin=(55, 148), occlusion=7)
farm = partial(Rendered, size=(210, 160), origin=(90, 158), occlusion=7)

PICTURES = {
    "TexturesCom_Grass0110_1_seamless_S": Drawn(grounds.grass),
    "TexturesCom_Gravel0152_1_seamless_S": Drawn(grounds.gravel),
    "TexturesCom_Gravel0097_1_seamless_S": Drawn(grounds.ballast),
    "rails": Drawn(ways.rails, ways.BOX),
    "street": Drawn(ways.street, ways.BOX),
    "red-line": Drawn(ways.red_line),
    "tree-1": broadleaf(partial(plants.broadleaf, colours=plants.AUTUMN, seed=3)),
    "tree-3": fir(plants.conifer),
    "tree-4": broadleaf(plants.broadleaf),
    "trunk": fir(plants.stump),
    "rural-1": farm(farms.dairy_farm),
    "rural-2": farm(farms.windmill, size=(150, 150), origin=(75, 148)),
    "rural-3": farm(farms.market_garden),
}
