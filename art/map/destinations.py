"""Chooses the towns that a yard's locomotives are sent to."""

from itertools import product

import numpy as np

from projection import distance_km, points_across, project

# In points from the yard: where a marker and its name are in full view, also on a 21:9 screen.
REACH = (355, 148)
# Markers keep this far apart, sideways or up and down. Only a narrow peninsula needs the last resort.
SPACINGS = ((100, 72), (80, 54), (52, 50), (36, 36))
ZOOM_STEPS = np.arange(0, 1.05, 0.1)
LONGEST_NAME = 18


def choose_destinations(yard, service, towns):
    """The zoom, and a town for each of the service's works."""
    towns = [town for town in towns if town.country == "US" and len(town.name) <= LONGEST_NAME]
    positions = np.column_stack(project([town.lng for town in towns], [town.lat for town in towns]))
    offsets = positions - project(yard.lng, yard.lat)
    for spacing, zoom in product(SPACINGS, (service.closest_zoom - ZOOM_STEPS).round(1)):
        chosen = _spread(towns, offsets * points_across(zoom), spacing, len(service.works))
        if len(chosen) == len(service.works):
            return zoom, sorted(chosen, key=lambda town: distance_km(yard, town))
    raise SystemExit(f"too few towns around {yard.name} for {service.list_key}")


def _spread(towns, offsets, spacing, count):
    """The largest towns in view that leave each other, and the yard, room."""
    chosen, taken = {}, [(0, 0)]
    for index in np.flatnonzero((abs(offsets) <= REACH).all(axis=1)):
        town = towns[index]
        if town.name not in chosen and (abs(offsets[index] - taken) >= spacing).any(axis=1).all():
            chosen[town.name] = town
            taken.append(offsets[index])
            if len(chosen) == count:
                break
    return list(chosen.values())
