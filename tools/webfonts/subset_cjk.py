#!/usr/bin/python3
"""Subsets the Noto Sans CJK collections to the characters the game's texts and names use.

    subset_cjk.py OUTPUT_DIR FONT.ttc... -- TEXT_FILE...

Only the faces the game draws with are kept, in the collection's order (the font library picks
the Japanese, Korean and Chinese faces by index and family), with only the glyphs those
characters need.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection


def characters(files):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    for name in files:
        with open(name, encoding="utf-8", errors="replace") as text:
            chars.update(text.read())
    return "".join(sorted(c for c in chars if c.isprintable()))


KEPT_FAMILIES = ("Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC")


def main(argv):
    split = argv.index("--")
    output, fonts, texts = argv[1], argv[2:split], argv[split + 1:]
    wanted = characters(texts)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False
    os.makedirs(output, exist_ok=True)
    for font_file in fonts:
        collection = TTCollection(font_file)
        collection.fonts = [font for font in collection.fonts
                            if font["name"].getDebugName(1) in KEPT_FAMILIES]
        for font in collection.fonts:
            subsetter = subset.Subsetter(options)
            subsetter.populate(text=wanted)
            subsetter.subset(font)
        target = os.path.join(output, os.path.basename(font_file))
        collection.save(target + ".tmp")
        os.replace(target + ".tmp", target)
        print(f"subset_cjk: {target}: {len(wanted)} characters, {os.path.getsize(target)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
