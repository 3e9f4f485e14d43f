"""Sky, mountains, grass, rocks and trees, lit from the upper left."""

import numpy as np
from PIL import Image
from scipy.interpolate import PchipInterpolator

from pictures.interface.finishes import ramp, rgb
from pictures.landscape.grounds import clouds
from pictures.missions.switchback.canvas import gradient, halo, height_at, lowered, texture, tone
from pictures.missions.switchback.layout import WIDTH

DEPTHS = 600
HAZE = "#CFE2FA"
ROCK = "#9A8F80"
BARK = "#5E3A22"
SUMMER = ("#1F661A", "#2F8A22", "#47A52A", "#63BA34", "#8BD048")
SPRING = ("#457814", "#679E1A", "#86B822", "#A2CA30", "#C2DC50")
AUTUMN = ("#A8420C", "#D85E10", "#EE8214", "#F6A21E", "#FAC63A")
NEEDLES = ("#0C4A2C", "#14603A", "#1C7A40", "#2C9448", "#4AAC54")
FLOWERS = ("#FFFFFF", "#FFE14A", "#F6A8C4")


def contour(*knots):
    """A smooth line through (x, y) knots."""
    xs = np.arange(knots[0][0], knots[-1][0] + 1, 2)
    return list(zip(xs, PchipInterpolator(*zip(*knots))(xs)))


def under(line):
    return [*line, (line[-1][0], DEPTHS), (line[0][0], DEPTHS)]


def pick(colours, level):
    return tone(colours[int(np.clip(level * len(colours), 0, len(colours) - 1))])


def cloud(canvas, x, y, size):
    with canvas.within(
        [(x - 2 * size, y - size), (x + 2 * size, y - size), (x + 2 * size, y), (x - 2 * size, y)]
    ):
        paint = gradient((0, y - 0.45 * size), (0, y), tone("#FFFFFF"), tone("#F6F9FF"), tone("#C9D9FB"))
        for along in np.linspace(-1, 1, 11):
            radius = size * (0.1 + 0.2 * (1 - along**2)) * canvas.rng.uniform(0.75, 1.2)
            canvas.disc(x + along * size, y - radius * canvas.rng.uniform(0.3, 0.9), radius, paint)


def mountains(canvas, knots, colours, haze):
    """A range whose gullies are ridged noise, fading into the haze at its foot."""
    size, top = 1200, min(y for _, y in knots) - 20
    relief = sum(-abs(clouds(canvas.rng, size, wave)) * wave**1.1 for wave in (170, 70, 28, 11))
    slope_y, slope_x = np.gradient(relief)
    light = slope_x + 0.4 * slope_y
    pixels = ramp(0.5 + 0.24 * light / light.std(), colours)
    mist = np.clip(haze + np.arange(size) / 420, 0, 0.9)[:, None, None]
    image = Image.fromarray(np.uint8(255 * (pixels * (1 - mist) + rgb(HAZE) * mist)))
    xs = np.arange(0, WIDTH + 2, 2)
    crest = np.interp(xs, *zip(*knots)) + 9 * (relief[0, xs] - relief[0].mean()) / relief[0].std()
    canvas.fill(under(list(zip(xs, crest))), texture(image, 1, (0, top)))


