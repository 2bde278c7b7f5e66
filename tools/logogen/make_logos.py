#!/usr/bin/env python3
"""Draws the logos of the maker's games (assets/moregames) as SVG.

Each logo is a rounded tile of its own colour with a white glyph on a 100 x 100 grid. Letters
are drawn as strokes of a small built-in stroke font, since SVG text would depend on the fonts of
the machine that draws it. The word-search logo comes in one file per language, its highlighted
word in that language. Run it again after changing a logo:

    tools/logogen/make_logos.py assets/moregames
"""

import math
import pathlib
import sys

INK = "#F4F1EA"
GOLD = "#E3B341"
SHADE = "#000000"

# Stroke letters on a 6 x 10 box (x right, y down); each letter is a list of polylines.
# An "o" entry draws an ellipse filling the box, "dot" entries small filled circles.
LETTERS = {
    "A": [[(0, 10), (3, 0), (6, 10)], [(1.2, 6.5), (4.8, 6.5)]],
    "B": [[(0, 0), (0, 10), (4, 10), (6, 8.5), (6, 6.5), (4, 5), (0, 5)],
          [(0, 0), (3.5, 0), (5.3, 1.3), (5.3, 3.7), (3.5, 5)]],
    "C": [[(6, 1.5), (4.5, 0), (1.5, 0), (0, 2), (0, 8), (1.5, 10), (4.5, 10), (6, 8.5)]],
    "D": [[(0, 0), (0, 10), (3.5, 10), (6, 7.5), (6, 2.5), (3.5, 0), (0, 0)]],
    "E": [[(6, 0), (0, 0), (0, 10), (6, 10)], [(0, 5), (4.5, 5)]],
    "I": [[(3, 0), (3, 10)], [(1, 0), (5, 0)], [(1, 10), (5, 10)]],
    "K": [[(0, 0), (0, 10)], [(6, 0), (0, 6)], [(2, 4), (6, 10)]],
    "L": [[(0, 0), (0, 10), (6, 10)]],
    "M": [[(0, 10), (0, 0), (3, 6), (6, 0), (6, 10)]],
    "O": "o",
    "P": [[(0, 10), (0, 0), (4, 0), (6, 1.7), (6, 3.8), (4, 5.5), (0, 5.5)]],
    "R": [[(0, 10), (0, 0), (4, 0), (6, 1.7), (6, 3.8), (4, 5.5), (0, 5.5)], [(3, 5.5), (6, 10)]],
    "S": [[(6, 1.5), (4.5, 0), (1.5, 0), (0, 1.5), (0, 3.5), (1.5, 5), (4.5, 5), (6, 6.5),
           (6, 8.5), (4.5, 10), (1.5, 10), (0, 8.5)]],
    "T": [[(0, 0), (6, 0)], [(3, 0), (3, 10)]],
    "W": [[(0, 0), (1.5, 10), (3, 4), (4.5, 10), (6, 0)]],
    "Z": [[(0, 0), (6, 0), (0, 10), (6, 10)]],
    "Ö": ["o", ("dot", 1.8, -2.2), ("dot", 4.2, -2.2)],
    "İ": [[(3, 0), (3, 10)], [(1, 0), (5, 0)], [(1, 10), (5, 10)], ("dot", 3, -2.2)],
    # Cyrillic
    "С": [[(6, 1.5), (4.5, 0), (1.5, 0), (0, 2), (0, 8), (1.5, 10), (4.5, 10), (6, 8.5)]],
    "Л": [[(0, 10), (1.5, 9), (2.5, 0), (6, 0), (6, 10)]],
    "О": "o",
    "В": [[(0, 0), (0, 10), (4, 10), (6, 8.5), (6, 6.5), (4, 5), (0, 5)],
          [(0, 0), (3.5, 0), (5.3, 1.3), (5.3, 3.7), (3.5, 5)]],
    # Katakana: wa, the long vowel mark, do
    "ワ": [[(0.5, 0.5), (0.5, 3.5)], [(0.5, 0.5), (6, 0.5), (5.5, 5), (3.5, 8.5), (1, 10)]],
    "ー": [[(0, 5), (6, 5)]],
    "ド": [[(2, 0), (2, 10)], [(2, 4), (5.5, 6)], [(4.6, 0), (5.2, 2)], [(6, -0.4), (6.6, 1.6)]],
    # Hangul: dan, eo
    "단": [[(5, 0.3), (0.3, 0.3), (0.3, 4.5), (5, 4.5)], [(5.8, 0), (5.8, 5.5)],
          [(5.8, 2.4), (6.8, 2.4)], [(1, 6.6), (1, 10), (6.6, 10)]],
    "어": "eo",
}


