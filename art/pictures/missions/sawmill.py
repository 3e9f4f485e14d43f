"""The sawmill of the logging stage."""

from pictures.architecture import openings, palette, props, roofs
from pictures.architecture.patchwork import posts, shade
from pictures.kit.solids import box, lathe, placed, rod
from pictures.architecture.walls import Block, brick, planks
from pictures.landscape import plants

LOG_RADIUS = 4.6
BARK = "#7A4A2C"
SAWDUST = "#DDB877"


def log(x, y, z, length, light=1.0):
    rod((x, y, z), (x + length, y, z), LOG_RADIUS, shade(BARK, light))
    for ring, share in enumerate((0.85, 0.5, 0.36)):
        rod((x - 0.1 - 0.05 * ring, y, z), (x, y, z), share * LOG_RADIUS, shade(SAWDUST, 1 - ring % 2 / 5))


def log_pile(x, y, width, length=62):
    for layer in range(width - 1):
        for place in range(width - layer):
            across, level = y + LOG_RADIUS * (2 * place + layer), LOG_RADIUS * (1 + 1.73 * layer)
            chance = (3 * place + 5 * layer) % 4
            log(x + 1.6 * chance, across, level, length, 0.9 + 0.12 * chance)


def saw_bench(y):
    for x in posts(26, 118, 13):
        box((x - 1, x + 1), (y - 7, y + 7), (0, 9), palette.DARK_TIMBER)
        rod((x, y - 7, 10), (x, y + 7, 10), 1.4, palette.ZINC)
    for side in (y - 8, y + 8):
        box((22, 122), (side - 0.8, side + 0.8), (8, 11), palette.GREEN, bevel=0.3)
    log(28, y, 16, 52, 1.1)
    with placed(92, y, 0):
        rod((0, -0.4, 14), (0, 0.4, 14), 12, "#CDD3D8")
        rod((0, -1, 14), (0, 1, 14), 3, palette.RED)
        for degrees in range(0, 360, 18):
            openings.spoke(0, 14, 14, degrees, 0, "#CDD3D8", start=11, radius=0.7)


def sawmill():
    plants.lawn((0, 300), (0, 190), "#A27C4A")
    mill = Block((122, 272), (62, 152), (0, 50), planks("#A8432C")).corner_boards()
    mill.band(0, 6, palette.GREY_STONE)
    roofs.gable_roof(mill, 28, roofs.sheets("#4F7F68"))
    with mill.left():
        openings.panel(45, 6, 30, 26, 1, "#1F1712")
        openings.sign(45, 40, 58, "SAWMILL", 12)
        openings.round_window(45, 62)
        for x in (14, 76):
            openings.window(x, 16)
    with mill.front():
        openings.barn_door(36, 34, 32, palette.TIMBER)
        openings.windows(64, 146, 3, 14, width=12, panes=(3, 2))
        roofs.canopy((62, 150), 42, 22, roofs.sheets(), pillars=palette.DARK_TIMBER)
    boiler = Block((272, 296), (84, 130), (0, 32), brick())
    roofs.flat_roof(boiler)
    roofs.pipe(284, 106, (32, 108), 4)
    saw_bench(107)
    log_pile(14, 22, 6)
    log_pile(20, 140, 5, 76)
    lathe(104, 72, [(16, 0), (10, 6), (4, 12), (0.1, 13.5)], SAWDUST)
    for x, layers in (118, 4), (196, 6), (226, 5), (256, 7):
        props.timber_stack(x, 20, 0, layers, palette.PALE_TIMBER)
    props.railing([(2, 120), (2, 188), (160, 188)], 0, 11, palette.TIMBER, 22, 0.9)
    props.lamp(150, 8)
