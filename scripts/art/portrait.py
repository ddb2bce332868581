"""What all avatars share: a 128 x 128 square whose subject stays inside the circle that the client crops to."""

from svg import INK, WHITE, circle, darker, document, gradient, lighter, mirrored, rect

AMBER, BLUE, CORAL, GREEN = "#F2A63B", "#4C8DF6", "#F0705F", "#3FB56F"
PINK, SLATE, TEAL, VIOLET = "#E866A5", "#667AA8", "#2CB3C0", "#8E62E0"


def portrait(background, *parts):
    return document(128, 128, gradient("sky", lighter(background, 0.18), darker(background, 0.35)),
                    rect(0, 0, 128, 128, 0, "url(#sky)"), circle(64, 62, 52, WHITE, fill_opacity=0.1), *parts)


def eyes(x, y, radius):
    """A pair of eyes from the left one's place; both catch the light on the same side."""
    glints = (circle(centre + radius * 0.3, y - radius * 0.35, radius * 0.35, WHITE) for centre in (x, 128 - x))
    return mirrored(circle(x, y, radius, INK)) + "".join(glints)


def cheeks(x, y):
    return mirrored(circle(x, y, 5, "#FF6B7A", fill_opacity=0.3))
