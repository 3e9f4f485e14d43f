"""What the railway's builders put on the hill: track, viaduct, trestle, buffers, signals and portals."""

import numpy as np

from pictures.missions.switchback.canvas import band, gradient, halo, height_at, lowered, tone

STONE, TIMBER, IRON = "#CDB88E", "#8E5A2E", "#2A2F36"
STOP, GO = "#E8301E", "#22D04A"
DECK = 8


def masonry(canvas, outline, colour=STONE):
    (left, top), (right, bottom) = np.min(outline, axis=0), np.max(outline, axis=0)
    with canvas.within(outline):
        canvas.rect(left, top, right, bottom, tone(colour, 0.55))
        for row, y in enumerate(np.arange(top, bottom, 6)):
            for x in np.arange(left - 6.5 * (row % 2), right, 13):
                light = canvas.rng.uniform(0.84, 1.06)
                canvas.rect(x, y, x + 12.3, y + 5.3, tone(colour, light))
                canvas.rect(x, y, x + 12.3, y + 0.9, tone(colour, 1.14 * light))


def arch(x, spring, radius, foot):
    angles = np.linspace(np.pi, 0, 25)
    return [
        (x - radius, foot),
        *zip(x + radius * np.cos(angles), spring - radius * np.sin(angles)),
        (x + radius, foot),
    ]


def arch_stones(canvas, x, spring, radius, count=15):
    for angle in (np.arange(count) + 0.5) * np.pi / count:
        with canvas.moved(x, spring, -angle):
            half = 0.5 * np.pi * radius / count
            stone = [(radius, -half), (radius + 7, -1.3 * half), (radius + 7, 1.3 * half), (radius, half)]
            canvas.fill(stone, tone(STONE, canvas.rng.uniform(1.02, 1.16)))
            canvas.stroke([*stone, stone[0]], 0.6, tone(STONE, 0.55))


def coping(canvas, line):
    for reach in (6, 7.5, 9):
        canvas.fill(band(line, DECK, DECK + reach), tone("#1E1408", alpha=0.16))
    canvas.fill(band(line, DECK - 0.5, DECK + 4), tone(STONE, 1.12))


def viaduct(canvas, line, arches=(), radius=25, height=130):
    """A wall under the line, pierced at the given places."""
    top, foot = lowered(line, DECK), max(y for _, y in line) + height
    outline = [*top, (top[-1][0], foot)]
    springs = [(x, height_at(line, x) + radius + 26) for x in reversed(arches)]
    for x, spring in springs:
        opening = arch(x, spring, radius, foot)
        canvas.fill(
            opening,
            gradient(
                (0, spring - radius), (0, spring + 60), *(tone("#0A1E10", alpha=a) for a in (0.7, 0.25))
            ),
        )
        with canvas.within(opening):
            canvas.stroke([(u - 1, v + 1) for u, v in opening[10:]], 11, tone(STONE, 0.56))
        outline += opening[::-1]
    masonry(canvas, [*outline, (top[0][0], foot)])
    for x, spring in springs:
        arch_stones(canvas, x, spring, radius)
    coping(canvas, line)


def beam(canvas, start, end, width, colour=TIMBER):
    canvas.stroke([start, end], width + 1, tone(colour, 0.4))
    canvas.stroke([start, end], width, tone(colour, canvas.rng.uniform(0.9, 1.1)))
    canvas.stroke(
        [np.subtract(point, 0.28 * width) for point in (start, end)], 0.3 * width, tone(colour, 1.35)
    )


def trestle(canvas, line, span, foot, bay=34):
    xs = np.linspace(*span, round((span[1] - span[0]) / bay) + 1)
    storeys = np.arange(foot, 0, -32)
    for left, right in zip(xs, xs[1:]):
        tops = height_at(line, left) + DECK + 4, height_at(line, right) + DECK + 4
        levels = [(y, y) for y in storeys if y > max(tops) + 14] + [tops]
        for low, high in zip(levels, levels[1:]):
            beam(canvas, (left, low[0]), (right, high[1]), 1.8, "#6E4422")
            beam(canvas, (left, high[0]), (right, low[1]), 1.8)
            beam(canvas, (left, low[0]), (right, low[1]), 2.6)
    for x in xs:
        beam(canvas, (x, height_at(line, x) + DECK), (x, foot), 4.2)
    deck = [(x, y + DECK + 2) for x, y in line if span[0] - 4 <= x <= span[1] + 4]
    canvas.stroke(deck, 6.5, tone(TIMBER, 0.45))
    canvas.stroke(lowered(deck, -0.4), 4.6, tone(TIMBER, 1.1))