def meadow(canvas, line, colour="#7FAE12"):
    rng = canvas.rng
    canvas.fill(under(line), tone(colour, 1.1))
    for drop in range(4, 110, 4):
        canvas.fill(under(lowered(line, drop)), tone("#1E5A14", alpha=0.022))
    with canvas.within(under(line)):
        for x in rng.uniform(line[0][0], line[-1][0], len(line) // 6):
            y, radius, patch = (
                height_at(line, x) + rng.uniform(0, 120),
                rng.uniform(14, 40),
                pick(SPRING, rng.random()),
            )
            canvas.disc(x, y, radius, halo(x, y, radius, (*patch[:3], 0.4), (*patch[:3], 0)))
    xs = rng.uniform(line[0][0], line[-1][0], 22 * len(line))
    for x, crest, drop in zip(xs, np.interp(xs, *zip(*line)), 130 * rng.random(len(xs)) ** 1.5):
        y, light = crest + drop + 1, rng.uniform(0.8, 1.25) - drop / 450
        canvas.fill(
            [(x - 0.7, y), (x + rng.uniform(-1.6, 1.6), y - rng.uniform(2, 5)), (x + 0.7, y)],
            tone(colour, light),
        )
        if rng.random() < 0.012:
            canvas.disc(x, y - 3, 0.9, pick(FLOWERS, rng.random()))


def ground_shadow(canvas, x, y, radius):
    with canvas.moved(x + 0.4 * radius, y):
        canvas.pen.scale(1, 0.22)
        canvas.disc(0, 0, radius, halo(0, 0, radius, *(tone("#0C2A08", alpha=a) for a in (0.5, 0.4, 0))))


def boulder(canvas, x, y, radius):
    rng = canvas.rng
    angles = (np.arange(7) + rng.uniform(0, 0.7, 7)) * 2 * np.pi / 7
    rim = (
        np.column_stack([1.15 * np.cos(angles), 0.9 * np.sin(angles)])
        * radius
        * rng.uniform(0.85, 1.1, (7, 1))
    )
    face, light = 0.58 * rim + (x - 0.14 * radius, y - 0.12 * radius), rng.uniform(0.88, 1.08)
    rim += (x, y)
    canvas.fill(rim + (1, 1.8), tone("#1E1A14", alpha=0.35))
    canvas.fill(rim, gradient(face[5], face[1], tone(ROCK, 1.12 * light), tone(ROCK, 0.9 * light)))
    for i in range(7):
        facing = np.cos(angles[i] - np.pi / 7 + 2.1)
        canvas.fill([rim[i - 1], rim[i], face[i], face[i - 1]], tone(ROCK, light * (0.96 + 0.36 * facing)))


def cliff(canvas, line, depth):
    """Boulders heaped from a depth below the line up to it."""
    canvas.fill(under(lowered(line, 8)), tone(ROCK, 0.4))
    for drop in range(12, depth, 12):
        for x in np.arange(line[0][0], line[-1][0] - 8, 19):
            x += canvas.rng.uniform(-6, 6)
            boulder(
                canvas, x, height_at(line, x) + drop + canvas.rng.uniform(-2, 5), canvas.rng.uniform(9, 17)
            )


def leafy_clump(canvas, x, y, radius, colours):
    rng = canvas.rng
    canvas.disc(x, y, radius, tone(colours[0]))
    for _ in range(int(2.6 * radius**2)):
        angle, out, turn = rng.uniform(0, 2 * np.pi), rng.random() ** 0.5, rng.uniform(0, np.pi)
        u, v = out * np.cos(angle), out * np.sin(angle)
        with canvas.moved(x + radius * u, y + radius * v, turn):
            leaf = [(-1.9, 0), (0, -1.1), (1.9, 0), (0, 1.1)]
            canvas.fill(leaf, pick(colours, 0.52 - 0.24 * u - 0.38 * v + 0.11 * rng.normal()))


def bush(canvas, x, y, radius, colours=SUMMER):
    ground_shadow(canvas, x, y, 2.2 * radius)
    for along, size in (0, 1), (0.95, 0.7), (-0.9, 0.65):
        leafy_clump(canvas, x + along * radius, y - 0.8 * size * radius, size * radius, colours)


def broadleaf(canvas, x, y, height, colours=SUMMER):
    ground_shadow(canvas, x, y, 0.5 * height)
    trunk = [
        (x + u * height, y - v * height)
        for u, v in ((-0.07, 0), (-0.035, 0.08), (-0.03, 0.5), (0.03, 0.5), (0.035, 0.08), (0.07, 0))
    ]
    canvas.fill(trunk, gradient(trunk[1], trunk[4], tone(BARK, 1.4), tone(BARK, 0.7)))
    for u, v in (0.22, 0.45), (-0.22, 0.46), (0.02, 0.42), (0.24, 0.64), (0.04, 0.82), (-0.2, 0.68), (0, 0.6):
        leafy_clump(canvas, x + u * height, y - v * height, height * canvas.rng.uniform(0.16, 0.2), colours)


def conifer(canvas, x, y, height):
    rng = canvas.rng
    ground_shadow(canvas, x, y, 0.4 * height)
    canvas.rect(x - 0.03 * height, y - 0.3 * height, x + 0.03 * height, y, tone(BARK))
    for tier in np.linspace(0, 1, 7):
        half, foot = height * (0.27 - 0.21 * tier), y - height * (0.15 + 0.7 * tier)
        rise = height * (0.26 - 0.1 * tier)
        canvas.fill([(x - half, foot), (x, foot - rise), (x + half, foot)], tone(NEEDLES[0]))
        for _ in range(int(7 * half)):
            u, out = rng.uniform(-1, 1), rng.uniform(0.3, 1)
            with canvas.moved(x + u * half * out, foot - rise * (1 - out), -0.9 * u, (height / 60) ** 0.6):
                sprig = [(0, -3.5), (1.1, 0), (0, 3), (-1.1, 0)]
                canvas.fill(sprig, pick(NEEDLES, 0.6 * out + 0.08 - 0.3 * u + 0.1 * rng.normal()))


def wood(canvas, line, span, count, height, depth=14):
    """Mixed trees that stand a little below a line, the farthest first."""
    rng = canvas.rng
    xs = np.linspace(*span, count) + rng.uniform(-7, 7, count)
    for drop, x in sorted(zip(rng.uniform(2, depth, count), xs)):
        y, size, kind = height_at(line, x) + drop, height * rng.uniform(0.75, 1.15), rng.random()
        if kind < 0.55:
            conifer(canvas, x, y, size)
        else:
            broadleaf(canvas, x, y, 0.8 * size, AUTUMN if kind > 0.9 else SPRING if kind > 0.75 else SUMMER)
