"""City blocks, office blocks and the locomotive works."""

from pictures.architecture import openings, palette, props, roofs
from pictures.architecture.patchwork import divide, polygons, posts, spread
from pictures.kit.solids import box, lathe, lettering, placed, rod
from pictures.architecture.walls import Block, ashlar, brick, plaster
from pictures.landscape import plants
from pictures.roadside.vehicles import parked

FLOOR = 2
STOREY = 24
SHOP_FLOOR = 34
LARGE_BRICK = (9, 4)


def storeys(block, first, bay=19, **style):
    for side, width in block.sides():
        with side:
            for level in range(first, int(block.height) - 17, STOREY):
                openings.windows(5, width - 5, round((width - 10) / bay), level, height=13, **style)


def shopfront(x, width, name, paint):
    openings.glass(x - 7, 4, width - 22, 15, paint, (3, 1))
    openings.door(x + width / 2 - 9, 8, 19, paint)
    openings.awning(x - 7, 24, width - 18, paint)
    openings.sign(x, 25.5, width - 14, name, 7.5, paint)


def tenement(x, y, floors, cladding, *shops):
    block = Block(x, y, (FLOOR, FLOOR + SHOP_FLOOR + STOREY * floors + 5), cladding).quoins().band(0, 3)
    block.band(block.height - 4, 3, reach=2.4)
    roofs.flat_roof(block)
    storeys(block, SHOP_FLOOR + 6)
    with block.front():
        for middle, shop in zip(spread(0, block.length, len(shops)), shops):
            shopfront(middle, block.length / len(shops) - 6, *shop)
    with block.left():
        openings.windows(5, block.depth - 5, round(block.depth / 26), 10)
    return block


def water_tank(x, y, z):
    props.trestle(x, y, (z, z + 12), 8, 7, tiers=1, radius=0.8)
    props.tank(x, y, (z + 12, z + 30), 10, palette.TIMBER, palette.IRON, palette.DARK_SLATE, 6)


def fire_escape(block, x):
    with block.left():
        for level in range(SHOP_FLOOR + 2, int(block.height) - 20, STOREY):
            box(x, (-7, 0), (level, level + 0.8), palette.IRON)
            props.railing([(x[0], 0), (x[0], -7), (x[1], -7), (x[1], 0)], level, 7, palette.IRON, 4, 0.3)
            if level > SHOP_FLOOR + 2:
                props.stairs(
                    (x[0] + 4, x[1] - 4), (-6, -2), (level - STOREY, level), palette.IRON, palette.IRON
                )


def hotel():
    props.paving((0, 160), (0, 122))
    block = tenement((16, 150), (18, 114), 4, brick(), ("HOTEL", palette.GREEN), ("CAFE", palette.RED))
    fire_escape(block, (26, 70))
    water_tank(116, 84, block.z[1])
    roofs.flat_roof(Block((40, 68), (70, 96), (block.z[1], block.z[1] + 15), brick()))
    roofs.air_conditioner(84, 42, block.z[1])
    for x in (6, 154):
        props.lamp(x, 6, FLOOR, 28)


def terrace():
    """As long as the step at which the game repeats it."""
    props.paving((0, 141), (0, 71))
    tall = tenement((70, 136), (15, 69), 3, brick(palette.BROWN_BRICK), ("BOOKS", palette.BLUE))
    low = tenement((6, 70), (15, 69), 2, brick(palette.YELLOW_BRICK), ("DELI", palette.GREEN))
    roofs.chimney(120, 56, (tall.z[1], tall.z[1] + 12))
    roofs.air_conditioner(96, 36, tall.z[1])
    roofs.ventilator(30, 44, low.z[1])
    props.lamp(70, 4, FLOOR, 28)


def corner_shop():
    props.paving((0, 78), (0, 63))
    block = Block((9, 73), (14, 59), (FLOOR, 60), plaster("#9CC4C0")).quoins(palette.WHITE).band(0, 3)
    roofs.hip_roof(block, 15, roofs.tiles(palette.RED_TILE), eaves=3)
    storeys(block, 39)
    with block.front():
        shopfront(32, 58, "DINER", palette.RED)
    with block.left():
        openings.windows(5, 40, 2, 10)


def plaza():
    props.paving((0, 600), (0, 248), flag=20)
    for number, x in enumerate(posts(24, 576, 92)):
        props.lamp(x, 8, FLOOR)
        if number % 2 == 0:
            plants.broadleaf(x + 22, 24, 0.36, plants.SPRING if number % 4 else plants.SUMMER, number)
        else:
            props.bench(x + 30, 26, FLOOR)