def Ellipse(x, y, w, h):
    return (f'<ellipse cx="{x + w / 2:.2f}" cy="{y + h / 2:.2f}" rx="{w / 2:.2f}" '
            f'ry="{h / 2:.2f}" fill="none"/>')


def Letter(char, x, y, scale):
    """SVG elements of one stroke letter whose box starts at (x, y), 6*scale x 10*scale."""
    glyph = LETTERS[char]
    parts = []
    if glyph == "eo":  # the circle at the left, the vowel stroke with its tick at the right
        parts.append(Ellipse(x, y + 2.5 * scale, 3.4 * scale, 5 * scale))
        glyph = [[(5.6, 0), (5.6, 10)], [(3.8, 5), (5.6, 5)]]
    items = glyph if isinstance(glyph, list) else [glyph]
    for item in items:
        if item == "o":
            parts.append(Ellipse(x, y, 6 * scale, 10 * scale))
        elif isinstance(item, tuple) and item[0] == "dot":
            parts.append(f'<circle cx="{x + item[1] * scale:.2f}" cy="{y + item[2] * scale:.2f}" '
                         f'r="{0.9 * scale:.2f}" fill="{INK}" stroke="none"/>')
        else:
            points = " ".join(f"{x + px * scale:.2f},{y + py * scale:.2f}" for px, py in item)
            parts.append(f'<polyline points="{points}" fill="none"/>')
    return "".join(parts)


def Word(text, cx, cy, scale, color=INK, width=2.2):
    advance = 8 * scale
    total = advance * len(text) - 2 * scale
    x = cx - total / 2
    body = "".join(Letter(ch, x + i * advance, cy - 5 * scale, scale) for i, ch in enumerate(text))
    return (f'<g stroke="{color}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round">{body}</g>')


def Tile(color, inner, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 100 100">'
            f'<rect x="0" y="0" width="100" height="100" rx="22" fill="{color}"/>'
            f'<rect x="6" y="6" width="88" height="88" rx="17" fill="{inner}"/>'
            f"{body}</svg>\n")


def Mill():
    lines = []
    for inset in (16, 28, 40):
        size = 100 - 2 * inset
        lines.append(f'<rect x="{inset}" y="{inset}" width="{size}" height="{size}" fill="none"/>')
    lines.append('<path d="M50 16 V40 M50 60 V84 M16 50 H40 M60 50 H84" fill="none"/>')
    stones = [(16, 16, INK), (50, 28, GOLD), (84, 50, INK), (40, 60, GOLD), (28, 84, GOLD),
              (72, 72, INK)]
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="{c}" stroke="none"/>' for x, y, c in stones)
    return Tile("#5B3A1E", "#7A5230",
                f'<g stroke="{INK}" stroke-width="2.6" stroke-opacity="0.85">{"".join(lines)}</g>{dots}')


def ChessClock():
    body = ('<rect x="14" y="34" width="72" height="44" rx="8" fill="#2B2F3A"/>'
            '<rect x="24" y="26" width="12" height="8" rx="2" fill="#E5604D"/>'
            '<rect x="64" y="28" width="12" height="6" rx="2" fill="#C9C3B5"/>')
    for cx, hand in ((33, (33, 47)), (67, (75, 52))):
        body += (f'<circle cx="{cx}" cy="56" r="14" fill="{INK}"/>'
                 f'<path d="M{cx} 56 L{hand[0]} {hand[1]}" stroke="#141824" stroke-width="3" '
                 f'stroke-linecap="round"/>'
                 f'<circle cx="{cx}" cy="56" r="2" fill="#141824"/>')
    return Tile("#3A4A5E", "#4F6580", body)


