"""Pictures side by side on grass green, each with its name and the outline of its box."""

from PIL import Image, ImageDraw, ImageFont

from pictures import store
from pictures.kit.lettering import HEAVY
from pictures.registry import Sprite

WIDTH = 1900
GAP = 8
CAPTION = 20
GRASS = "#87AC07"
OUTLINE = "#A9C84A"


def tile(root, name, picture):
    if isinstance(picture, Sprite):
        image, (x, y, width, height) = store.load(name, picture.atlas, root)
    else:
        image = Image.open(root / picture.path(name)).convert("RGBA")
        x, y, width, height = 0, 0, *image.size
    result = Image.new("RGBA", (max(image.width, 8 * len(name)), image.height + CAPTION), GRASS)
    pen = ImageDraw.Draw(result)
    pen.rectangle((x, y, x + width - 1, y + height - 1), outline=OUTLINE)
    pen.text((0, image.height), name, "black", ImageFont.truetype(HEAVY, 14))
    result.alpha_composite(image)
    result.thumbnail((WIDTH, WIDTH))
    return result


def compose(root, pictures):
    places, x, y, bottom = [], 0, 0, 0
    for image in (tile(root, name, picture) for name, picture in pictures.items()):
        if x + image.width > WIDTH:
            x, y = 0, bottom + GAP
        places.append((image, (x, y)))
        x, bottom = x + image.width + GAP, max(bottom, y + image.height)
    sheet = Image.new("RGBA", (max(x + image.width for image, (x, _) in places), bottom), GRASS)
    for image, place in places:
        sheet.paste(image, place)
    return sheet
