"""Builders for SVG text. They keep to SVG Tiny 1.2, which is all that Qt draws: no filters, masks, clips or CSS."""

INK = "#1C1B26"
WHITE = "#FFFFFF"
GOLD = "#F0C05A"


def element(tag, content=None, **attributes):
    """One element; an underscore in an attribute's name stands for a hyphen."""
    head = tag
    for name, value in attributes.items():
        shown = f"{round(value, 3):g}" if isinstance(value, float) else value
        head += f' {name.replace("_", "-")}="{shown}"'
    return f"<{head}/>" if content is None else f"<{head}>{content}</{tag}>"


def lines(parts):
    return "\n" + "".join(f"{part}\n" for part in parts if part)


def document(width, height, *parts):
    return element("svg", lines(parts), xmlns="http://www.w3.org/2000/svg", viewBox=f"0 0 {width} {height}") + "\n"


def group(*parts, **attributes):
    return element("g", lines(parts), **attributes)


def path(d, fill, **attributes):
    return element("path", d=d, fill=fill, **attributes)


def stroke(d, colour, width, **attributes):
    return path(d, "none", stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round",
                **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def rect(x, y, width, height, radius, fill, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def text(content, x, y, size, fill, anchor="middle"):
    return element("text", content, x=x, y=y, fill=fill, font_family="Inter", font_size=size, font_weight="bold",
                   text_anchor=anchor)


def mirrored(*parts, axis=64):
    """The parts and their reflection in the vertical line at `axis`."""
    return group(*parts, group(*parts, transform=f"matrix(-1 0 0 1 {2 * axis} 0)"))


def gradient(name, top, bottom):
    """Defines a top-to-bottom gradient, used as the fill `url(#name)`."""
    stops = element("stop", offset=0, stop_color=top) + element("stop", offset=1, stop_color=bottom)
    return element("defs", element("linearGradient", stops, id=name, x1=0, y1=0, x2=0, y2=1))


def mix(colour, other, amount):
    channels = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


def darker(colour, amount=0.25):
    return mix(colour, "#140A1E", amount)


def lighter(colour, amount=0.25):
    return mix(colour, WHITE, amount)