def Checkers():
    body = []
    cell = 17
    origin = 16
    for row in range(4):
        for col in range(4):
            if (row + col) % 2 == 1:
                body.append(f'<rect x="{origin + col * cell}" y="{origin + row * cell}" '
                            f'width="{cell}" height="{cell}" fill="#2A1E14"/>')
    body.insert(0, f'<rect x="{origin}" y="{origin}" width="{4 * cell}" height="{4 * cell}" '
                   f'fill="#D9C7A3"/>')
    pieces = [(0, 1, "#C0392B"), (0, 3, "#C0392B"), (1, 0, "#C0392B"),
              (3, 0, INK), (3, 2, INK), (2, 3, INK)]
    for row, col, color in pieces:
        cx = origin + col * cell + cell / 2
        cy = origin + row * cell + cell / 2
        body.append(f'<circle cx="{cx}" cy="{cy}" r="6.5" fill="{color}" stroke="#141824" '
                    f'stroke-width="1.2"/>')
    return Tile("#7B2D26", "#973A31", "".join(body))


def WordQuiz():
    bubble = ('<path d="M18 22 H82 A8 8 0 0 1 90 30 V62 A8 8 0 0 1 82 70 H42 L28 82 V70 H18 '
              'A8 8 0 0 1 10 62 V30 A8 8 0 0 1 18 22 Z" fill="#F4F1EA"/>')
    question = ('<path d="M62 36 C62 30 72 30 72 36 C72 41 67 41 67 46" fill="none" stroke="#6A3FA0" '
                'stroke-width="4" stroke-linecap="round"/><circle cx="67" cy="54" r="2.6" fill="#6A3FA0"/>')
    return Tile("#4B2C77", "#6A3FA0", bubble + Word("AB", 33, 46, 1.6, "#6A3FA0", 3.2) + question)


def FlagsQuiz():
    body = ('<path d="M26 16 V86" stroke="#C9C3B5" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M28 20 C40 14 50 26 62 20 C70 16 76 17 80 19 V53 C76 51 70 50 62 54 '
            'C50 60 40 48 28 54 Z" fill="#E5604D"/>'
            '<path d="M28 31 C40 25 50 37 62 31 C70 27 76 28 80 30 V42 C76 40 70 39 62 43 '
            'C50 49 40 37 28 43 Z" fill="#F4F1EA"/>'
            '<path d="M58 68 C58 62 68 62 68 68 C68 73 63 73 63 78" fill="none" stroke="#F4F1EA" '
            'stroke-width="4" stroke-linecap="round"/><circle cx="63" cy="86" r="2.6" fill="#F4F1EA"/>')
    return Tile("#1F5E57", "#2A7A70", body)


def CapitalsQuiz():
    body = ('<path d="M30 44 C30 30 70 30 70 44 Z" fill="#F4F1EA"/>'
            '<rect x="48" y="22" width="4" height="10" fill="#F4F1EA"/>'
            '<rect x="24" y="44" width="52" height="5" fill="#F4F1EA"/>')
    for x in (28, 38, 48, 58, 68):
        body += f'<rect x="{x}" y="51" width="4" height="20" fill="#F4F1EA"/>'
    body += ('<rect x="20" y="72" width="60" height="6" fill="#F4F1EA"/>'
             '<path d="M74 16 C66 16 62 22 62 27 C62 35 74 44 74 44 C74 44 86 35 86 27 '
             'C86 22 82 16 74 16 Z" fill="#E5604D"/><circle cx="74" cy="27" r="4" fill="#F4F1EA"/>')
    return Tile("#23466F", "#2F5C8F", body)


