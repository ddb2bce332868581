"""The animal avatars. Each draws its left half once and mirrors it."""

from portrait import AMBER, BLUE, CORAL, GREEN, PINK, SLATE, TEAL, VIOLET, cheeks, eyes, portrait
from svg import GOLD, INK, WHITE, circle, darker, ellipse, group, mirrored, path, stroke

CREAM = "#FFF4E2"
ROSE = "#F7A8B4"


def body(fur, bib=None):
    return group(ellipse(64, 130, 38, 38, darker(fur, 0.12)), bib and ellipse(64, 128, 20, 30, bib))


def head(fur):
    return ellipse(64, 66, 38, 34, fur)


def round_ears(fur, inner, x=34, y=38, radius=13):
    return mirrored(circle(x, y, radius, fur), circle(x, y, radius * 0.55, inner))


def pointed_ears(fur, inner):
    return mirrored(path("M28 58q-5-22 2-39 18 4 30 20Z", fur), path("M34 48q-2-12 1-21 9 4 15 12Z", inner))


def snout(y, nose=INK):
    return group(mirrored(stroke(f"M64 {y + 4}v3q-4 7-10 2", INK, 2)),
                 path(f"M58 {y - 3}q6-3 12 0 1 5-6 8-7-3-6-8Z", nose))


def wild_dog(background, fur, inner):
    return portrait(background, body(fur, CREAM), pointed_ears(fur, inner),
                    path("M64 33q32 0 37 28l8 14Q92 98 64 101 36 98 19 75l8-14q5-28 37-28Z", fur),
                    mirrored(path("M19 75q26-14 38 2l8 4v20Q36 98 19 75Z", CREAM), ellipse(50, 53, 4, 2.4, CREAM)),
                    eyes(48, 64, 4.6), snout(82))


def fox():
    return wild_dog(TEAL, "#F2802E", "#6B3218")


def wolf():
    return wild_dog(CORAL, "#7D8AA3", "#3B4358")


def panda():
    patch = ellipse(47, 65, 10, 13, "#2A2A36", transform="rotate(25 47 65)")
    return portrait(GREEN, body("#2A2A36", WHITE), round_ears("#2A2A36", "#444455"), head(WHITE),
                    mirrored(patch, circle(48, 64, 5.4, WHITE)), eyes(48, 64, 4), cheeks(38, 80), snout(79))


def owl():
    fur = "#96633C"
    return portrait(VIOLET, body(fur, "#E9C99A"), mirrored(path("M28 56q-6-18-2-32 12 10 30 11Z", darker(fur))),
                    head(fur), mirrored(circle(47, 65, 18, CREAM)), mirrored(circle(48, 65, 11, GOLD)),
                    eyes(48, 65, 7), path("M57 76q7-7 14 0l-7 14Z", "#F08A24"),
                    stroke("M53 108l4 4 4-4M67 108l4 4 4-4M60 117l4 4 4-4", fur, 2))


def tiger():
    fur = "#F79B2E"
    stripes = path("M26 62l15 4-14 4ZM29 78l13-2-9 9ZM65 39l-15 2 15 4ZM65 48l-10 2 10 3Z", "#4A2814")
    return portrait(BLUE, body(fur, CREAM), round_ears(fur, CREAM), head(fur), mirrored(stripes),
                    mirrored(ellipse(55, 85, 14, 12, CREAM)), eyes(49, 63, 4.6), snout(78, "#C9505A"))


def frog():
    skin = "#7CCB4A"
    return portrait(AMBER, body(skin, "#E6F3B8"), ellipse(64, 74, 42, 29, skin), round_ears(skin, WHITE, 43, 47, 17),
                    eyes(43, 47, 6), cheeks(34, 76), mirrored(circle(59, 67, 1.6, darker(skin, 0.5))),
                    stroke("M42 78q22 20 44 0", darker(skin, 0.6), 3))


def cat():
    fur = "#4A4A60"
    return portrait(PINK, body(fur, WHITE), pointed_ears(fur, ROSE), head(fur),
                    path("M64 58q6 16 20 24-2 18-20 18T44 82q14-8 20-24Z", WHITE),
                    mirrored(circle(47, 63, 7.5, "#C8E66A"), stroke("M40 78l-20-3M40 83l-18 4", WHITE, 1.4)),
                    eyes(47, 63, 4.8), snout(79, "#EE7F95"))


