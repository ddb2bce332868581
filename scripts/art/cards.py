"""Card faces and backs, 250 x 350."""

from svg import (GOLD, WHITE, circle, darker, document, ellipse, gradient, group, lighter, mirrored, path, rect, stroke,
                 text)

WIDTH, HEIGHT = 250, 350
RANKS = "A23456789TJQK"

# Each suit fills a 100 x 100 box around the origin.
SUITS = {
    "S": "M0-50C-12-30-45-12-45 12c0 24 28 30 41 12-1 12-5 20-14 26h36C9 44 5 36 4 24c13 18 41 12 41-12 0-24-33-42-45-62Z",
    "H": "M0 48C-12 28-48 6-48-20c0-32 40-36 48-6 8-30 48-26 48 6C48 6 12 28 0 48Z",
    "D": "M0-50Q18-22 41 0 18 22 0 50-18 22-41 0-18-22 0-50Z",
    "C": "M-13-9a22.5 22.5 0 1 1 26 0 22.5 22.5 0 1 1-9 30c1 14 5 23 14 29h-36c9-6 13-15 14-29a22.5 22.5 0 1 1-9-30Z",
}
TWO_COLOURS = {"S": "#16181F", "H": "#D6312B", "D": "#D6312B", "C": "#16181F"}
FOUR_COLOURS = {**TWO_COLOURS, "D": "#1F66D6", "C": "#148A4B"}

# The field and the ornament of each back.
BACKS = {
    "Red": ("#A52536", GOLD),
    "Gold": ("#D9A334", "#FFF4D0"),
    "Green": ("#17805A", GOLD),
    "Silver": ("#8794AB", WHITE),
}


def side_pips(rows):
    return [(column, -1 + 2 * row / (rows - 1)) for row in range(rows) for column in (-1, 1)]


# Places run from -1 to 1 on both axes. A player who peels a card counts the pips along its edge, so these are the
# customary layouts.
PIPS = {
    "2": [(0, -1), (0, 1)],
    "3": [(0, -1), (0, 0), (0, 1)],
    "4": side_pips(2),
    "5": side_pips(2) + [(0, 0)],
    "6": side_pips(3),
    "7": side_pips(3) + [(0, -0.5)],
    "8": side_pips(3) + [(0, -0.5), (0, 0.5)],
    "9": side_pips(4) + [(0, 0)],
    "T": side_pips(4) + [(0, -2 / 3), (0, 2 / 3)],
}

HEADWEAR = {
    "J": "M96 80q-8-30 26-32 40-2 36 18l-4 14ZM146 54q10-22 34-18-6 20-34 22Z",
    "Q": "M101 80l-7-26 19 10 12-22 12 22 19-10-7 26Z",
    "K": "M98 80l-5-38 17 15 15-21 15 21 17-15-5 38Z",
}


def pip(suit, colour, x, y, size, upside_down=False):
    scale = size / 100 * (-1 if upside_down else 1)
    return path(SUITS[suit], colour, transform=f"translate({x:.1f} {y:.1f}) scale({scale:g})")


def card(*parts):
    return document(WIDTH, HEIGHT, rect(1, 1, WIDTH - 2, HEIGHT - 2, 24, "#FCFBF7", stroke="#C9CCD4", stroke_width=2),
                    *parts)


def rank_text(rank):
    return "10" if rank == "T" else rank


def corner_face(rank, suit, colour):
    """The small suit keeps the card readable when the next card of a hand covers its right side."""
    return card(text(rank_text(rank), 10 if rank == "T" else 18, 116, 124, colour, anchor="start"),
                pip(suit, colour, 52, 166, 58), pip(suit, colour, 158, 256, 140))


def centred_face(rank, suit, colour):
    return card(rect(13, 13, 224, 324, 14, "none", stroke="#E3C888", stroke_width=3),
                text(rank_text(rank), 125, 154, 150, colour), pip(suit, colour, 125, 248, 132))


def court(rank, suit, colour):
    """A framed, double-headed figure: the frame tells a picture card from its first sliver."""
    hair = {"J": "#7A4A26", "Q": "#B5562B", "K": "#9AA3B5"}[rank]
    figure = group(
        path("M52 175q2-44 50-50h46q48 6 50 50Z", colour),
        rect(93, 68, 64, 72 if rank == "Q" else 50, 20, hair),
        path("M100 126l25 38 25-38Z", GOLD),
        ellipse(125, 98, 23, 28, "#F8D9BC"),
        path("M102 102q6 12 23 7 17 5 23-7 2 30-23 42-25-12-23-42Z", hair) if rank == "K" else "",
        mirrored(circle(116, 95, 2.6, "#16181F"), stroke("M84 138l16 35", GOLD, 4), axis=125),
        stroke("M119 113q6 4 12 0", "#B8433A", 2.6),
        path(HEADWEAR[rank], colour if rank == "J" else GOLD),
        rect(98, 74, 54, 8, 3, darker(GOLD, 0.15)),
        pip(suit, colour, 58, 58, 40))
    return [rect(28, 26, 194, 298, 8, "#FBF1D6", stroke=colour, stroke_width=4), figure,
            group(figure, transform="rotate(180 125 175)"), rect(52, 171, 146, 8, 0, GOLD)]


def pattern_face(rank, suit, colour):
    """No index, which would give the card away at the first lifted corner."""
    if rank in HEADWEAR:
        return card(*court(rank, suit, colour))
    if rank == "A":
        return card(pip(suit, colour, 125, 175, 110))
    return card(*(pip(suit, colour, 125 + 64 * x, 175 + 116 * y, 62, upside_down=y > 0) for x, y in PIPS[rank]))


def faces():
    for suit in SUITS:
        for rank in RANKS:
            yield f"CardB_{rank}{suit}", corner_face(rank, suit, TWO_COLOURS[suit])
            yield f"CardC_{rank}{suit}", corner_face(rank, suit, FOUR_COLOURS[suit])
            yield f"CardNP_{rank}{suit}", centred_face(rank, suit, TWO_COLOURS[suit])
            yield f"CardP_{rank}{suit}", pattern_face(rank, suit, TWO_COLOURS[suit])


def backs():
    lattice = "".join(f"M{50 + 30 * column} {34 + 35 * row}l15 17.5-15 17.5-15-17.5Z"
                      for row in range(8) for column in range(6))
    for name, (field, ornament) in BACKS.items():
        yield f"Card_Back_{name}", card(
            gradient("field", lighter(field, 0.08), darker(field, 0.3)),
            rect(11, 11, 228, 328, 15, "url(#field)"),
            path(lattice, ornament, fill_opacity=0.14),
            rect(24, 24, 202, 302, 8, "none", stroke=ornament, stroke_width=3),
            path("M125 85l72 90-72 90-72-90Z", darker(field, 0.35), stroke=ornament, stroke_width=6),
            pip("S", ornament, 125, 171, 66))
