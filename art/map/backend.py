"""Writes the yards as the backend serves them."""

import json

from destinations import choose_destinations
from works import SERVICES

MS_PER_MINUTE = 60_000


def write_yards(folder, yards, towns):
    for stale in folder.glob("*.json"):
        stale.unlink()
    ids = [yard.state.lower().replace(" ", "-") for yard in yards]
    (folder / "index.json").write_text(json.dumps(ids, indent=2) + "\n")
    for yard_id, yard in zip(ids, yards):
        (folder / f"{yard_id}.json").write_text(_text({"id": yard_id} | _entity(yard, towns)))


def _entity(yard, towns):
    entity = {
        "state": yard.state,
        "location": yard.name,
        "lat": yard.lat,
        "lng": yard.lng,
        "multiplier": yard.multiplier,
        "price": yard.price,
    }
    for service in SERVICES:
        zoom, chosen = choose_destinations(yard, service, towns)
        entity |= dict.fromkeys(service.zoom_keys, zoom)
        entity[service.list_key] = [
            _destination(yard, town, work) for town, work in zip(chosen, service.works)
        ]
        # A yard counts its successes by name, whichever locomotive went.
        names = {town.name for town in chosen}
        towns = [town for town in towns if town.name not in names]
    return entity


def _destination(yard, town, work):
    return {
        "name": town.name,
        "lat": town.lat,
        "lng": town.lng,
        "time": work.minutes * MS_PER_MINUTE,
        "award_coins": work.coins,
        "req_yard_score": round(yard.multiplier + work.fleet_score, 2),
        "req_stars": work.stars,
    }


def _text(entity):
    """JSON with a line for each field and each destination."""

    def value_text(value):
        if not isinstance(value, list):
            return json.dumps(value)
        return "[\n" + ",\n".join(f"    {json.dumps(entry)}" for entry in value) + "\n  ]"

    return "{\n" + ",\n".join(f'  "{key}": {value_text(value)}' for key, value in entity.items()) + "\n}\n"
