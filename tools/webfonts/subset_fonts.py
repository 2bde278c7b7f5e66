#!/usr/bin/python3
"""Subsets fonts to the characters the game's texts, names and sources use.

    subset_fonts.py OUTPUT_DIR FONT.ttf|FONT.ttc... -- TEXT_FILE...

Of a Noto Sans CJK collection only the faces the game draws with are kept, in the collection's
order (the font library picks the Japanese, Korean and Chinese faces by index and family); every
face keeps only the glyphs those characters need.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

KEPT_FAMILIES = ("Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC")


def characters(files):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    for name in files:
        with open(name, encoding="utf-8", errors="replace") as text:
            chars.update(text.read())
    return "".join(sorted(c for c in chars if c.isprintable()))


def options():
    result = subset.Options()
    result.layout_features = ["*"]
    result.name_IDs = ["*"]
    result.name_languages = ["*"]
    result.notdef_outline = True
    result.hinting = False
    return result


def subset_faces(fonts, wanted):
    for font in fonts:
        subsetter = subset.Subsetter(options())
        subsetter.populate(text=wanted)
        subsetter.subset(font)


def main(argv):
    split = argv.index("--")
    output, fonts, texts = argv[1], argv[2:split], argv[split + 1:]
    wanted = characters(texts)
    os.makedirs(output, exist_ok=True)
    for font_file in fonts:
        if font_file.endswith(".ttc"):
            font = TTCollection(font_file)
            font.fonts = [face for face in font.fonts
                          if face["name"].getDebugName(1) in KEPT_FAMILIES]
            subset_faces(font.fonts, wanted)
        else:
            font = TTFont(font_file)
            subset_faces([font], wanted)
        target = os.path.join(output, os.path.basename(font_file))
        font.save(target + ".tmp")
        os.replace(target + ".tmp", target)
        print(f"subset_fonts: {target}: {len(wanted)} characters, {os.path.getsize(target)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
