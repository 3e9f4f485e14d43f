"""The car park beside the quay road."""

from pictures.architecture import openings, palette, props, roofs
from pictures.architecture.patchwork import divide, posts
from pictures.kit.solids import box
from pictures.architecture.walls import Block, clapboard
from pictures.landscape import plants
from pictures.roadside.vehicles import parked

LENGTH, DEPTH = 250, 174
DRIVEWAY = (176, 220)
ROAD_EDGE = 272
# A row of bays: its near edge, which way the cars point, and which bays are taken.
ROWS = ((12, 90, "xx.xxx.xx"), (118, -90, "x.xxxx"))
BAY = 25


def car_park():
    box((0, LENGTH), (0, DEPTH), (0, 0.9), palette.ASPHALT)
    box(DRIVEWAY, (DEPTH, ROAD_EDGE), (0, 0.9), palette.ASPHALT)
    for x in (0, LENGTH - 4):
        props.paving((x, x + 4), (0, DEPTH))
    for x in (DRIVEWAY[0] - 4, DRIVEWAY[1]):
        props.paving((x, x + 4), (DEPTH, ROAD_EDGE))
    for x, y in ((4, LENGTH - 4), 0), ((4, DRIVEWAY[0]), DEPTH - 4), ((DRIVEWAY[1], LENGTH - 4), DEPTH - 4):
        props.paving(x, (y, y + 4))
    for near, turn, bays in ROWS:
        for x in posts(12, 12 + BAY * len(bays), BAY):
            box((x - 0.6, x + 0.6), (near - 2, near + 46), (0.9, 1), palette.WHITE)
        for bay, mark in enumerate(bays):
            if mark == "x":
                parked(12 + BAY * (bay + 0.5), near + 22, turn, 3 * bay + near)
    for start, _ in divide(20, 190, 24):
        box((start, start + 12), (87, 88.4), (0.9, 1), palette.YELLOW)
    kiosk = Block((224, 244), (140, 164), (1, 24), clapboard()).corner_boards()
    roofs.hip_roof(kiosk, 8, roofs.tiles(palette.RED_TILE), eaves=3)
    for side, width in kiosk.sides():
        with side:
            openings.glass(width / 2, 10, 12, 9)
    plants.hedge((8, DEPTH + 7), (DRIVEWAY[0] - 12, DEPTH + 7))
    for x, y in (2, 88), (LENGTH - 2, 88), (DRIVEWAY[0] - 6, DEPTH - 2):
        props.lamp(x, y, 2)
