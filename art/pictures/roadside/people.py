"""Toy figures about 58 high that face -X."""

from dataclasses import dataclass

from pictures.architecture import palette
from pictures.architecture.patchwork import patchwork, shade
from pictures.kit.materials import glowing
from pictures.kit.solids import ball, box, lathe, placed, rod

SKIN = "#EDB184"
HAIR = "#5A3418"
BOOTS = "#33261D"
COATS = ("#C92A22", "#1F68C4", "#EDB51E", "#1F8A5A", "#7A4A9C", "#E4E4DE")
HANGING = ((1, 10, 32), (-1, 10, 24))
# Elbow and hand of the figure's left arm (-Y), then of its right arm (+Y).
AT_THE_VIEWFINDER = (((-4, -11, 35), (-12, -5, 43)), ((-4, 11, 35), (-12, 5, 43)))
CAMERA_LOWERED = (((-1, -11, 32), (-9, -5, 32)), ((-1, 11, 32), (-9, 5, 32)))
WAVING = (CAMERA_LOWERED[0], ((7, 11, 44), (12, 10, 53)))


@dataclass(frozen=True)
class Outfit:
    coat: str
    trousers: str
    cap: str


TOURIST = Outfit("#D9402A", "#2C4F86", "#E8DDB8")
SHUNTER = Outfit("#F57A12", "#22385C", "#22385C")


def limb(joints, radius, colour):
    for start, end in zip(joints, joints[1:]):
        rod(start, end, radius, colour)
        ball(start, radius, colour)


def face(cap):
    ball((0, 0, 49), 6.4, SKIN)
    ball((1.5, 0, 49.6), 6.2, HAIR)
    ball((-6.3, 0, 48), 1.4, shade(SKIN, 0.95))
    for side in (-1, 1):
        ball((-5.4, 2.5 * side, 50), 0.85, BOOTS)
        ball((0, 6.3 * side, 48.6), 1.5, SKIN)
        rod((-6.1, 0, 46.5), (-5.1, 2.8 * side, 46), 0.7, HAIR)
    lathe(0.8, 0, [(6.3, 52.6), (6.4, 54.6), (5.2, 56.8), (2.6, 58), (0.1, 58.2)], cap)
    box((-8, -3), (-4, 4), (53.4, 54.3), shade(cap, 0.8), bevel=0.4)


def figure(outfit, arms):
    for side, (elbow, hand) in zip((-1, 1), arms):
        limb([(0, 3.2 * side, 24), (-1, 4 * side, 13), (0, 4.6 * side, 2)], 3.1, outfit.trousers)
        box((-6, 3), (4.6 * side - 2.7, 4.6 * side + 2.7), (0, 3.6), BOOTS, bevel=1.4)
        limb([(0, 7.4 * side, 39.5), elbow, hand], 2.4, outfit.coat)
        ball(hand, 2.7, SKIN)
    box((-4.6, 4.6), (-7.2, 7.2), (22, 43), outfit.coat, bevel=3)
    face(outfit.cap)


def sparkle(centre):
    for angle in range(0, 360, 45):
        with placed(*centre, turn=3, pitch=angle):
            rod((0, 0, 0), (0, 0, 7 if angle % 90 else 11), 1.8, glowing("#FFF6C8"), end_radius=0.1)


def photographer(arms, flash=False):
    with placed(0, 0, 0, -48):
        figure(TOURIST, arms)
        box((4, 9.5), (-5, 5), (27, 40), "#4F6B34", bevel=1.8)
        x, _, z = arms[0][1]
        box((x - 3, x + 2), (-4.6, 4.6), (z + 1, z + 7.5), palette.IRON, bevel=0.7)
        box((x - 2.5, x + 1), (-2, 2), (z + 7.5, z + 11), palette.ZINC, bevel=0.5)
        rod((x - 3, 0, z + 4), (x - 10, 0, z + 4), 2.5, palette.IRON)
        rod((x - 7, 0, z + 4), (x - 8, 0, z + 4), 2.7, palette.WHITE)
        if flash:
            sparkle((x - 2, 0, z + 12))


def flagman():
    with placed(0, 0, 0, 45):
        figure(SHUNTER, (((0, -13, 33), (-2, -20, 36)), HANGING))
        for level in (28, 33):
            box((-4.8, 4.8), (-7.4, 7.4), (level, level + 2), palette.WHITE, bevel=0.9)
        rod((-2, -19, 28), (-2, -23, 58), 0.7, palette.TIMBER)
        folds = [(-2 + 2.4 * (step % 2), -23 - 4.5 * step, 58 - 0.9 * step) for step in range(5)]
        hem = [(x, y + 2, z - 15) for x, y, z in folds]
        patchwork([[hem[i], hem[i + 1], folds[i + 1], folds[i]] for i in range(4)], "#E8241A", 0.04)


def traveller(x, y, z, number):
    """A passenger at the scale of the buildings, too small for a face."""
    coat = COATS[number % len(COATS)]
    with placed(x, y, z, 70 * number):
        for side in (-1, 1):
            rod((0.8 * side, 1.1 * side, 0), (0, side, 8), 1, TOURIST.trousers if number % 2 else BOOTS)
            rod((0, 2.7 * side, 13), (-0.6 * side, 3.2 * side, 7.5), 0.8, coat)
        box((-1.6, 1.6), (-2.5, 2.5), (7, 14), coat, bevel=1)
        ball((0, 0, 16), 2, SKIN)
        ball((0.4, 0, 16.6), 1.9, HAIR)
        if number % 2:
            box((-2.6, 2.6), (3.4, 5.4), (0.5, 6), palette.TIMBER, bevel=0.5)