def Sudoku():
    body = ['<rect x="18" y="18" width="64" height="64" rx="4" fill="#F4F1EA"/>']
    for i in (1, 2):
        p = 18 + i * 64 / 3
        body.append(f'<path d="M{p:.1f} 18 V82 M18 {p:.1f} H82" stroke="#1E4D3A" stroke-width="2"/>')
    digits = {(0, 0): "1", (1, 1): "5", (2, 2): "9", (0, 2): "7", (2, 0): "4"}
    for (row, col), digit in digits.items():
        cx = 18 + 64 / 6 + col * 64 / 3
        cy = 18 + 64 / 6 + row * 64 / 3
        body.append(Digit(digit, cx, cy))
    return Tile("#1E4D3A", "#2A6B51", "".join(body))


DIGITS = {
    "1": [[(1.5, 2), (3.5, 0), (3.5, 10)], [(1.5, 10), (5.5, 10)]],
    "4": [[(4.5, 10), (4.5, 0), (0, 7), (6, 7)]],
    "5": [[(6, 0), (1, 0), (0.5, 4.5), (4, 4), (6, 6), (6, 8.5), (4.5, 10), (1, 10), (0, 9)]],
    "7": [[(0, 0), (6, 0), (2, 10)]],
    "9": [[(6, 4), (4.5, 6), (1.5, 6), (0, 4), (0, 2), (1.5, 0), (4.5, 0), (6, 2), (6, 7),
           (4.5, 10), (1, 10)]],
}


def Digit(digit, cx, cy, scale=1.3):
    x = cx - 3 * scale
    y = cy - 5 * scale
    lines = "".join(
        '<polyline points="' + " ".join(f"{x + px * scale:.2f},{y + py * scale:.2f}" for px, py in line)
        + '" fill="none"/>' for line in DIGITS[digit])
    return (f'<g stroke="#1E4D3A" stroke-width="2.4" stroke-linecap="round" '
            f'stroke-linejoin="round">{lines}</g>')


def Card(x, y, angle, suit_path, suit_color):
    return (f'<g transform="rotate({angle} {x + 18} {y + 26})">'
            f'<rect x="{x}" y="{y}" width="36" height="52" rx="5" fill="{INK}" stroke="#141824" '
            f'stroke-width="1.2"/>'
            f'<path transform="translate({x + 18} {y + 26})" d="{suit_path}" fill="{suit_color}"/></g>')


HEART = "M0 9 C-12 0 -9 -9 -4.5 -9 C-2 -9 0 -7 0 -5 C0 -7 2 -9 4.5 -9 C9 -9 12 0 0 9 Z"
SPADE = "M0 -10 C-11 -1 -9 6 -4 6 C-2 6 -1 5 -1 4 L-3 10 H3 L1 4 C1 5 2 6 4 6 C9 6 11 -1 0 -10 Z"


def Solitaire():
    body = (Card(20, 26, -14, SPADE, "#141824") + Card(32, 22, 0, HEART, "#C0392B") +
            Card(44, 26, 14, SPADE, "#141824"))
    return Tile("#1D5A36", "#267A48", body)


STAR = ("M0 -10 L2.9 -4 L9.5 -3.1 L4.7 1.5 L5.9 8.1 L0 5 L-5.9 8.1 L-4.7 1.5 L-9.5 -3.1 "
        "L-2.9 -4 Z")


def MemoryPairs():
    body = []
    for row in range(2):
        for col in range(2):
            x = 18 + col * 34
            y = 18 + row * 34
            up = (row, col) in ((0, 0), (1, 1))
            body.append(f'<rect x="{x}" y="{y}" width="30" height="30" rx="5" '
                        f'fill="{INK if up else "#8E3B63"}" stroke="#F4F1EA" stroke-width="1.5"/>')
            if up:
                body.append(f'<path transform="translate({x + 15} {y + 15})" d="{STAR}" fill="{GOLD}"/>')
            else:
                body.append(f'<circle cx="{x + 15}" cy="{y + 15}" r="4" fill="#F4F1EA" '
                            f'fill-opacity="0.5"/>')
    return Tile("#6B2C4B", "#8E3B63", "".join(body))


