"""Two suns and a sky."""

import math
from dataclasses import dataclass

import bpy
from mathutils import Vector


@dataclass(frozen=True)
class Sun:
    source: tuple
    strength: float
    colour: tuple = (1, 1, 1)
    angle: float = 30


@dataclass(frozen=True)
class Light:
    """`shade`, if given, stands in for the key sun when the shadow on the ground is cast."""

    key: Sun
    fill: Sun
    sky: tuple
    sky_strength: float
    shade: Sun | None = None


DAY = Light(
    Sun((-0.62, 0.2, 0.9), 2.8, (1, 0.94, 0.82), 10), Sun((-0.1, -1, 0.32), 1.25), (0.8, 0.89, 1), 0.52
)


def add_sun(sun):
    lamp = bpy.data.objects.new("sun", bpy.data.lights.new("sun", "SUN"))
    lamp.data.energy, lamp.data.color, lamp.data.angle = sun.strength, sun.colour, math.radians(sun.angle)
    lamp.rotation_euler = Vector(sun.source).to_track_quat("Z", "Y").to_euler()
    bpy.context.scene.collection.objects.link(lamp)
    return lamp


def add_sky(light):
    world = bpy.context.scene.world = bpy.data.worlds.new("sky")
    world.use_nodes = True
    inputs = world.node_tree.nodes["Background"].inputs
    inputs["Color"].default_value, inputs["Strength"].default_value = (*light.sky, 1), light.sky_strength
