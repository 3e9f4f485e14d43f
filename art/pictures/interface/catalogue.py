"""Hands the interface's sheets to the registry."""

from pictures.interface import buttons, chest, controls, effects, markers, panels, terminals, treasure
from pictures.registry import Drawn, Loose

MODULES = (buttons, chest, controls, effects, markers, panels, terminals, treasure)
ALSO_SHOWN_SMALL = {
    "arrow-htp",
    "claim-chest-closed",
    "coin/coin-360-spin0000",
    "coin/coin-360-spin0012",
    "coin/coin-360-spin0013",
    "machinist",
    "popup-bg",
    "star",
    "yard-score",
}


def drawn(name, make_sheet):
    def draw():
        sheet = make_sheet()
        return sheet.image(), sheet.box

    return Drawn(draw, reduced=name in ALSO_SHOWN_SMALL)


PICTURES = {
    **{name: drawn(name, make) for module in MODULES for name, make in module.SHEETS.items()},
    **{
        name: Loose(f"assets/particles/{name}.png", drawn(name, make))
        for name, make in effects.PARTICLES.items()
    },
}
