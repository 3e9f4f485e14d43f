"""Liveries: a side view and a front view, painted flat and projected onto a body of any shape."""

import bpy
import numpy as np
from PIL import Image, ImageDraw, ImageFont

from pictures.architecture.patchwork import divide, shade, spread
from pictures.kit import model
from pictures.kit.lettering import HEAVY
from pictures.kit.materials import Paint

DENSITY = 8
CEILING = 80
CAP_HEIGHT = 0.72
GASKET, GLASS, REFLECTION = "#14181E", "#1D3F66", "#5C9BD0"
SEAM = "#00000058"


class Canvas:
    """Takes world units: across as seen, and z up. A colour may end in two digits of opacity."""

    def __init__(self, across, colour):
        self.across = across
        self.image = Image.new("RGBA", (round((across[1] - across[0]) * DENSITY), CEILING * DENSITY), colour)

    def pixel(self, x, z):
        return (x - self.across[0]) * DENSITY, (CEILING - z) * DENSITY

    def stamp(self, points, colour, draw):
        pixels = np.array([self.pixel(*point) for point in points])
        corner = np.maximum(pixels.min(axis=0).astype(int) - DENSITY, 0)
        mask = Image.new("L", tuple(np.maximum(pixels.max(axis=0).astype(int) + DENSITY - corner, 1)))
        draw(ImageDraw.Draw(mask), [tuple(pixel) for pixel in pixels - corner])
        ink = Image.new("RGBA", mask.size, colour)
        ink.putalpha(Image.composite(ink.getchannel("A"), mask, mask))
        self.image.alpha_composite(ink, tuple(corner))

    def shape(self, points, colour):
        self.stamp(points, colour, lambda pen, pixels: pen.polygon(pixels, 255))

    def line(self, points, width, colour):
        self.stamp(points, colour, lambda pen, at: pen.line(at, 255, round(width * DENSITY), "curve"))

    def patch(self, x, z, colour, radius=0):
        corners = (min(x), max(z)), (max(x), min(z))
        self.stamp(corners, colour, lambda pen, at: pen.rounded_rectangle(at, int(radius * DENSITY), 255))

    def disc(self, x, z, radius, colour):
        corners = (x - radius, z + radius), (x + radius, z - radius)
        self.stamp(corners, colour, lambda pen, at: pen.ellipse(at, 255))

    def band(self, low, high, colour):
        self.patch(self.across, (low, high), colour)

    def sweep(self, x, start, end, colour):
        """A band that eases from one (low, high) pair to another along x, and runs level beyond."""
        places = [self.across[0], *np.linspace(*x, 24), self.across[1]]
        shares = (1 - np.cos(np.interp(places, x, (0, np.pi)))) / 2
        low, high = (list(zip(places, a + (b - a) * shares)) for a, b in zip(start, end))
        self.shape(low + high[::-1], colour)

    def text(self, words, x, z, height, colour, font=HEAVY):
        face = ImageFont.truetype(font, round(height * DENSITY / CAP_HEIGHT))
        ImageDraw.Draw(self.image).text(self.pixel(x, z - height / 2), words, colour, face, anchor="ms")

    def pane(self, corners, frame=GASKET):
        """A window; the corners run from the bottom left to the bottom right, top right and top left."""
        a, b, c, d = np.array(corners, float)
        self.line([a, b, c, d, a, b], 1.1, frame)
        self.shape(corners, GLASS)
        for share in (0.3, 0.5, 0.7):
            self.shape([a + (d - a) * share, b + (c - b) * (share + 0.15), c, d], REFLECTION + "50")
        self.shape(
            [a + (b - a) * 0.2, a + (b - a) * 0.36, d + (c - d) * 0.66, d + (c - d) * 0.5], "#FFFFFF38"
        )

    def windows(self, x, z, count=1, gap=1.4, frame=GASKET):
        for a, b in divide(x[0], x[1] + gap, (x[1] + gap - x[0]) / count):
            self.pane([(a, z[0]), (b - gap, z[0]), (b - gap, z[1]), (a, z[1])], frame)

    def porthole(self, x, z, radius=2):
        for share, colour in (1.3, "#D5DADF"), (1, GLASS), (0.45, REFLECTION):
            self.disc(x, z + (share < 1) * 0.3 * radius, share * radius, colour)

    def outline(self, x, z):
        self.line([(x[0], z[0]), (x[1], z[0]), (x[1], z[1]), (x[0], z[1]), (x[0], z[0])], 0.4, SEAM)

    def doors(self, x, z, width=7):
        for a, b in divide(*x, width):
            self.outline((a + 0.3, b - 0.3), z)
            self.patch((b - 1.6, b - 1), (sum(z) / 2 - 0.7, sum(z) / 2 + 0.7), SEAM)

    def cab_door(self, x, z):
        self.outline((x, x + 6), z)
        self.windows((x + 1.4, x + 4.6), (z[1] - 6.5, z[1] - 1.5))
        for rail in (x - 1, x + 7):
            self.line([(rail, z[0]), (rail, z[0] + 11)], 0.55, "#E8EAEC")

    def louvres(self, x, z, count=1):
        for a, b in divide(*x, (x[1] - x[0]) / count):
            for level in np.arange(z[0], z[1], 1.5):
                self.patch((a + 0.9, b - 0.9), (level, level + 0.6), "#00000090")

    def grille(self, x, z, count=1, colour="#7D868F"):
        self.patch((x[0] - 0.5, x[1] + 0.5), (z[0] - 0.5, z[1] + 0.5), colour, 0.6)
        for a, b in divide(*x, (x[1] - x[0]) / count):
            self.patch((a + 0.25, b - 0.25), z, GASKET)
        for level in spread(*z, max(1, round((z[1] - z[0]) / 1.6))):
            self.patch(x, (level - 0.2, level + 0.2), shade(colour, 0.85))

    def sample(self, nodes, across, z):
        texture = bpy.data.images.new("livery", *self.image.size, alpha=True)
        texture.pixels.foreach_set((np.asarray(self.image, np.float32)[::-1] / 255).ravel())
        texture.pack()
        u = nodes.add("MapRange", {0: across, 1: self.across[0], 2: self.across[1]})[0]
        place = nodes.add("CombineXYZ", {0: u, 1: nodes.add("MapRange", {0: z, 2: CEILING})[0]})[0]
        return nodes.add("TexImage", {0: place}, image=texture, extension="EXTEND")


