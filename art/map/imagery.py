"""The two pictures under the map's lines, both over the map's extent and both from the Blue Marble."""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter
from scipy import ndimage

from projection import extent_corners, latitude_at

SATELLITE_WIDTH = 2280
LAND_COVER_WIDTH = 1520
# The original is made for a globe on a black sky, and too dark under a map.
GAMMA = 0.8
# From forest over farmland to desert, by how much red the ground reflects.
REDS = (22, 42, 70, 130)
LAND_COLOURS = np.array([(198, 223, 184), (226, 236, 208), (242, 241, 226), (245, 234, 213)])
# Pixels of the original this near to water are mixed with it.
SHORE_PIXELS = 1


def write_imagery(folder, blue_marble, water):
    globe = np.asarray(Image.open(blue_marble).convert("RGB"), dtype=float)
    land = _spread_over_water(globe, water)

    satellite = _picture(255 * (_warp(land, SATELLITE_WIDTH).clip(0, 255) / 255) ** GAMMA)
    satellite.filter(ImageFilter.UnsharpMask(3, 70, 0)).save(folder / "satellite.jpg", quality=88)

    red = ndimage.gaussian_filter(land[..., 0], 0.5)
    cover = np.stack([np.interp(red, REDS, channel) for channel in LAND_COLOURS.T], axis=-1)
    _picture(_warp(cover, LAND_COVER_WIDTH)).save(folder / "land-cover.png", optimize=True)


def _spread_over_water(globe, water):
    """The game draws the water itself, with a sharp shore, so the land's colours have to reach under it."""
    height, width, _ = globe.shape
    mask = Image.new("1", (width, height), 1)
    canvas = ImageDraw.Draw(mask)
    for area in sorted(water, key=lambda area: -area.envelope.area):
        for ring, is_land in [(area.exterior, 0), *((island, 1) for island in area.interiors)]:
            canvas.polygon(
                [((lng + 180) / 360 * width, (90 - lat) / 180 * height) for lng, lat in ring.coords], is_land
            )
    is_blue = globe[..., 2] > globe[..., 1]
    is_wet = ndimage.binary_dilation(~np.asarray(mask) & is_blue, iterations=SHORE_PIXELS)
    rows, columns = ndimage.distance_transform_edt(is_wet, return_distances=False, return_indices=True)
    return globe[rows, columns]


def _warp(globe, width):
    """From degrees to Web Mercator."""
    (left, top), (right, bottom) = extent_corners()
    height = round(width * (bottom - top) / (right - left))
    x = left + (np.arange(width) + 0.5) / width * (right - left)
    y = top + (np.arange(height) + 0.5) / height * (bottom - top)
    rows = (90 - latitude_at(y)) / 180 * globe.shape[0] - 0.5
    grid = np.meshgrid(rows, x * globe.shape[1] - 0.5, indexing="ij")
    return np.stack([ndimage.map_coordinates(globe[..., channel], grid) for channel in range(3)], axis=-1)


def _picture(pixels):
    return Image.fromarray(pixels.clip(0, 255).round().astype(np.uint8))