def ballast(canvas, line):
    rng = canvas.rng
    canvas.fill(band(line, 4, DECK + 1), tone("#6F6A64"))
    for x, y in line * 3:
        canvas.disc(
            x + rng.random(),
            y + rng.uniform(4.5, DECK + 1),
            rng.uniform(0.5, 1.1),
            tone("#A8A39A", rng.uniform(0.6, 1.25)),
        )


def rails(canvas, line):
    for x, y in line[3::8]:
        canvas.rect(x - 2.6, y + 3.4, x + 2.6, y + 7, tone("#4A2C16"))
        canvas.rect(x - 2.6, y + 3.4, x + 1.8, y + 6.1, tone(TIMBER, canvas.rng.uniform(0.9, 1.2)))
    for top, bottom, colour in (0, 3.9, "#2B2724"), (0.3, 1.7, "#E4E9EE"), (2.9, 3.5, "#7D848C"):
        canvas.fill(band(line, top, bottom), tone(colour))


def girder(canvas, line, colour):
    """The moving part of the points, painted like the light that goes with it."""
    canvas.fill(band(line, 3, 12.5), tone(IRON))
    canvas.fill(band(line, 4, 11.5), tone("#F2EEE4"))
    canvas.fill(band(line, 5, 10.6), tone(colour, 0.85))
    for x, y in line[5::12]:
        canvas.rect(x - 0.7, y + 4.4, x + 0.7, y + 10.6, tone("#F2EEE4"))
    for top, bottom, paint in (0, 3.9, "#2B2724"), (0.3, 1.7, "#E4E9EE"):
        canvas.fill(band(line, top, bottom), tone(paint))


def pin(canvas, x, y, radius):
    canvas.disc(x, y, radius, tone(IRON))
    canvas.disc(x, y, radius / 2, tone("#E0B24C"))


def pier(canvas, piece, ground):
    """The tower behind a buffer."""
    outward = np.sign(piece.angle)
    face, top = piece.at(outward * 45, 0)[0] + outward, piece.y - 42
    back = face + outward * 30
    masonry(canvas, [(face, top), (back, top), (back, ground), (face - outward * 4, ground)])
    canvas.stroke([(face, top), (face - outward * 4, ground)], 1, tone(STONE, 0.5))
    canvas.rect(face - outward * 3, top - 5, back, top, tone(STONE, 1.12))


def buffer_stop(canvas, piece):
    """A striped beam, strutted against its pier."""
    outward = np.sign(piece.angle)
    foot = piece.at(outward * 45, 0)
    wall = foot[0] + outward * 4
    for along in (-38, -8):
        start = piece.at(outward * along, 0)
        for drop in (0, 26):
            beam(canvas, start, (wall, start[1] + drop), 4)
    with canvas.moved(piece.x, piece.y, piece.angle):
        canvas.rect(-46, -6, 46, 6, tone(IRON))
        for stripe, x in enumerate(range(-45, 45, 10)):
            colour = "#F2EEE4" if stripe % 2 else STOP
            canvas.rect(
                x,
                -5,
                x + 10,
                5,
                gradient((0, -5), (0, 5), tone(colour, 1.1), tone(colour), tone(colour, 0.7)),
            )


def signal_post(canvas, x, y):
    beam(canvas, (x, y + 3), (x, y - 46), 3, "#9BA7B0")
    for radius, colour in (13, IRON), (12.2, "#F2EEE4"), (10.6, "#15181C"):
        canvas.disc(x, y - 56, radius, tone(colour))


def signal_light(canvas, x, y, colour):
    y -= 56
    canvas.disc(x, y, 26, halo(x, y, 26, *(tone(colour, alpha=alpha) for alpha in (0.8, 0.3, 0))))
    canvas.disc(x, y, 8.2, halo(x - 1, y - 1, 9, tone("#FFFFE8"), tone(colour, 1.2), tone(colour, 0.8)))


def portal(canvas, x, y):
    """A tunnel mouth whose rails enter at the point."""
    masonry(canvas, [(x - 30, y - 62), (x + 28, y - 62), (x + 28, y + DECK), (x - 30, y + DECK)], "#B9AC98")
    canvas.fill(
        arch(x, y - 32, 17, y + DECK), gradient((x - 17, 0), (x + 17, 0), tone("#050505"), tone("#2E2820"))
    )
    arch_stones(canvas, x, y - 32, 17, 9)
    canvas.rect(x - 30, y - 62, x + 28, y - 59, tone("#1E1408", alpha=0.35))
    canvas.rect(x - 33, y - 67, x + 31, y - 62, tone(STONE, 1.12))
