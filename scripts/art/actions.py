"""The things that players throw at each other, 128 x 128, named by item id."""

from svg import GOLD, INK, WHITE, circle, darker, document, ellipse, gradient, mirrored, path, rect, stroke

FIRST_ID = 101


def dung():
    brown = "#8F5A32"
    return [rect(12, 84, 104, 32, 16, darker(brown, 0.15)), rect(23, 58, 82, 34, 17, brown),
            path("M50 64q-16-2-14-15 2-10 14-12 14-4 12-23 22 8 20 24 12 2 11 14t-15 12Z", "#A56C3E"),
            mirrored(ellipse(50, 73, 9, 11, WHITE), circle(52, 74, 4.5, INK)), path("M49 96h30q-4 12-15 12T49 96Z", WHITE)]


def bomb():
    return [gradient("iron", "#5C6784", "#1C2132"), stroke("M82 40q8-22 24-16", "#D9BE8C", 5),
            rect(68, 34, 24, 18, 4, "#8794AB", transform="rotate(35 80 43)"),
            circle(54, 78, 42, "url(#iron)", stroke="#8794AB", stroke_width=2),
            stroke("M26 72q3-18 20-23", WHITE, 6, stroke_opacity=0.5),
            path("M108 5l4 12 12-4-7 11 9 8-12 1 0 13-8-10-10 7 3-12-11-5 12-4Z", "#F79B2E"), circle(108, 25, 5, "#FFF0A8")]


def rose():
    return [stroke("M64 66q-5 28 2 56", "#238A52", 6),
            path("M63 104Q36 106 28 82q28-2 35 22ZM63 94q26 2 37-22-28-2-37 22Z", "#36B26B"),
            path("M40 18q24-20 48 0l-4 34H44Z", "#9E1730"), stroke("M54 19q10-8 20 0-6 8-15 3", "#E8475C", 3),
            path("M96 20q2 52-32 54L50 46q16-22 46-26Z", "#CF2742"), path("M32 20q-2 52 32 54 14-2 20-12Q66 26 32 20Z", "#EA4058")]


def fire():
    return [gradient("flame", "#F0452F", "#F9982B"),
            path("M62 4q34 22 30 52 8-4 10-14 14 20 10 40-6 40-48 40T16 82q-2-22 16-42 0 12 7 17Q62 36 62 4Z", "url(#flame)"),
            path("M66 54q22 22 22 44 0 22-24 22T40 98q0-10 7-18 2 7 7 9 12-12 12-35Z", "#FFDD66")]


def cake():
    return [ellipse(64, 108, 58, 12, "#DCE2EE"), path("M18 60h92v40q-46 22-92 0Z", "#F2C481"),
            stroke("M21 88q43 18 86 0", "#E8566E", 6),
            path("M16 58h96v14q-6 12-14 2-8 16-18 4-8 16-18 2-10 12-18-2-10 10-16-4-8 8-12-2Z", "#FFE3EA"),
            ellipse(64, 58, 48, 14, WHITE), mirrored(circle(36, 53, 8, "#E5394F")), rect(60, 28, 8, 32, 3, "#4C8DF6"),
            path("M64 5q14 17 0 21-14-4 0-21Z", "#F9A62B")]


def beer():
    return [gradient("ale", "#FFD05A", "#E58E1A"), stroke("M88 52h10q14 0 14 14v16q0 14-14 14H88", "#DCE8F5", 9),
            rect(22, 34, 68, 84, 12, "url(#ale)", stroke="#DCE8F5", stroke_width=5),
            stroke("M40 66v36M56 66v36M72 66v36", WHITE, 5, stroke_opacity=0.35),
            path("M22 46Q6 34 22 22q4-14 22-10 14-12 28 0 18-4 20 12 12 14-4 22H50v10a7 7 0 0 1-14 0V46Z", "#FFFBF0")]


def lips():
    return [path("M12 62h104L64 82Z", "#6E0F24"), path("M4 62q22-8 36-28 12-8 24 4 12-12 24-4 14 20 36 28-38 4-46-2-14 8-28 0-8 6-46 2Z", "#D92648"),
            path("M4 62q34 2 44 8 16 5 32 0 10-6 44-8-22 40-60 40T4 62Z", "#F03D5E"),
            stroke("M46 86q12 5 24 3", WHITE, 4, stroke_opacity=0.5)]


def shark():
    hide = "#6A93BE"
    return [path("M50 42q8-20 26-26-2 16 4 30ZM98 64q8-22 26-28-8 28-2 56-16-4-24-18Z", darker(hide, 0.15)),
            path("M3 60q42-38 104 4v10Q36 116 3 60Z", hide), path("M6 65q44 4 94 13-62 34-94-13Z", "#EEF4FA"),
            path("M14 70l36 3q-10 20-36-3Z", "#8E2238"), path("M16 70l5 6 3-5 5 7 3-6 5 7 3-7 4 5 4-4Z", WHITE),
            path("M58 82q4 20 24 26-4-14-2-26Z", darker(hide, 0.15)), circle(32, 57, 4, INK),
            stroke("M56 56q3 6 0 12M64 57q3 6 0 12", darker(hide), 2.4)]


def fish():
    fin = "#EE6A2C"
    return [gradient("scales", "#FFC04D", "#F5862C"),
            path("M88 64q12-26 36-28-10 28 0 56-24-2-36-28ZM38 38q18-26 44-14l-4 24ZM48 90q10 18 28 14l-4-20Z", fin),
            path("M5 66q16-34 48-32 28 2 44 30-16 30-44 31Q21 96 5 66Z", "url(#scales)"),
            stroke("M43 46q10 18 0 38M62 52q6 6 0 12 6 6 0 12M76 58q6 6 0 12M8 68q6 4 12 2", fin, 3),
            circle(27, 57, 7, WHITE), circle(26, 57, 4, INK)]


def hen():
    red = "#E5434B"
    return [stroke("M56 102v16h-9M74 102v16h-9", "#F5A02C", 4), path("M26 24q-6-16 6-14 6-12 13 0 14-2 7 16Z", red),
            path("M88 62q4-30 18-32 4 4 2 10 14-4 12 8 8 6-8 24Z", "#E3D3BA"),
            path("M20 40q0-20 20-20t20 24q4 18 26 14l28-4q2 52-48 52-48 0-46-66Z", "#FFF8EA"),
            path("M52 70q22 2 42-2-4 26-24 24-16-2-18-22Z", "#E3D3BA"), path("M22 34L5 42l17 7Z", GOLD),
            ellipse(22, 55, 5, 8, red), circle(34, 37, 3.6, INK)]


def pictures():
    for item, draw in enumerate([dung, bomb, rose, fire, cake, beer, lips, shark, fish, hen], FIRST_ID):
        yield f"action_{item}", document(128, 128, *draw())
