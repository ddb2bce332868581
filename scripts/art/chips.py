"""Chips and the dealer button, 96 x 96, seen from slightly above so that a stack shows its edges."""

from cards import pip
from svg import GOLD, INK, WHITE, circle, darker, document, gradient, group, lighter, rect, text

# Colour alone tells the denomination: a printed number would not match the money texts, which are scaled.
COLOURS = {
    "1": "#9AA5B8",
    "10": "#8A5A3C",
    "100": "#22B1C2",
    "1K": "#E868A8",
    "10K": "#3F7FEA",
    "100K": "#23A66C",
    "1M": "#E0463F",
    "10M": "#2B3040",
    "100M": "#8A4FD8",
    "1B": "#F08A24",
}


def disc(y, *parts):
    return group(*parts, transform=f"translate(48 {y}) scale(1 .9)")


def rim(colour, spots):
    return group(circle(0, 0, 46, colour),
                 *(rect(-7.5, -45.4, 15, 12, 1.5, spots, transform=f"rotate({angle})") for angle in range(0, 360, 60)))


def chip(colour, spots, centre, suit, suit_colour):
    return document(
        96, 96,
        disc(53, rim(darker(colour, 0.4), darker(spots, 0.3))),
        disc(43, rim(colour, spots), circle(0, 0, 46, "none", stroke=darker(colour, 0.4), stroke_width=1.2),
             circle(0, 0, 28, centre, stroke=spots, stroke_width=2.5), pip(suit, suit_colour, 0, 0, 32)))


def pictures():
    for denomination, colour in COLOURS.items():
        yield f"in_chips_{denomination.lower()}", chip(colour, WHITE, lighter(colour, 0.12), "S", WHITE)
        yield f"In_Gold_{denomination}", chip(colour, "#FFE7A8", GOLD, "D", darker(colour, 0.15))
    yield "dealer_button", document(
        96, 96, gradient("face", WHITE, "#E2E5EC"), circle(48, 51, 44, "#8E96A8"), circle(48, 45, 44, "url(#face)"),
        circle(48, 45, 37, "none", stroke=GOLD, stroke_width=3), text("D", 49, 63, 50, INK))
