"""Redraws pictures. Started inside Blender by art/draw.sh."""

import argparse
import sys
import time
import traceback
from fnmatch import fnmatchcase
from pathlib import Path

from pictures import contact_sheet, store
from pictures.registry import ROOT, Sprite, discover


def parse(arguments):
    parser = argparse.ArgumentParser(prog="art/draw.sh", description="Redraws the game's pictures.")
    parser.add_argument("names", nargs="*", metavar="NAME", help="a name or glob; all pictures if none")
    parser.add_argument("--draft", action="store_true", help="render quickly and roughly")
    parser.add_argument("--out", type=Path, default=ROOT, metavar="DIR", help="write under DIR instead")
    parser.add_argument("--sheet", type=Path, metavar="FILE", help="also write a contact sheet")
    parser.add_argument("--keep", action="store_true", help="draw nothing: for a sheet of what is there")
    parser.add_argument("--list", action="store_true", help="only print the names")
    return parser.parse_args(arguments)


def choose(pictures, patterns):
    """The pictures asked for, and the patterns that match none."""
    matches = {pattern: [name for name in pictures if fnmatchcase(name, pattern)] for pattern in patterns}
    chosen = {name: pictures[name] for names in matches.values() for name in names}
    return chosen, [pattern for pattern, names in matches.items() if not names]


def redraw(name, picture, options):
    started = time.monotonic()
    try:
        image, box = picture.make(options.draft)
        store.save(image, options.out / picture.path(name))
        if isinstance(picture, Sprite):
            store.record(options.out, name, picture, box)
    except Exception:
        print(f"{name} failed: {traceback.format_exc()}")
        return False
    print(f"{name}: {image.width} x {image.height}, {time.monotonic() - started:.1f} s")
    return True


def main(arguments):
    sys.stdout = sys.stderr
    options = parse(arguments)
    pictures, complaints = discover()
    chosen, unknown = choose(pictures, options.names or ["*"])
    for complaint in complaints:
        print(f"skipped {complaint}")
    if options.list:
        print("\n".join(chosen))
    elif not options.keep:
        chosen, asked = {name: each for name, each in chosen.items() if redraw(name, each, options)}, chosen
        unknown += [name for name in asked if name not in chosen]
    if options.sheet and chosen:
        store.save(contact_sheet.compose(options.out, chosen), options.sheet)
    if unknown:
        print(f"not drawn: {', '.join(unknown)}")
    if unknown or (complaints and not options.names):
        sys.exit(1)
