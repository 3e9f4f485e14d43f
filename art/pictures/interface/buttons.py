"""Round buttons and badges, and the offers that slide in at the screen's right edge."""

from pictures.interface import symbols
from pictures.interface.finishes import AMBER, BLUE, GOLD, GREEN, IRON, MAROON, NAVY, RED, STEEL, WHITE, WOOD
from pictures.interface.fittings import caption, emboss, name_plate, panel, plaque
from pictures.interface.shapes import arc, disc, line, oval, polar, polygon, rect, star, union
from pictures.interface.sheet import Sheet
from pictures.interface.treasure import coin_face, gold_star


def round_button(size, finish, symbol=None, inset=1, drop=0):
    """`symbol` is drawn for a button 70 across; `drop` lowers the button in a box twice that much taller."""
    sheet = Sheet(size, size + 2 * drop, margin=8)
    x, y, radius = size / 2, size / 2 + 2 * drop, size / 2 - inset
    plaque(sheet, disc(x, y, radius), finish, frame=1.2 + radius / 10, lift=min(2.2, radius / 12))
    if symbol:
        emboss(sheet, symbol.at(x, y, radius / 34))
    return sheet


def muted():
    sheet = round_button(70, NAVY, symbols.SPEAKER)
    emboss(sheet, symbols.PLUS.at(46.5, 35, 0.62, turn=45), RED)
    return sheet


def upgrade():
    sheet = Sheet(100, 90, margin=6)
    sheet.lay(star(37, 32, tips=16).grow(0.8).at(50, 39), GOLD, bevel=2.5, lift=2.2, edge=0.7)
    plaque(sheet, disc(50, 39, 29.5), GREEN, frame=2.5, lift=0.8)
    emboss(sheet, symbols.ARROW.at(50, 37, 1.15), WHITE)
    name_plate(sheet, "UPGRADE", 50, 75, 12)
    return sheet


def contracts():
    sheet = round_button(70, BLUE)
    sheet.lay(rect(18.5, 15, 51.5, 56, 3.5), WOOD, lift=1.2, edge=0.5)
    sheet.lay(rect(21.5, 19, 48.5, 53, 1.2), NAVY, rise=0.2, edge=0.4)
    for y, end in ((46.5, 44), (49.7, 38)):
        sheet.tint(line([(26, y), (end, y)], 1.2), "#9CC0DA", 0.8)
    clip = rect(27, 14, 43, 21, 2).blend(disc(35, 13.5, 3.8), 2) - disc(35, 13.3, 1.4)
    sheet.lay(clip, STEEL, lift=0.8, edge=0.4)
    return sheet


def yard_score():
    sheet = round_button(70, MAROON)
    leaf = disc(-2.9, 0, 4.8) & disc(2.9, 0, 4.8)
    sprig = [
        leaf.at(*polar(23 + 2 * side, a), turn=a - 90 + 32 * side)
        for a in range(52, 170, 17)
        for side in (-1, 1)
    ]
    wreath = (union(sprig) | arc(23, 52, 180, 1.1)).mirrored().at(35, 35)
    sheet.lay(wreath, GOLD, bevel=1.4, lift=0.8)
    sheet.lay(symbols.steam_engine().at(35, 16, 0.52), GOLD, bevel=0.6, rise=0.4, lift=0.7)
    return sheet


def coin_booster():
    sheet = Sheet(30, 30, margin=4)
    sheet.lay(star(14.5, 12, tips=12).at(15, 15), RED, bevel=2, rise=0.5, lift=1, edge=0.7)
    caption(sheet, "×2", 14.8, 15, 16, WHITE)
    return sheet


def offer(amount, reward, symbol):
    sheet = Sheet(130, 76)
    panel(sheet, rect(4, 1, 150, 75, 15), frame=3.6)
    symbol(sheet)
    reward(sheet, 97, 27, 15)
    caption(sheet, amount, 97, 56, 18, AMBER)
    return sheet


def film(sheet):
    sheet.lay(rect(13, 16, 63, 60, 5), STEEL, lift=1.4, edge=0.5)
    for x in range(17, 59, 9):
        for y in (18.5, 53.5):
            sheet.lay(rect(x, y, x + 5.5, y + 4, 1), IRON, rise=-0.4)
    sheet.sink(rect(16, 25, 60, 51, 2), BLUE, depth=1)
    emboss(sheet, symbols.TRIANGLE.at(37.5, 38, 0.6, turn=90), WHITE)


def heart_in_bubble(sheet):
    bubble = rect(13, 15, 63, 55, 11).blend(polygon([(24, 50), (38, 50), (22, 64)]), 2)
    sheet.lay(bubble, WHITE, bevel=3, rise=0.5, lift=1.5, edge=0.5)
    sheet.lay(symbols.HEART.at(38, 35, 0.95), RED, bevel=7, rise=0.6, lift=0.7)


def community():
    def person(x, y, scale):
        return (disc(0, -8, 7) | (oval(0, 14, 13, 13) & rect(-14, 0, 14, 13))).at(x, y, scale)

    front = person(0, 1, 1.15)
    return (person(-14, -1, 0.8).mirrored() - front.grow(1.6)) | front


SHEETS = {
    "menu-button": lambda: round_button(70, NAVY, symbols.MENU),
    "mute-on": lambda: round_button(70, NAVY, symbols.SPEAKER | symbols.SOUND_WAVES),
    "mute-off": muted,
    "quit-button": lambda: round_button(70, MAROON, symbols.DOOR_AND_ARROW),
    "close-button": lambda: round_button(40, MAROON, symbols.PLUS.at(0, 0, 1.3, turn=45)),
    "button-right": lambda: round_button(50, BLUE, symbols.ARROW.at(1, 0, 1.1, 90), inset=3, drop=5),
    "button-arrow-up": lambda: round_button(100, BLUE, symbols.ARROW.at(0, -1, 1.15), inset=3),
    "add-button": lambda: round_button(70, GREEN, symbols.PLUS.at(0, 0, 1.15), inset=9),
    "check": lambda: round_button(40, GREEN, symbols.TICK.at(0, 0, 1.25)),
    "FB-fLogo-Blue-broadcast-2": lambda: round_button(50, BLUE, community().at(0, -1, 0.92)),
    "upgrade-button": upgrade,
    "contarcts-add": contracts,
    "yard-score": yard_score,
    "coin-booster": coin_booster,
    "free-video-1000": lambda: offer("+1000", coin_face, film),
    "free-video-5-stars": lambda: offer("+1", gold_star, film),
    "like-us-button": lambda: offer("+3000", coin_face, heart_in_bubble),
}
