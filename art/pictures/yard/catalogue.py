"""The yard's buildings by name, each with its box and the place of its nearest corner."""

from functools import partial

from pictures.registry import Rendered
from pictures.yard import factory, main_building, towers, town, works

building = partial(Rendered, occlusion=7)
# These two are also shown small, on the upgrade cards.
main = partial(building, size=(280, 300), origin=(81, 298), reduced=True)
tower = partial(building, size=(180, 270), origin=(88, 268), reduced=True)
junction_tower = partial(building, size=(120, 170), origin=(53, 168))

PICTURES = {
    "railyard-advanced-0-before-upgrade": main(main_building.timber_depot),
    "railyard-advanced-0": main(main_building.brick_station),
    "main-building-level-2": main(main_building.head_office),
    "tower-upgrade-1": tower(towers.lookout),
    "tower-upgrade-2": tower(towers.signal_box),
    "tower-upgrade-3": tower(towers.control_centre),
    "regional-tower": junction_tower(towers.short_line_cabin),
    "short-line-tower": junction_tower(towers.regional_tower),
    "class-1-tower": junction_tower(towers.main_line_tower),
    "railyard-advanced-1": building(works.goods_depot, (400, 300), (120, 298)),
    "railyard-advanced-2": building(works.engine_shed, (450, 330), (222, 328)),
    "railyard-advanced-3": building(works.crew_offices, (250, 220), (85, 218)),
    "factory": building(factory.factory, (500, 360), (126, 357)),
    "class-1-junction-buildings": building(town.high_street, (370, 310), (105, 308)),
    "class-1-junction-buildings-2": building(town.cottages, (400, 290), (120, 288)),
}