class Skin(Canvas):
    """The side view. `front` is laid over it on whatever faces forward, as far back as `front_reach`."""

    def __init__(self, length, colour, front_reach=60, roughness=0.38, streaks=0.1):
        super().__init__((-4, length + 4), colour)
        self.front, self.front_reach = Canvas((-14, 14), colour + "00"), front_reach
        self.placement = model.placement()
        self.paint = Paint(colour, roughness, streaks=streaks, pattern=self.pattern)

    def pattern(self, nodes):
        geometry = nodes.add("NewGeometry")
        location, rotation, scale = self.placement.decompose()
        frame = {0: geometry["Position"], 1: location, 2: rotation.to_euler(), 3: scale}
        x, y, z = nodes.add("SeparateXYZ", {0: nodes.add("Mapping", frame, vector_type="TEXTURE")[0]})

        def calculate(operation, first, second):
            return nodes.add("Math", {0: first, 1: second}, operation=operation)[0]

        backward = {0: geometry["Normal"], 1: rotation.to_matrix().col[0]}
        facing = calculate("LESS_THAN", nodes.add("VectorMath", backward, operation="DOT_PRODUCT")[1], -0.2)
        front = self.front.sample(nodes, calculate("MULTIPLY", y, -1), z)
        shown = calculate("MULTIPLY", facing, calculate("LESS_THAN", x, self.front_reach))
        cover = calculate("MULTIPLY", shown, front["Alpha"])
        return nodes.add("MixRGB", {0: cover, 1: self.sample(nodes, x, z)["Color"], 2: front["Color"]})[0]
