"""The switchback's track, box for box as the game's physics lays it."""

import math
from dataclasses import dataclass

WIDTH, HEIGHT = 1136, 520
# A car's picture sinks 2 points into the box it slides on, which is 10 thick.
RAIL_TOP = -3


@dataclass(frozen=True)
class Piece:
    x: float
    y: float
    length: float
    angle: float

    def at(self, along, below=RAIL_TOP):
        cos, sin = math.cos(self.angle), math.sin(self.angle)
        return self.x + along * cos - below * sin, self.y + along * sin + below * cos

    def ends(self):
        return self.at(-self.length / 2), self.at(self.length / 2)


@dataclass(frozen=True)
class Points:
    raised: tuple
    lowered: tuple
    level_below: tuple
    buffer: Piece
    signal: tuple


# Each level's pieces from left to right.
LEVEL_A = Piece(-50, 117, 300, 0), Piece(445, 173, 690, 0.1584), Piece(840, 230, 150, 0)
LEVEL_B = Piece(300, 318, 130, 0.03), Piece(705, 280, 680, -0.115), Piece(1080, 232, 80, -0.26)
LEVEL_C = Piece(60, 309, 80, 0.29), Piece(440, 370, 690, 0.145), Piece(840, 420, 120, 0)
LEVEL_D = Piece(190, 500, 380, 0.02), Piece(695, 473, 650, -0.09), Piece(1055, 435, 100, -0.22)

POINTS = {
    "A": Points(
        raised=(Piece(975, 224, 120, -0.11), Piece(1070, 210, 70, -0.26)),
        lowered=(Piece(985, 245, 120, 0.2),),
        level_below=LEVEL_B,
        buffer=Piece(1100, 180, 90, 1),
        signal=(898, 227),
    ),
    "B": Points(
        raised=(Piece(147.5, 302, 190, 0.165),),
        lowered=(Piece(152.5, 325, 120, -0.1),),
        level_below=LEVEL_C,
        buffer=Piece(40, 260, 90, -1),
        signal=(256, 314),
    ),
    "C": Points(
        raised=(Piece(952.5, 415, 110, -0.11), Piece(1042.5, 400, 70, -0.26)),
        lowered=(Piece(945, 435, 120, 0.2),),
        level_below=LEVEL_D,
        buffer=Piece(1095, 380, 90, 1),
        signal=(876, 417),
    ),
}


def rail_line(pieces):
    """The rail's top. Where two boxes overlap, a car rides on the higher; a gap is bridged."""
    spans = [piece.ends() for piece in pieces]
    left, right = spans[0][0][0], spans[-1][1][0]
    line = []
    for step in range(round(right - left) + 1):
        x = min(left + step, right)
        heights = [y0 + (y1 - y0) * (x - x0) / (x1 - x0) for (x0, y0), (x1, y1) in spans if x0 <= x <= x1]
        if heights:
            line.append((x, min(heights)))
    return line
