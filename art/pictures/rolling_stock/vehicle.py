"""How a vehicle is fitted to its box. It stands on the X axis with its front at X = 0."""

from dataclasses import dataclass, replace
from functools import cached_property
from typing import Callable

from pictures.kit import model
from pictures.kit.camera import TRACKSIDE
from pictures.kit.lights import DAY, Sun
from pictures.registry import Rendered

HALF_WIDTH = 12
LOWEST_STEP = 4.88
SILL, DECK = 12.8, 15.2
USUAL_HEIGHT = 44
ALONG, UP = TRACKSIDE.project((1, 0, 0)), TRACKSIDE.project((0, 0, 1))

# A shadow that fell along the track would darken the next vehicle, whose picture lies beneath.
TRAIN_LIGHT = replace(DAY, shade=Sun((-0.08, 0.3, 0.9), DAY.key.strength, angle=14))


@dataclass(frozen=True)
class Vehicle:
    """`shape(length, top)` builds it; both are solved so that it touches all four sides of its box."""

    shape: Callable
    box: tuple

    @property
    def length(self):
        return self.box[0] / ALONG[0] - 2 * HALF_WIDTH

    @property
    def origin(self):
        return HALF_WIDTH * ALONG[0], self.box[1] - TRACKSIDE.project((0, -HALF_WIDTH, LOWEST_STEP))[1]

    @cached_property
    def top(self):
        top = USUAL_HEIGHT
        for _ in range(3):
            corners = model.corners_of(lambda: self.shape(self.length, top))
            top -= (self.origin[1] + TRACKSIDE.project(corners)[:, 1].min()) / UP[1]
        return top

    def build(self):
        self.shape(self.length, self.top)

    def picture(self, zoom=1):
        size, origin = ([side * zoom for side in pair] for pair in (self.box, self.origin))
        return Rendered(self.build, size, origin, zoom, light=TRAIN_LIGHT, samples=20, reduced=zoom > 1)
