"""The camera. +X runs along the track to the upper right, +Y to the upper left, +Z up."""

import math
from dataclasses import dataclass

import bpy
import numpy as np
from mathutils import Euler, Vector

DISTANCE = 5000


@dataclass(frozen=True)
class View:
    """In degrees. View(0, 0) is a flat side view along +Y. A distance from the origin gives perspective."""

    elevation: float
    turn: float
    distance: float | None = None

    @property
    def rotation(self):
        return Euler((math.radians(90 - self.elevation), 0, math.radians(self.turn)))

    def project(self, points):
        """World points to points right of and below the world's origin."""
        seen = np.asarray(points, float) @ np.array(self.rotation.to_matrix())
        nearness = self.distance / (self.distance - seen[..., 2:]) if self.distance else 1
        return seen[..., :2] * (1, -1) * nearness

    def unproject(self, x, y, z=0):
        """The world point at height z that is seen x right of and y below the origin."""
        axes = np.array(self.rotation.to_matrix())
        point = axes @ (x, -y, 0)
        ray = point - self.distance * axes[:, 2] if self.distance else axes[:, 2]
        return (*(point + ray * (z - point[2]) / ray[2])[:2], z)


TRACKSIDE = View(math.degrees(math.asin(105 / 183)), -45)
SIDE = View(0, 0)


def add_camera(view, centre, width):
    camera = bpy.data.objects.new("camera", bpy.data.cameras.new("camera"))
    camera.data.type, camera.data.sensor_fit = "ORTHO", "HORIZONTAL"
    camera.data.ortho_scale, camera.data.clip_end = width, 2 * DISTANCE
    camera.rotation_euler = view.rotation
    camera.location = view.rotation.to_matrix() @ Vector((centre[0], -centre[1], DISTANCE))
    if view.distance:
        camera.data.type, camera.data.lens = "PERSP", camera.data.sensor_width * view.distance / width
        camera.data.shift_x, camera.data.shift_y = centre[0] / width, -centre[1] / width
        camera.location = view.rotation.to_matrix() @ Vector((0, 0, view.distance))
    bpy.context.scene.collection.objects.link(camera)
    bpy.context.scene.camera = camera
