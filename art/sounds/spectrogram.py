"""Contact sheets for judging sounds by eye: a spectrogram over the outline of each waveform."""

import numpy as np
from PIL import Image, ImageDraw, ImageOps
from scipy import signal

import ogg
from dsp import RATE

WIDTH, HEIGHT, OUTLINE = 480, 210, 40
COLUMNS = 4
PITCHES = np.geomspace(16000, 40, HEIGHT)
FLOOR_DB, RANGE_DB = -90, 72


def tile(sound):
    x = ogg.read(sound)
    window = 2048 if len(x) > 2 * RATE else 512
    hop = min(window // 2, max(1, len(x) // WIDTH))
    _, _, bins = signal.stft(x, nperseg=window, noverlap=window - hop)
    rows = np.array([np.interp(PITCHES * window / RATE, np.arange(len(c)), c) for c in np.abs(bins.T)]).T
    shade = np.clip((20 * np.log10(rows + 1e-9) - FLOOR_DB) / RANGE_DB, 0, 1)
    grey = Image.fromarray(np.uint8(255 * shade)).resize((WIDTH - 4, HEIGHT), Image.BOX)
    picture = Image.new("RGB", (WIDTH, HEIGHT + OUTLINE))
    picture.paste(ImageOps.colorize(grey, "black", "#ffffa0", "#a02070"))
    pen = ImageDraw.Draw(picture)
    for column, piece in enumerate(np.array_split(np.abs(x), WIDTH - 4)):
        pen.line([column, picture.height, column, picture.height - OUTLINE * piece.max()], "#60c0ff")
    pen.text((3, 1), f"{sound.name}  {len(x) / RATE:.2f} s")
    return picture


def draw_sheets(sounds, folder):
    folder.mkdir(parents=True, exist_ok=True)
    for kind in {sound.kind for sound in sounds}:
        tiles = [tile(sound) for sound in sounds if sound.kind == kind]
        sheet = Image.new("RGB", (COLUMNS * WIDTH, -(-len(tiles) // COLUMNS) * (HEIGHT + OUTLINE)))
        for index, picture in enumerate(tiles):
            sheet.paste(picture, (index % COLUMNS * WIDTH, index // COLUMNS * picture.height))
        sheet.save(folder / f"{kind.name}.png")
