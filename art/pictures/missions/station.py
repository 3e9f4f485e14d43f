"""The passenger station, its two name boards and a length of platform."""

from pictures.architecture import openings, palette, props, roofs
from pictures.architecture.patchwork import divide, spread
from pictures.kit.solids import box, lathe, placed, rod
from pictures.architecture.walls import Block, ashlar
from pictures.landscape import plants
from pictures.roadside.people import traveller

FLOOR = 5
# One step of the game's platform rows, (244, -140) on the screen.
PLATFORM_LENGTH, PLATFORM_WIDTH = 345, 79
HALL = (125, 295), (34, 140)
HALL_TOP = 104
COLUMNS_Y = HALL[1][0] - 7
FRIEZE = (80, HALL_TOP)


def wing(x):
    block = Block(x, (50, 134), (FLOOR, 68), ashlar()).band(0, 6, palette.GREY_STONE).band(36).quoins()
    roofs.hip_roof(block, 17, roofs.sheets(palette.COPPER), inset=16)
    for side, width in block.sides():
        with side:
            openings.windows(6, width - 6, 4, 10, width=10, height=15, arched=True)
            openings.windows(6, width - 6, 4, 43, height=12)
    skylight = Block((x[0] + 32, x[1] - 32), (78, 106), (85, 89), ashlar())
    roofs.gable_roof(skylight, 9, roofs.glazing(), eaves=1)


def column(x):
    top = FRIEZE[0]
    profile = [(5.4, FLOOR), (5.4, 12), (3.9, 14), (3.3, top - 6), (5, top - 3), (5, top)]
    lathe(x, COLUMNS_Y, profile, palette.WHITE)


def hall():
    block = Block(*HALL, (FLOOR, FRIEZE[0]), ashlar()).band(0, 6, palette.GREY_STONE)
    portico = Block(HALL[0], (COLUMNS_Y - 5, HALL[1][1] + 0.5), FRIEZE, ashlar()).band(0, 2.5, palette.WHITE)
    portico.band(portico.height - 2, 3, palette.WHITE, 2)
    roofs.gable_roof(portico, 34, roofs.sheets(palette.COPPER), across=True, eaves=1.5)
    with portico.front():
        openings.clock(portico.length / 2, portico.height + 14, 10, palette.BRASS)
    with portico.left():
        openings.windows(10, 108, 6, 7, height=9)
    with block.front():
        for start, end in divide(8, block.length - 8, 51):
            openings.door((start + end) / 2, 24, 21, palette.DARK_TIMBER)
            openings.window((start + end) / 2, 28, 26, 24, panes=(4, 3), arched=True)
    for x in (133, 179, 190, 230, 241, 287):
        column(x)
    props.flag(210, 60, HALL_TOP + 34, 30, palette.BLUE)


def station():
    props.paving((0, 420), (0, 145), FLOOR)
    hall()
    for x in (16, HALL[0][0]), (HALL[0][1], 404):
        wing(x)
        for middle in spread(*x, 2):
            props.bench(middle, 40, FLOOR)
        for end in (x[0] + 8, x[1] - 8):
            plants.planter(end, 38, FLOOR)
        props.lamp(sum(x) / 2, 12, FLOOR)
    for number, (x, y) in enumerate(((46, 20), (150, 10), (204, 12), (216, 8), (330, 22))):
        traveller(x, y, FLOOR, number)


def name_board(text, paint):
    with placed(sum(HALL[0]) / 2, COLUMNS_Y - 6, 0):
        openings.sign(0, FRIEZE[0] + 3.5, 150, text, 16, paint)


def platform():
    props.paving((0, PLATFORM_LENGTH), (0, PLATFORM_WIDTH), FLOOR)
    for y in (3, PLATFORM_WIDTH - 5):
        box((0, PLATFORM_LENGTH), (y, y + 2), (FLOOR, FLOOR + 0.1), palette.YELLOW)
    shelter = Block((30, 190), (22, 48), (37, 39), ashlar(palette.WHITE))
    roofs.gable_roof(shelter, 6, roofs.sheets("#3E7FA8"), eaves=3)
    for x in spread(*shelter.x, 4):
        lathe(x, 26, [(2, FLOOR), (1.1, FLOOR + 5), (1, 37)], palette.GREEN)
        for reach in (-8, 8):
            rod((x, 26, 29), (x + reach, 26, 37), 0.6, palette.GREEN)
    for x in (70, 150, 268):
        props.bench(x, 24, FLOOR)
    for x in (228, 318):
        props.lamp(x, 30, FLOOR, 28)
    plants.planter(292, 26, FLOOR)
    for number, (x, y) in enumerate(((14, 44), (104, 14), (113, 16), (214, 52), (252, 58), (300, 12))):
        traveller(x, y, FLOOR, number)
