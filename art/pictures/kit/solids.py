"""The shapes that models are made of. A box's x, y and z are (low, high) pairs; points are (x, y, z)."""

import math
from functools import cache

import bmesh
import numpy as np
from mathutils import Vector

from pictures.kit import model
from pictures.kit.lettering import lettering
from pictures.kit.model import masking, placed

__all__ = ["ball", "box", "lathe", "lettering", "loft", "masking", "mesh", "placed", "prism", "rod", "tube"]

BOX_FACES = (0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)
SHARP_EDGE = math.radians(25)


def bevelled(corners, faces, width):
    solid = bmesh.new()
    vertices = [solid.verts.new(corner) for corner in corners]
    for face in faces:
        solid.faces.new([vertices[i] for i in face])
    bmesh.ops.recalc_face_normals(solid, faces=solid.faces)
    edges = [edge for edge in solid.edges if edge.calc_face_angle(0) > SHARP_EDGE]
    segments = 1 if width < 0.4 else 2 if width < 1.2 else 4
    bmesh.ops.bevel(
        solid, geom=edges, offset=width, segments=segments, profile=0.5, affect="EDGES", clamp_overlap=True
    )
    solid.verts.index_update()
    result = np.array([v.co for v in solid.verts]), [[v.index for v in face.verts] for face in solid.faces]
    solid.free()
    return result


def mesh(corners, faces, paint, shadow=True, smooth=False, bevel=0):
    if bevel:
        corners, faces = bevelled(corners, faces, bevel)
    model.add(corners, faces, paint, shadow, smooth)


@cache
def _box(size, bevel):
    corners = np.array([(x, y, z) for x in (0, size[0]) for y in (0, size[1]) for z in (0, size[2])])
    return bevelled(corners, BOX_FACES, bevel) if bevel else (corners, BOX_FACES)


def box(x, y, z, paint, bevel=0):
    size = tuple(round(abs(b - a), 4) for a, b in (x, y, z))
    corners, faces = _box(size, min(bevel, 0.45 * min(size)))
    mesh(corners + (min(x), min(y), min(z)), faces, paint)


def loft(rings, paint, smooth=True, bevel=0):
    """A closed solid through rings that each have the same number of points."""
    count, last = len(rings[0]), len(rings) - 1
    faces = [
        (k * count + i, k * count + (i + 1) % count, (k + 1) * count + (i + 1) % count, (k + 1) * count + i)
        for k in range(last)
        for i in range(count)
    ]
    faces += [range(count)[::-1], range(last * count, (last + 1) * count)]
    mesh([point for ring in rings for point in ring], faces, paint, smooth=smooth and not bevel, bevel=bevel)


def prism(outline, axis, span, paint, bevel=0, smooth=False):
    """An outline drawn out along "x", "y" or "z"; its points give the other two coordinates in order."""
    at = "xyz".index(axis)
    loft([[(*point[:at], end, *point[at:]) for point in outline] for end in span], paint, smooth, bevel)


def _circle(radius, sides=None):
    sides = sides or (8 if radius < 1 else 12 if radius < 2.5 else 28)
    return [(math.cos(i * math.tau / sides), math.sin(i * math.tau / sides)) for i in range(sides)]


def lathe(x, y, profile, paint, sides=None):
    """An upright turned shape; the profile lists (radius, z) from the bottom up."""
    circle = _circle(max(radius for radius, _ in profile), sides)
    loft([[(x + radius * c, y + radius * s, z) for c, s in circle] for radius, z in profile], paint)


def rod(start, end, radius, paint, end_radius=None, sides=None):
    start, end = Vector(start), Vector(end)
    aim, circle = (end - start).to_track_quat("Z", "Y"), _circle(radius, sides)
    ends = (start, radius), (end, radius if end_radius is None else end_radius)
    loft([[centre + aim @ Vector((r * c, r * s, 0)) for c, s in circle] for centre, r in ends], paint)


def tube(points, radius, paint):
    """A bent pipe or handrail."""
    for start, end in zip(points, points[1:]):
        rod(start, end, radius, paint)
    for joint in points[1:-1]:
        ball(joint, radius, paint)


def ball(centre, radius, paint):
    """The radius may be an (x, y, z) triple."""
    largest = float(np.max(radius))
    angles = np.linspace(0.02, math.pi - 0.02, 5 if largest < 1 else 13)
    with placed(*centre, scale=radius):
        lathe(0, 0, [(math.sin(a), -math.cos(a)) for a in angles], paint, len(_circle(largest)))