def dog():
    fur = "#E2B277"
    return portrait(BLUE, body(fur, CREAM), head(fur), path("M60 33h8l3 36H57Z", CREAM), ellipse(64, 82, 19, 16, CREAM),
                    mirrored(path("M46 35Q18 32 17 68q2 18 13 12 8-22 16-45Z", "#7A4A26")), eyes(49, 62, 4.6),
                    path("M58 86h12v6a6 6 0 0 1-12 0Z", "#EE6F82"), snout(77))


def bear():
    fur = "#9A6238"
    return portrait(GREEN, body(fur), round_ears(fur, "#E5BC8C"), head(fur), ellipse(64, 81, 17, 14, "#F0D2A8"),
                    eyes(48, 63, 4.4), cheeks(38, 76), snout(77))


def rabbit():
    ear = group(ellipse(49, 32, 10, 25, WHITE), ellipse(49, 33, 5, 18, ROSE), transform="rotate(-8 49 55)")
    return portrait(CORAL, body(WHITE), mirrored(ear), ellipse(64, 75, 34, 29, WHITE), eyes(50, 72, 4.4),
                    cheeks(41, 83), snout(82, "#EE7F95"))


def lion():
    fur, mane = "#F7C45E", "#A9501F"
    locks = (circle(64, 29, 15, mane, transform=f"rotate({angle} 64 65)") for angle in range(0, 360, 30))
    return portrait(VIOLET, body(fur), *locks, round_ears(fur, darker(fur), 41, 42, 9), ellipse(64, 66, 31, 30, fur),
                    mirrored(ellipse(57, 82, 11, 10, CREAM)), eyes(51, 62, 4.2), snout(76, "#6B3218"))


def penguin():
    coat = "#232B44"
    return portrait(TEAL, body(coat, WHITE), ellipse(64, 63, 37, 37, coat), mirrored(ellipse(51, 70, 18, 23, WHITE)),
                    ellipse(64, 83, 24, 15, WHITE), eyes(50, 66, 4.4), cheeks(42, 78),
                    path("M54 76q10-8 20 0l-10 10Z", "#F79B2E"), mirrored(path("M65 106l-16-8v16Z", "#E5534B")))


def koala():
    fur = "#B4BCCB"
    return portrait(AMBER, body(fur, CREAM), round_ears(darker(fur, 0.08), "#F6E3E6", 30, 48, 19),
                    ellipse(64, 68, 35, 32, fur), eyes(46, 66, 4), cheeks(41, 79), ellipse(64, 73, 8.5, 12, "#343648"),
                    stroke("M58 90q6 4 12 0", INK, 2))


def monkey():
    fur, face = "#74492E", "#F6CFA4"
    return portrait(PINK, body(fur, face), round_ears(fur, face, 26, 66, 12), ellipse(64, 64, 35, 35, fur),
                    path("M56 32q2-12 12-12-3 5 0 7 4-4 9-3l-5 9Z", fur), mirrored(circle(52, 61, 14, face)),
                    ellipse(64, 80, 24, 16, face), eyes(52, 62, 4.2), mirrored(circle(61, 73, 1.5, fur)),
                    stroke("M51 81q13 12 26 0", INK, 2.2))


def pig():
    skin = "#FAB5BE"
    return portrait(SLATE, body(skin), mirrored(path("M30 56q-10-16-4-28 18-2 28 9Z", "#EE8A9D")), head(skin),
                    eyes(47, 61, 4.4), cheeks(38, 75), ellipse(64, 75, 14, 10.5, "#EE8A9D"),
                    mirrored(ellipse(59, 75, 2.4, 3.8, "#9C4258")), stroke("M57 90q7 4 14 0", "#9C4258", 2))


# The first is the avatar of a player who has not chosen one.
ANIMALS = [fox, panda, owl, tiger, frog, wolf, cat, dog, bear, rabbit, lion, penguin, koala, monkey, pig]


def pictures():
    for number, draw in enumerate(ANIMALS, 1):
        yield f"Avatar_Etc_{number}", draw()
