"""From raw renders to a finished picture."""

import numpy as np
from PIL import Image
from scipy.ndimage import gaussian_filter

SHADOW_ALPHA = 0.72
SHADOW_COLOUR = (6, 14, 12)
SHADOW_BLUR = 1.8
# The sky's share of a shadow thins out for ever; below this it is dropped.
FAINTEST_SHADOW = 0.07
EDGE_FADE = 10


def resized(image, size):
    """Lanczos on premultiplied alpha, so that edges take no colour from clear pixels."""
    pixels = np.asarray(image.convert("RGBA"), np.float32) / 255
    pixels[..., :3] *= pixels[..., 3:]
    planes = [Image.fromarray(pixels[..., i]).resize(size, Image.LANCZOS) for i in range(4)]
    pixels = np.stack([np.asarray(plane) for plane in planes], axis=-1)
    pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-4)
    levels = np.rint(np.clip(pixels, 0, 1) * 255).astype(np.uint8)
    levels[levels[..., 3] < 2] = 0
    return Image.fromarray(levels)


def over_shadow(image, caught):
    """Lays the image over the alpha of a shadow catcher's render, softened and faded out at the edges."""
    alpha = np.asarray(caught.getchannel("A").resize(image.size, Image.BILINEAR), np.float32) / 255
    alpha = np.clip((gaussian_filter(alpha, SHADOW_BLUR) - FAINTEST_SHADOW) / (1 - FAINTEST_SHADOW), 0, 1)
    rows, columns = (np.minimum(np.arange(side), np.arange(side)[::-1]) for side in alpha.shape)
    alpha *= np.clip(np.minimum.outer(rows, columns) / EDGE_FADE, 0, 1)
    shadow = Image.new("RGBA", image.size, SHADOW_COLOUR)
    shadow.putalpha(Image.fromarray(np.rint(alpha * SHADOW_ALPHA * 255).astype(np.uint8)))
    return Image.alpha_composite(shadow, image)
