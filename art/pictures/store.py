"""Picture files, and the manifests that hold their boxes."""

import fcntl
import json

from PIL import Image

from pictures.registry import ROOT

JPEG_QUALITY = 85


def save(image, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".jpg":
        image.convert("RGB").save(path, quality=JPEG_QUALITY, optimize=True)
    else:
        # A fresh image carries no dates or render times, so the same pixels give the same bytes.
        Image.frombytes("RGBA", image.size, image.convert("RGBA").tobytes()).save(path, optimize=True)


def manifest_path(root, atlas):
    return root / "assets/pictures" / atlas / "manifest.json"


def record(root, name, sprite, box):
    sides = [round(float(side), 3) for side in box]
    entry = {"box": [int(side) if side.is_integer() else side for side in sides]}
    if sprite.reduced:
        entry["reduced"] = True
    with open(manifest_path(root, sprite.atlas), "a+") as manifest:
        fcntl.flock(manifest, fcntl.LOCK_EX)
        manifest.seek(0)
        entries = json.loads(manifest.read() or "{}") | {name: entry}
        lines = (f"  {json.dumps(key)}: {json.dumps(entries[key])}" for key in sorted(entries))
        manifest.truncate(0)
        manifest.write("{\n" + ",\n".join(lines) + "\n}\n")


def load(name, atlas="main", root=ROOT):
    """A finished picture and its box in pixels."""
    manifest = manifest_path(root, atlas)
    with open(manifest) as entries:
        fcntl.flock(entries, fcntl.LOCK_SH)
        box = json.load(entries)[name]["box"]
    return Image.open(manifest.parent / f"{name}.png").convert("RGBA"), box
