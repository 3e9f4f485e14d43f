"""Renders the game's sounds into assets/audio and checks them."""

import argparse
import sys
from multiprocessing import Pool
from pathlib import Path

import numpy as np

import backgrounds
import check
import engines
import horns
import machinery
import ogg
import passes
import people
import rewards
from mastering import master
from sound import generator
from spectrogram import draw_sheets

WORKERS = 2
FAMILIES = (engines, passes, backgrounds, horns, rewards, machinery, people)
CATALOGUE = {sound.name: sound for family in FAMILIES for sound in family.sounds()}


def make(name):
    np.seterr(invalid="raise", divide="raise")
    sound = CATALOGUE[name]
    ogg.write(sound, master(sound, sound.render(generator(name))))


def main():
    parser = argparse.ArgumentParser(prog="art/synthesise.sh", description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="the sounds to remake (default: all)")
    parser.add_argument("--spectrograms", type=Path, metavar="DIR", help="also draw a sheet for each kind")
    arguments = parser.parse_args()
    names = arguments.names or list(CATALOGUE)
    if unknown := [name for name in names if name not in CATALOGUE]:
        parser.error(f"no such sound: {unknown}")

    with Pool(WORKERS) as pool:
        pool.map(make, names, chunksize=1)
    if arguments.spectrograms:
        draw_sheets([CATALOGUE[name] for name in names], arguments.spectrograms)
    if faults := check.faults(CATALOGUE.values()):
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
