"""The human avatars: one bust, dressed from a wardrobe of hair, clothes and extras."""

from portrait import AMBER, BLUE, CORAL, GREEN, PINK, SLATE, TEAL, VIOLET, cheeks, eyes, portrait
from svg import GOLD, INK, WHITE, circle, darker, ellipse, group, lighter, mirrored, path, rect, stroke

FAIR, PEACH, TAN, BROWN, DEEP = "#FBDCC4", "#F3C39E", "#DDA273", "#B0744A", "#85543A"
BLACK, CHESTNUT, BLOND, GINGER, GREY = "#26212E", "#5E3A26", "#EBC064", "#C4562A", "#D5D9E2"
NAVY, WINE, CREAM, MOSS = "#1F2C45", "#9C2540", "#F4EEDF", "#1F6E52"

SHOULDERS = "M18 128q2-28 34-32h24q32 4 34 32Z"
CROP = "M37 60q-6-36 27-36t27 36l-5-14q-22-8-44 0Z"
SWEEP = "M36 62q-6-38 28-38t28 38q-12-6-20-22-12 16-36 22Z"
PARTING = "M36 64q-5-40 28-40t28 40q-8-20-28-26-20 6-28 26Z"
FRINGE = "M36 62q-4-38 28-38t28 38l-4-12H40Z"


def curls(radius):
    places = ((39, 50), (42, 37), (52, 28), (64, 25), (76, 28), (86, 37), (89, 50))
    return "".join(f"M{x - radius} {y}a{radius} {radius} 0 1 1 0 .1Z" for x, y in places)


# The outline behind the head and the one in front of it.
HAIR = {
    "bald": ("", ""),
    "crop": ("", CROP),
    "quiff": ("", "M37 60q-6-22 5-28 2-16 24-14 14 2 24-2 2 8-3 14 9 8 4 30l-6-16q-22 4-42-2Z"),
    "spikes": ("", "M37 60l-5-24 8 1 1-14 10 5 7-13 8 10 12-8 2 12 13-1-2 11 6 2-6 19-6-15-10 2-8-5-10 5-14-2Z"),
    "curls": (curls(11), CROP),
    "long": ("M33 58q0-36 31-36t31 36q0 24 7 48H26q7-24 7-48Z", PARTING),
    "waves": ("M33 56q0-34 31-34t31 34q10 12 4 24 12 16-6 26H35q-18-10-6-26-6-12 4-24Z", SWEEP),
    "bob": ("M31 60q0-38 33-38t33 38v18q0 12-14 12H45q-14 0-14-12Z", FRINGE),
    "bun": ("M51 21a13 13 0 1 1 0 .1Z", PARTING),
    "buns": ("M24 32a13 13 0 1 1 0 .1ZM78 32a13 13 0 1 1 0 .1Z", FRINGE),
    "ponytail": ("M78 28q26-10 26 22 0 20 6 38-24-4-22-36Z", SWEEP),
    "afro": (curls(18) + "M22 66a14 14 0 1 1 0 .1ZM78 66a14 14 0 1 1 0 .1Z", CROP),
}


def jersey(colour, skin):
    return group(path(SHOULDERS, colour), path("M51 96q13 20 26 0Z", darker(skin, 0.12)),
                 stroke("M50 97q14 19 28 0", lighter(colour, 0.3), 3))


def suit(colour, _skin):
    return group(path(SHOULDERS, colour), path("M51 96h26l-13 32Z", WHITE),
                 mirrored(path("M52 95l12 33-18-16 3-5-6-8Z", lighter(colour, 0.15)), path("M64 104l-10-5v11Z", WINE)),
                 circle(64, 104, 2.6, darker(WINE)))


def gown(colour, skin):
    return group(path(SHOULDERS, colour), path("M46 97l8-2h20l8 2q-4 20-18 24-14-4-18-24Z", darker(skin, 0.06)),
                 stroke("M53 97q11 18 22 0", GOLD, 1.8), circle(64, 108, 3, GOLD))


def beard(colour):
    return path("M38 62q4 12 14 11 12-5 24 0 10 1 14-11 2 36-26 37-28-1-26-37Z", colour)


def moustache(colour):
    return mirrored(path("M64 71q-8-3-12 2-3 3-7 1 5 9 19 2Z", colour))


def cap(colour):
    return group(path("M36 47q0-27 28-27t28 27Z", colour), path("M32 50q32-16 64 0-32-4-64 0Z", darker(colour)),
                 path("M64 26l5 7-5 7-5-7Z", WHITE))


