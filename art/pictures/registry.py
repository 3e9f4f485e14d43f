"""The kinds of picture, and the search for the modules that list them in a PICTURES dictionary."""

import importlib
import re
import traceback
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from pictures.kit.camera import TRACKSIDE, View
from pictures.kit.lights import DAY, Light
from pictures.kit.render import render

PACKAGE = Path(__file__).parent
ROOT = PACKAGE.parent.parent


@dataclass(frozen=True, kw_only=True)
class Sprite:
    """A picture in an atlas. A reduced one is also shown at under 60 % of its size."""

    atlas: str = "main"
    reduced: bool = False

    def path(self, name):
        return Path("assets/pictures", self.atlas, f"{name}.png")


@dataclass(frozen=True)
class Rendered(Sprite):
    """A model made by `build`, in a box of `size` points.

    `origin` is where the world's origin lies in the box, and `zoom` the points to a world unit; with no
    origin the model is scaled to fit and centred. Whatever leaves the box is overhang, unless `clip`.
    """

    build: Callable
    size: tuple
    origin: tuple | None = None
    zoom: float = 1
    shadow: bool = True
    clip: bool = False
    occlusion: float = 3
    view: View = TRACKSIDE
    light: Light = DAY
    oversampling: int = 2
    samples: int = 32

    def make(self, draft=False):
        return render(self, draft)


@dataclass(frozen=True)
class Drawn(Sprite):
    """`draw` returns a Pillow image, or an image and its box in pixels; `box` here is in pixels too."""

    draw: Callable
    box: tuple | None = None

    def make(self, draft=False):
        result = self.draw()
        return result if isinstance(result, tuple) else (result, self.box or (0, 0, *result.size))


@dataclass(frozen=True)
class Loose:
    """A PNG or JPEG file outside the atlases, made from a Drawn or Rendered picture."""

    file: str
    picture: Sprite

    def path(self, _name):
        return Path(self.file)

    def make(self, draft=False):
        return self.picture.make(draft)


def frames(prefix, count, picture_of_frame):
    return {f"{prefix}{frame:02}": picture_of_frame(frame) for frame in range(count)}


def listed_in(source):
    module = importlib.import_module(".".join(source.relative_to(PACKAGE.parent).with_suffix("").parts))
    for name, picture in module.PICTURES.items():
        if not isinstance(picture, (Sprite, Loose)):
            raise TypeError(f"{name} is not a Rendered, Drawn or Loose picture")
    return module.PICTURES


def discover():
    """Every picture by name, and a complaint about each module that could not be used."""
    pictures, complaints = {}, []
    for source in sorted(PACKAGE.glob("*/**/*.py")):
        if not re.search(r"^PICTURES\b", source.read_text(), re.MULTILINE):
            continue
        try:
            listed = listed_in(source)
            if taken := sorted(listed.keys() & pictures.keys()):
                raise ValueError(f"already listed elsewhere: {', '.join(taken)}")
            pictures |= listed
        except Exception:
            complaints.append(f"{source.relative_to(ROOT)}: {traceback.format_exc(limit=-1)}")
    return pictures, complaints
