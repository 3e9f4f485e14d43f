"""The model being built. Faces are gathered by paint and handed to Blender all at once, which is fast."""

import math
from collections import defaultdict, namedtuple
from contextlib import contextmanager

import bpy
import numpy as np
from mathutils import Euler, Matrix

from pictures.kit.materials import material

SMOOTH_BELOW = math.radians(40)

Surface = namedtuple("Surface", "paint shadow smooth masking")
Frame = namedtuple("Frame", "matrix masking")

_batches = defaultdict(lambda: ([], []))
_copies = []
_frames = [Frame(np.eye(4), False)]


@contextmanager
def _within(frame):
    _frames.append(frame)
    try:
        yield
    finally:
        _frames.pop()


def placed(x=0, y=0, z=0, turn=0, scale=1, pitch=0, roll=0):
    """Builds in a frame of its own: scaled, rolled about X, pitched about Y, turned about Z, then moved."""
    rotation = Euler([math.radians(angle) for angle in (roll, pitch, turn)])
    matrix = Matrix.LocRotScale((x, y, z), rotation, tuple(np.broadcast_to(scale, 3).astype(float)))
    return _within(_frames[-1]._replace(matrix=_frames[-1].matrix @ np.array(matrix)))


def masking():
    """What is built inside hides and shades the rest, but is itself left clear: for overlays."""
    return _within(_frames[-1]._replace(masking=True))


def add(corners, faces, paint, shadow=True, smooth=False):
    if len(corners) == 0:
        return
    matrix, hidden = _frames[-1]
    all_corners, all_faces = _batches[Surface(paint, shadow, smooth, hidden)]
    first = len(all_corners)
    all_corners += (np.array(corners, float) @ matrix[:3, :3].T + matrix[:3, 3]).tolist()
    all_faces += [[first + int(i) for i in face] for face in faces]


def clear():
    _batches.clear()
    _copies.clear()


def visible_corners():
    return np.concatenate([corners for surface, (corners, _) in _batches.items() if not surface.masking])


def placement():
    return Matrix(_frames[-1].matrix.tolist())


def recorded(build):
    """Builds a model in its own frame without adding it to the picture."""
    kept = dict(_batches)
    _batches.clear()
    try:
        with _within(_frames[0]):
            build()
        return dict(_batches)
    finally:
        _batches.clear()
        _batches.update(kept)


def corners_of(build):
    return np.concatenate([corners for corners, _ in recorded(build).values()])


def add_copy(recording):
    """Shows a recorded model once more. Copies share their faces, but are ignored in framing the picture."""
    _copies.append((recording, placement()))


def _mesh(surface, corners, faces, occlusion):
    data = bpy.data.meshes.new("part")
    data.from_pydata(corners, [], faces)
    data.materials.append(material(surface.paint, occlusion))
    if surface.smooth:
        data.polygons.foreach_set("use_smooth", [True] * len(faces))
        data.use_auto_smooth, data.auto_smooth_angle = True, SMOOTH_BELOW
    return data


def add_objects(occlusion):
    objects, meshes = [], {}
    for batches, matrix in (_batches, Matrix()), *_copies:
        for surface, batch in batches.items():
            if id(batch) not in meshes:
                meshes[id(batch)] = _mesh(surface, *batch, occlusion)
            part = bpy.data.objects.new("part", meshes[id(batch)])
            part.visible_shadow, part.is_holdout, part.matrix_world = surface.shadow, surface.masking, matrix
            bpy.context.scene.collection.objects.link(part)
            objects.append(part)
    return objects
