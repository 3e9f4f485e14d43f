"""Every locomotive with its box, which the game's stops and couplings depend on."""

from pictures.rolling_stock import cab_units, electrics, road_units, steam, switchers
from pictures.rolling_stock.vehicle import Vehicle

LOCOMOTIVES = {
    "EMD-GP38-2": Vehicle(switchers.gp38, (120, 96.5)),
    "alco-c415": Vehicle(switchers.c415, (115, 87.5)),
    "emd-mp15-dc": Vehicle(switchers.mp15, (130, 103.5)),
    "EMD-BL2": Vehicle(switchers.bl2, (125, 96.5)),
    "The-Baldwin-AS-16": Vehicle(switchers.as16, (110, 82.5)),
    "Baldwin-VO-1000": Vehicle(switchers.vo1000, (115, 87.5)),
    "RSD-15-Alligator": Vehicle(road_units.rsd15, (130, 101.5)),
    "alco-dh643": Vehicle(road_units.dh643, (145, 108.5)),
    "EMD-SD40-2": Vehicle(road_units.sd40, (150, 108.5)),
    "EMD-SD50": Vehicle(road_units.sd50, (150, 108.5)),
    "centennial-dd40x": Vehicle(road_units.centennial, (263, 184.5)),
    "Centennial-DD40X-guest": Vehicle(road_units.centennial_guest, (263, 184.5)),
    "ge-es44c4": Vehicle(road_units.es44, (180, 137.5)),
    "baldwin-sharknose-rf-16": Vehicle(cab_units.sharknose, (125, 106.5)),
    "burlington": Vehicle(cab_units.prairie_cab, (115, 94.5)),
    "DR-12-8-3000-Centipede": Vehicle(cab_units.centipede, (195, 145.5)),
    "gtle-big-blows": Vehicle(cab_units.gas_turbine, (300, 209.5)),
    "f59phi": Vehicle(cab_units.f59phi, (143, 118.5)),
    "F40PHM-2": Vehicle(cab_units.f40phm, (143, 115.5)),
    "ge-p42-genesis": Vehicle(cab_units.p42, (190, 144.5)),
    "general-electric-E60": Vehicle(electrics.e60, (200, 150.5)),
    "electric-train": Vehicle(electrics.multiple_unit, (240, 165.5)),
    "big-boy-steam": Vehicle(steam.big_boy, (300, 209.5)),
}

# The gift of the first game is also presented at twice its size.
ZOOMS = {"alco-c415": 2}

PICTURES = {name: locomotive.picture(ZOOMS.get(name, 1)) for name, locomotive in LOCOMOTIVES.items()}
