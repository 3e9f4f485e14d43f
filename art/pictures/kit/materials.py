"""What surfaces are made of. Wherever a paint is asked for, a plain "#RRGGBB" will do."""

from dataclasses import dataclass

import bpy

STREAK_SCALE = (0.45, 0.45, 0.04)


@dataclass(frozen=True)
class Paint:
    """`pattern`, if given, is called with the shader's Nodes and returns the socket of the colour."""

    colour: str
    roughness: float = 0.42
    metallic: float = 0
    glow: float = 0
    streaks: float = 0.16
    specular: float = 0.25
    pattern: object = None


def metal(colour, roughness=0.32):
    return Paint(colour, roughness, metallic=0.65, streaks=0.08)


def glass(colour="#27496B"):
    return Paint(colour, roughness=0.12, streaks=0, specular=0.8)


def glowing(colour, strength=1):
    return Paint(colour, glow=strength, streaks=0)


def matt(colour):
    return Paint(colour, roughness=0.9, specular=0.08)


def linear(colour):
    levels = (int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5))
    return (*(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in levels), 1)


class Nodes:
    """Shorthand for wiring a shader. An input is given either a value or another node's socket."""

    def __init__(self, tree):
        self.tree = tree

    def feed(self, node, inputs):
        for key, value in inputs.items():
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, node.inputs[key])
            else:
                node.inputs[key].default_value = value

    def add(self, kind, inputs=None, **settings):
        node = self.tree.nodes.new(f"ShaderNode{kind}")
        for key, value in settings.items():
            setattr(node, key, value)
        self.feed(node, inputs or {})
        return node.outputs

    def multiply(self, colour, other, amount=1):
        return self.add("MixRGB", {0: amount, 1: colour, 2: other}, blend_type="MULTIPLY")[0]

    def streaks(self):
        place = self.add("Mapping", {"Vector": self.add("NewGeometry")["Position"], "Scale": STREAK_SCALE})
        noise = self.add("TexNoise", {"Vector": place[0], "Scale": 1, "Detail": 2})
        return self.add("MapRange", {0: noise["Fac"], 1: 0.3, 2: 0.6})[0]


def material(paint, occlusion):
    paint = Paint(paint) if isinstance(paint, str) else paint
    result = bpy.data.materials.new("paint")
    result.use_nodes = True
    nodes = Nodes(result.node_tree)
    colour = pure = paint.pattern(nodes) if paint.pattern else linear(paint.colour)
    if paint.streaks:
        colour = nodes.multiply(colour, nodes.streaks(), paint.streaks)
    if occlusion and not paint.glow:
        openness = nodes.add("AmbientOcclusion", {"Distance": occlusion}, samples=2)["AO"]
        colour = nodes.multiply(colour, openness, 0.85)
    surface = {"Roughness": paint.roughness, "Metallic": paint.metallic, "Specular": paint.specular}
    if paint.glow:
        surface |= {"Emission": pure, "Emission Strength": paint.glow}
    nodes.feed(result.node_tree.nodes["Principled BSDF"], {"Base Color": colour, **surface})
    return result
