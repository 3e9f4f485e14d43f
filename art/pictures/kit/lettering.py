"""Flat lettering for signs and liveries."""

from functools import cache

import bpy
import numpy as np

from pictures.kit import model

FONTS = "/usr/share/fonts/truetype/lato"
HEAVY = f"{FONTS}/Lato-Black.ttf"
SLANTED = f"{FONTS}/Lato-BlackItalic.ttf"


@cache
def _outline(text, font):
    curve = bpy.data.curves.new("text", "FONT")
    curve.body, curve.font, curve.resolution_u = text, bpy.data.fonts.load(font, check_existing=True), 4
    shape = bpy.data.objects.new("text", curve)
    data = shape.to_mesh()
    return np.array([v.co[:2] for v in data.vertices]), [list(face.vertices) for face in data.polygons]


def lettering(text, centre, height, max_width, paint, font=HEAVY):
    """Upright text that faces -Y, with capitals `height` high, narrowed if it is wider than max_width."""
    points, faces = _outline(text, font)
    points = points * height / _outline("H", font)[0][:, 1].max()
    left, right = points[:, 0].min(), points[:, 0].max()
    across = (points[:, 0] - (left + right) / 2) * min(1, max_width / (right - left))
    corners = np.column_stack([across, np.zeros(len(points)), points[:, 1] - height / 2])
    model.add(corners + centre, faces, paint, shadow=False)
