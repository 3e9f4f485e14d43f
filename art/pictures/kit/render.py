"""Builds a model, frames it and renders it with its shadow."""

import tempfile
from pathlib import Path

import bpy
import numpy as np
from PIL import Image

from pictures import finishing
from pictures.kit import model
from pictures.kit.camera import add_camera
from pictures.kit.lights import add_sky, add_sun

PIXELS_PER_POINT = 2
DRAFT_SAMPLES = 10
EDGE_ROOM, SHADOW_ROOM = 1.5, 12
FIT_MARGIN = 2


def start_scene(samples):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    model.clear()
    scene = bpy.context.scene
    scene.render.engine, scene.render.film_transparent = "CYCLES", True
    scene.render.dither_intensity = 0
    scene.view_settings.view_transform = "Standard"
    cycles = scene.cycles
    cycles.samples = samples
    cycles.use_denoising = cycles.use_adaptive_sampling = False
    cycles.caustics_reflective = cycles.caustics_refractive = False
    cycles.max_bounces, cycles.filter_width, cycles.sample_clamp_indirect = 4, 1.2, 3


def expose(size):
    settings = bpy.context.scene.render
    settings.resolution_x, settings.resolution_y = (int(side) for side in size)
    with tempfile.TemporaryDirectory() as folder:
        settings.filepath = str(Path(folder, "render.png"))
        bpy.ops.render.render(write_still=True)
        return Image.open(settings.filepath).convert("RGBA")


def catch_shadow(parts, size):
    bpy.ops.mesh.primitive_plane_add(size=20000)
    bpy.context.object.is_shadow_catcher = True
    for part in parts:
        part.visible_camera, part.hide_render = False, part.is_holdout
    bpy.context.scene.cycles.max_bounces = 0
    return expose(size)


def placing(picture, corners):
    """Where the world's origin lies in the box, and the points to a world unit."""
    if picture.origin is not None:
        return np.array(picture.origin, float), picture.zoom
    seen, size = picture.view.project(corners), np.array(picture.size)
    zoom = min((size - 2 * FIT_MARGIN) / np.ptp(seen, axis=0))
    return size / 2 - zoom * (seen.min(axis=0) + seen.max(axis=0)) / 2, zoom


def extent(picture, corners, origin, zoom):
    """The top left and bottom right of all that is drawn, in whole pixels from the box's top left."""
    areas = [(np.array([(0, 0), picture.size]), 0)]
    if not picture.clip:
        areas.append((origin + zoom * picture.view.project(corners), EDGE_ROOM))
        if picture.shadow:
            sun = np.array((picture.light.shade or picture.light.key).source)
            fallen = corners - np.maximum(corners[:, 2:], 0) * sun / sun[2]
            areas.append((origin + zoom * picture.view.project(fallen), SHADOW_ROOM))
    low = np.min([points.min(axis=0) - room for points, room in areas], axis=0)
    high = np.max([points.max(axis=0) + room for points, room in areas], axis=0)
    return np.floor(low * PIXELS_PER_POINT), np.ceil(high * PIXELS_PER_POINT)


def render(picture, draft):
    """The finished image of a Rendered picture, and its box in pixels."""
    start_scene(DRAFT_SAMPLES if draft else picture.samples)
    picture.build()
    corners = model.visible_corners()
    origin, zoom = placing(picture, corners)
    low, high = extent(picture, corners, origin, zoom)
    size = (high - low).astype(int)
    centre = ((low + high) / 2 / PIXELS_PER_POINT - origin) / zoom
    add_camera(picture.view, centre, size[0] / PIXELS_PER_POINT / zoom)
    parts = model.add_objects(picture.occlusion)
    add_sky(picture.light)
    suns = add_sun(picture.light.key), add_sun(picture.light.fill)
    image = finishing.resized(expose(size * (1 if draft else picture.oversampling)), tuple(size))
    if picture.shadow:
        for sun in suns:
            sun.hide_render = True
        add_sun(picture.light.shade or picture.light.key)
        image = finishing.over_shadow(image, catch_shadow(parts, size // PIXELS_PER_POINT))
    return image, (*(0 - low), *(side * PIXELS_PER_POINT for side in picture.size))
