"""Derives data/map and the backend's yards from the packages in the folder named on the command line."""

import sys
from pathlib import Path

from backend import write_yards
from geography_file import write_geography
from imagery import write_imagery
from places import derive_places
from shapes import derive_shapes
from sources import Sources
from yard_sites import read_yards

ROOT = Path(__file__).resolve().parents[2]
MAP = ROOT / "data/map"
YARDS = ROOT / "data/backend/RailYardConfiguration"
STATE_TABLE = ROOT / "src/model/tables/states.h"
LARGEST_MAP_BYTES = 5_000_000


def main():
    sources = Sources(Path(sys.argv[1]))
    for folder in (MAP, YARDS):
        folder.mkdir(parents=True, exist_ok=True)

    yards = read_yards(STATE_TABLE, sources)
    write_yards(YARDS, yards, sources.towns)

    shapes = derive_shapes(sources)
    places = derive_places(sources)
    write_geography(MAP / "geography.bin", shapes, places)
    write_imagery(MAP, sources.blue_marble, shapes.water)
    (MAP / "NOTICES.txt").write_text(sources.notices)

    size = sum(file.stat().st_size for file in MAP.iterdir())
    print(f"{len(yards)} yards, {len(places)} names, {size / 1e6:.1f} MB of map")
    if size > LARGEST_MAP_BYTES:
        raise SystemExit("the map is too large")


if __name__ == "__main__":
    main()
