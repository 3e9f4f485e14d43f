"""Surface finishes. Each turns normals and a place on the part (0 to 1 across and down) into colours."""

import numpy as np

LIGHT = np.array([-0.38, -0.72, 0.58])
GLINT = np.array([-0.24, -0.46, 0.855])
BOUNCE = np.array([0.45, 0.8, 0.15])


def rgb(code):
    return np.array([int(code[i : i + 2], 16) / 255 for i in (1, 3, 5)], np.float32)


def ramp(level, codes):
    stops, colours = np.linspace(0, 1, len(codes)), np.array([rgb(code) for code in codes])
    return np.stack([np.interp(level, stops, colours[:, channel]) for channel in range(3)], axis=-1)


def _facing(normals, direction, tightness):
    return np.clip(normals @ (direction / np.linalg.norm(direction)), 0, 1) ** tightness


def metal(*codes):
    """Polished metal, from the colour of its deepest shade to that of its brightest highlight."""

    def finish(normals, across, down):
        sheen = 0.07 * np.cos(9 * (0.7 * across + 0.5 * down) - 2.2) + 0.16 * (0.5 - down)
        level = 0.58 + 0.5 * (normals @ LIGHT - LIGHT[2]) + sheen
        return ramp(level + 0.42 * _facing(normals, BOUNCE, 4) + 0.22 * _facing(normals, GLINT, 40), codes)

    return finish


def enamel(top, bottom, gloss=0.45):
    def finish(normals, _across, down):
        light = 1 + 0.62 * (normals @ LIGHT - LIGHT[2]) + 0.4 * _facing(normals, BOUNCE, 3)
        colour = np.clip(ramp(down, (top, bottom)) * light[..., None], 0, 1)
        return colour + (1 - colour) * (gloss * _facing(normals, GLINT, 45))[..., None]

    return finish


def lamp(*codes):
    """Glass lit from behind, from the colour at its rim to that of the filament."""

    def finish(normals, across, down):
        colour = ramp(1 - 2 * np.hypot(across - 0.5, down - 0.52), codes)
        return colour + (1 - colour) * (0.6 * _facing(normals, GLINT, 70))[..., None]

    return finish


BRASS = metal("#2A1704", "#6B4210", "#AE7B22", "#E0B24C", "#FAE39A", "#FFFCE8")
GOLD = metal("#5A2800", "#B56400", "#F0A000", "#FFD022", "#FFEE80", "#FFFFF0")
DEEP_GOLD = metal("#4A2000", "#8F4A00", "#C87800", "#EBA00A", "#FFCB3A", "#FFF0A0")
STEEL = metal("#12181E", "#3C4854", "#7C8A96", "#B9C4CC", "#E8EEF2", "#FFFFFF")
IRON = metal("#040608", "#12171C", "#242C34", "#39444F", "#66747F", "#C2CCD4")

NAVY = enamel("#1F4560", "#0D2132", gloss=0.2)
BLUE = enamel("#2B74AE", "#123A64")
GREEN = enamel("#3DA535", "#14601F")
LIME = enamel("#A6F03C", "#2FA018", gloss=0.7)
MAROON = enamel("#A82A2A", "#5C1018")
RED = enamel("#F0442F", "#A5141A", gloss=0.65)
AMBER = enamel("#FFD43B", "#F08A0A", gloss=0.7)
IVORY = enamel("#FFFFFA", "#EEE2C2")
WHITE = enamel("#FFFFFF", "#DFE6EE")
BLACK = enamel("#0A0F14", "#1A232C", gloss=0.35)
INK = enamel("#22150A", "#160C04", gloss=0)
WOOD = enamel("#C98A48", "#85491C", gloss=0.2)

RED_LAMP = lamp("#B00E0A", "#FF3A22", "#FF7A55", "#FFF0D8")
AMBER_LAMP = lamp("#D06E00", "#FFB414", "#FFE060", "#FFFFE8")
GREEN_LAMP = lamp("#0C8A22", "#2FDC3E", "#8CFF70", "#F4FFE8")
