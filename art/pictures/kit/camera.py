"""The orthographic camera. +X runs along the track to the upper right, +Y to the upper left, +Z up."""

import math
from dataclasses import dataclass

import bpy
import numpy as np
from mathutils import Euler, Vector

DISTANCE = 5000


@dataclass(frozen=True)
class View:
    """In degrees. View(0, 0) is a flat side view along +Y."""

    elevation: float
    turn: float

    @property
    def rotation(self):
        return Euler((math.radians(90 - self.elevation), 0, math.radians(self.turn)))

    def project(self, points):
        """World points to points right of and below the world's origin."""
        return np.asarray(points, float) @ np.array(self.rotation.to_matrix())[:, :2] * (1, -1)

    def unproject(self, x, y, z=0):
        """The world point at height z that is seen x right of and y below the origin."""
        ground = np.linalg.solve(self.project(np.eye(3)[:2]).T, (x, y) - self.project((0, 0, z)))
        return (*ground, z)


TRACKSIDE = View(math.degrees(math.asin(105 / 183)), -45)
SIDE = View(0, 0)


def add_camera(view, centre, width):
    camera = bpy.data.objects.new("camera", bpy.data.cameras.new("camera"))
    camera.data.type, camera.data.sensor_fit = "ORTHO", "HORIZONTAL"
    camera.data.ortho_scale, camera.data.clip_end = width, 2 * DISTANCE
    camera.rotation_euler = view.rotation
    camera.location = view.rotation.to_matrix() @ Vector((centre[0], -centre[1], DISTANCE))
    bpy.context.scene.collection.objects.link(camera)
    bpy.context.scene.camera = camera