def hat(colour, band):
    return group(path("M41 42l4-22q2-6 19-1 17-5 19 1l4 22Z", colour), rect(41, 33, 46, 8, 0, band),
                 path("M20 36q44 10 88 0-4 14-44 12-40 2-44-12Z", darker(colour, 0.15)))


GLASSES = group(mirrored(circle(52, 61, 9, WHITE, fill_opacity=0.2, stroke=INK, stroke_width=2)),
                stroke("M61 60h6", INK, 2))
SHADES = group(mirrored(path("M41 55h21v6q0 9-10 9t-11-9Z", INK)), stroke("M38 56h52", INK, 2.5),
               stroke("M46 64l5-5M71 64l5-5", WHITE, 1.6, stroke_opacity=0.5))
HEADPHONES = group(stroke("M33 58q-2-38 31-38t31 38", CREAM, 5), mirrored(rect(27, 51, 12, 23, 6, CREAM)))
EARRINGS = mirrored(circle(37, 75, 4.5, "none", stroke=GOLD, stroke_width=2))
TIARA = path("M49 32l-3-13 10 6 8-11 8 11 10-6-3 13q-15-5-30 0Z", GOLD)
FLOWER = group(*(circle(0, -6, 4.5, WHITE, transform=f"rotate({angle})") for angle in range(0, 360, 72)),
               circle(0, 0, 3.5, GOLD), transform="translate(86 38)")

# Background, skin, hair style, hair colour, clothes, their colour, extras.
MEN = [
    (BLUE, PEACH, "quiff", CHESTNUT, suit, NAVY),
    (AMBER, DEEP, "crop", BLACK, jersey, MOSS, beard(BLACK)),
    (GREEN, FAIR, "spikes", BLOND, jersey, WINE),
    (CORAL, TAN, "crop", BLACK, suit, NAVY, SHADES),
    (TEAL, PEACH, "crop", CHESTNUT, jersey, WINE, moustache(CHESTNUT), hat("#A9713D", CHESTNUT)),
    (VIOLET, FAIR, "quiff", GREY, suit, NAVY, beard(GREY), GLASSES),
    (PINK, BROWN, "curls", BLACK, jersey, GOLD, HEADPHONES),
    (SLATE, FAIR, "crop", GINGER, jersey, CREAM, beard(GINGER), cap("#E5534B")),
    (AMBER, FAIR, "spikes", BLACK, jersey, NAVY, GLASSES),
    (GREEN, BROWN, "bald", BLACK, suit, CREAM, moustache(BLACK), SHADES),
]
WOMEN = [
    (PINK, FAIR, "long", CHESTNUT, gown, NAVY),
    (TEAL, PEACH, "waves", BLOND, gown, WINE),
    (CORAL, FAIR, "bob", BLACK, jersey, CREAM),
    (AMBER, DEEP, "afro", BLACK, gown, MOSS, EARRINGS),
    (GREEN, FAIR, "ponytail", GINGER, jersey, NAVY),
    (VIOLET, TAN, "bun", CHESTNUT, suit, NAVY, GLASSES, EARRINGS),
    (BLUE, FAIR, "buns", "#F58DBB", jersey, CREAM),
    (CORAL, BROWN, "waves", BLACK, gown, GOLD, FLOWER),
    (SLATE, PEACH, "long", GREY, gown, VIOLET, TIARA),
]


def bust(features, background, skin, style, hair, clothes, cloth, *extras):
    behind, in_front = HAIR[style]
    return portrait(
        background, behind and path(behind, hair), rect(54, 80, 20, 22, 4, darker(skin, 0.12)), clothes(cloth, skin),
        mirrored(circle(37, 64, 6, darker(skin, 0.06))), ellipse(64, 60, 26.5, 31, skin), cheeks(47, 72),
        eyes(52, 61, 3.6), stroke("M62 69q2 2.5 4 0", darker(skin, 0.3), 1.8),
        mirrored(stroke("M47 53.5q5-3 10-.5", darker(hair), 2)), in_front and path(in_front, hair), *extras, features)


def pictures():
    grin = path("M55 78h18q-2 7-9 7t-9-7Z", WHITE, stroke="#8E3B36", stroke_width=1.4, stroke_linejoin="round")
    lips_and_lashes = group(path("M56 77.5h16q-2 7-8 7t-8-7Z", WHITE, stroke="#D43A55", stroke_width=2.4,
                                 stroke_linejoin="round"), mirrored(stroke("M50 59l-4-1.5", INK, 1.6)))
    for number, look in enumerate(MEN, 1):
        yield f"Avatar_Man_{number}", bust(grin, *look)
    for number, look in enumerate(WOMEN, 1):
        yield f"Avatar_Woman_{number}", bust(lips_and_lashes, *look)