def Reversi():
    body = ['<rect x="16" y="16" width="68" height="68" rx="4" fill="#2E7D4F"/>']
    for i in range(1, 4):
        p = 16 + i * 17
        body.append(f'<path d="M{p} 16 V84 M16 {p} H84" stroke="#1B4D30" stroke-width="1.6"/>')
    discs = {(1, 1): INK, (2, 2): INK, (1, 2): "#141824", (2, 1): "#141824", (0, 2): "#141824",
             (3, 1): INK}
    for (row, col), color in discs.items():
        body.append(f'<circle cx="{16 + col * 17 + 8.5}" cy="{16 + row * 17 + 8.5}" r="6.5" '
                    f'fill="{color}"/>')
    return Tile("#1B4D30", "#226140", "".join(body))


# The highlighted word of each language's word-search logo.
WORD_SEARCH_WORDS = {
    "en": "WORD", "de": "WORT", "es": "SOPA", "fr": "MOTS", "it": "CERCA", "ja": "ワード",
    "ko": "단어", "ru": "СЛОВО", "sv": "ORD", "tr": "SÖZ",
}


def WordSearch(word):
    body = ['<rect x="14" y="14" width="72" height="72" rx="6" fill="#F4F1EA"/>']
    for row in range(5):
        for col in range(5):
            if row != 2:
                body.append(f'<circle cx="{22 + col * 14}" cy="{22 + row * 14}" r="2.4" '
                            f'fill="#B07A1E" fill-opacity="0.45"/>')
    body.append('<rect x="17" y="42" width="66" height="16" rx="8" fill="#E3B341"/>')
    scale = min(1.2, 54 / (8 * len(word) - 2))
    body.append(Word(word, 50, 50, scale, "#141824", 2.0))
    body.append('<circle cx="72" cy="74" r="9" fill="none" stroke="#B07A1E" stroke-width="3.5"/>'
                '<path d="M78.5 80.5 L86 88" stroke="#B07A1E" stroke-width="4.5" stroke-linecap="round"/>')
    return Tile("#8A5A12", "#B07A1E", "".join(body))


def Kestrova():
    # The game's own emblem, drawn small: the portrait in its gold oval under a crown.
    body = ('<ellipse cx="50" cy="54" rx="25" ry="31" fill="#1A1F2E" stroke="#E3B341" stroke-width="5"/>'
            '<circle cx="50" cy="47" r="10" fill="#F4F1EA"/>'
            '<path d="M36 74 C37 64 43 60 50 60 C57 60 63 64 64 74 C60 78 55 79 50 79 C45 79 40 78 36 74 Z" '
            'fill="#F4F1EA"/>'
            '<path d="M40 10 L45 16 L50 8 L55 16 L60 10 L58 21 H42 Z" fill="#E3B341"/>')
    return Tile("#0E1119", "#1F2433", body)


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets/moregames")
    out.mkdir(parents=True, exist_ok=True)
    logos = {
        "MillLogo": Mill(), "ChessClockLogo": ChessClock(), "CheckersLogo": Checkers(),
        "WordQuizLogo": WordQuiz(), "FlagsQuizLogo": FlagsQuiz(), "CapitalsQuizLogo": CapitalsQuiz(),
        "SudokuLogo": Sudoku(), "SolitaireLogo": Solitaire(), "MemoryLogo": MemoryPairs(),
        "ReversiLogo": Reversi(), "KestrovaLogo": Kestrova(),
    }
    for code, word in WORD_SEARCH_WORDS.items():
        logos[f"WordSearchLogo_{code}"] = WordSearch(word)
    for name, svg in logos.items():
        (out / f"{name}.svg").write_text(svg, encoding="utf-8")


if __name__ == "__main__":
    main()