def stone_offices():
    plaza()
    wings = (
        ((400, 580), 5, brick(palette.BROWN_BRICK, LARGE_BRICK), "TRIBUNE"),
        ((200, 390), 7, ashlar(), "CITY BANK"),
        ((24, 190), 4, brick(size=LARGE_BRICK), "EXCHANGE"),
    )
    for x, floors, cladding, name in wings:
        block = (
            Block(x, (52, 230), (FLOOR, 56 + STOREY * floors), cladding).band(0, 6).band(45, 3).pilasters(3)
        )
        block.band(block.height - 4, 3, reach=2.6)
        roofs.hip_roof(block, 20, roofs.sheets(palette.COPPER if floors > 5 else palette.SLATE), inset=20)
        storeys(block, 55, block.length / 9.5)
        with block.front():
            openings.door(block.length / 2, 24, 26, palette.DARK_TIMBER)
            openings.sign(block.length / 2, 31, 52, name, 10, palette.IRON, palette.BRASS)
            for start in (4, block.length * 2 / 3 + 4):
                openings.windows(start, start + block.length / 3 - 8, 2, 11, width=13, height=19, arched=True)
        with block.left():
            openings.windows(8, 170, 6, 11, width=13, height=19, arched=True)
        water_tank(x[1] - 50, 170, block.z[1] + 21)
        deck = block.z[1] + 21
        skylight = Block((x[0] + 40, x[1] - 40), (86, 122), (deck, deck + 5), plaster(palette.WHITE))
        roofs.gable_roof(skylight, 11, roofs.glazing(), eaves=1)
        for y in (160, 184):
            roofs.air_conditioner(x[0] + 50, y, deck)


def glass_tower(x, y, floors, tint):
    block = Block(x, y, (FLOOR, FLOOR + STOREY * floors), plaster(palette.IRON))
    for side, width in block.sides():
        with side:
            for low, top in divide(0, block.height, STOREY):
                for start, end in divide(0, width, 14):
                    # Slanting bands of paler panes stand for the sky's reflection.
                    paint = palette.SKY_GLASS if (start + 0.9 * low) % 130 < 36 else tint
                    polygons(
                        [[(u, -0.3, v) for u, v in ((start, low), (end, low), (end, top), (start, top))]],
                        paint,
                    )
                    rod((start, -0.5, low), (start, -0.5, top), 0.5, palette.WHITE)
    for level in posts(STOREY - 4, block.height - 4, STOREY):
        block.band(level, 4, "#D2D6DA", 1.4)
    roofs.flat_roof(block, "#D2D6DA")
    for along in spread(*x, 3):
        roofs.air_conditioner(along, y[1] - 24, block.z[1])
    return block


def helipad(x, y, z):
    for step, (radius, colour) in enumerate(((46, "#3E6B58"), (40, palette.YELLOW), (37, "#3E6B58"))):
        lathe(x, y, [(radius, z), (radius, z + 3 + 0.1 * step)], colour, sides=48)
    with placed(x, y, z + 3.4, roll=-90):
        lettering("H", (0, 0, 0), 36, 40, palette.WHITE)


def glass_offices():
    plaza()
    glass_tower((400, 580), (56, 230), 7, "#2E8C96")
    tower = glass_tower((150, 370), (52, 230), 9, palette.GLASS)
    helipad(260, 126, tower.z[1])
    lobby = glass_tower((24, 150), (100, 220), 3, palette.GLASS)
    with tower.front():
        openings.sign(110, 28, 96, "MERCURY TOWER", 13, palette.BLUE, depth=3)
        openings.door(110, 26, 20, palette.ZINC)
    plants.hedge((30, lobby.y[0] - 8), (140, lobby.y[0] - 8))
    for number in range(4):
        parked(44 + 27 * number, 62, 90, number + 1, FLOOR)


def locomotive_works():
    """As long as the step at which the game repeats it."""
    props.paving((0, 660), (0, 188), FLOOR, palette.CONCRETE, 30)
    hall = (
        Block((30, 630), (40, 180), (FLOOR, 76), brick(size=LARGE_BRICK)).band(0, 7).band(68, 3).pilasters(10)
    )
    roofs.sawtooth_roof(hall, 10, 24, roofs.sheets(palette.SLATE))
    with hall.front():
        for bay, x in enumerate(spread(0, hall.length, 10)):
            if bay % 3 == 0:
                openings.roller_door(x, 42, 46, palette.BLUE)
                openings.sign(
                    x, 53, 42, ("ENGINES", "TURBOS", "WHEELS", "STORES")[bay // 3], 10, palette.BLUE
                )
            else:
                openings.windows(x - 26, x + 26, 2, 16, width=16, height=32, panes=(3, 4), arched=True)
    with hall.left():
        openings.windows(8, 132, 4, 14, width=16, height=26, panes=(3, 4))
        openings.sign(70, 49, 112, "LOCOMOTIVE WORKS", 13, palette.BLUE)
    for number, x in enumerate(posts(104, 464, 180)):
        props.crates(x, 22, FLOOR)
        props.barrels(x + 36, 20, FLOOR, (palette.BLUE, palette.RED, palette.GREEN)[number])
        props.floodlight(x + 96, 8, FLOOR)
        with placed(x + 66, 22, FLOOR):
            props.timber_stack(0, 0)
        roofs.pipe(x + 20, 150, (80, 136), 4.5, palette.ZINC)
