#!/usr/bin/env python3
"""Renders the pictures of pictures.txt and lists them, with the fonts, in a Qt resource file."""

import argparse
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from string import Template
from xml.sax.saxutils import escape, quoteattr

from busy_animation import busy_animation

HERE = Path(__file__).parent
DENSITIES = (160, 240, 320)
TONES = {"muted": "textMuted", "primary": "primary", "accent": "accent", "light": "textOnHeader",
         "success": "success", "danger": "danger"}


def theme_colours(theme):
    return dict(re.findall(r'property color (\w+): "(#[0-9A-F]{6})"', theme.read_text()))


def manifest_rows():
    for line in (HERE / "pictures.txt").read_text().splitlines():
        if line and not line.startswith("#"):
            fields = line.split(maxsplit=6)
            yield fields + ["-"] * (7 - len(fields))


def variants(name, scale, ink):
    """The (name, scale, ink) of each file that one row stands for."""
    if "{density}" in name:
        return [(name.format(density=density), density / 160, ink) for density in DENSITIES]
    if "{tone}" in name:
        return [(name.format(tone=tone), scale, colour) for tone, colour in TONES.items()]
    return [(name, scale, ink)]


def icon_shapes(file, ink):
    """An icon's shapes, a little bolder than drawn so that they hold up in sunlight."""
    shapes = re.search(r"<svg[^>]*>(.*)</svg>", file.read_text(), re.DOTALL)[1]
    return f'<g fill="{ink}" stroke="{ink}" stroke-width="0.25" stroke-linejoin="round">{shapes}</g>'


def draw(drawing, values):
    return Template((HERE / "drawings" / f"{drawing}.svg").read_text()).substitute(values)


def pictures(colours, icons):
    """The (name, SVG text, pixel width, pixel height) of every picture."""
    colours = {**colours, "-": "none"}
    for pattern, drawing, size, row_ink, fill, icon, caption in manifest_rows():
        width, height, row_scale = map(int, re.fullmatch(r"(\d+)x(\d+)(?:@(\d+))?", size).groups("1"))
        for name, scale, ink in variants(pattern, row_scale, row_ink):
            values = dict(colours, width=width, height=height, ink=colours[ink], fill=colours[fill],
                          caption=escape(caption))
            values["mark"] = draw("mark", values)
            if icon != "-":
                values["icon"] = icon_shapes(icons / f"{icon}.svg", colours[ink])
            yield name, draw(drawing, values), round(width * scale), round(height * scale)


def render(converter, folder, name, svg, width, height):
    """Makes one PNG file, unless the last run made it from the same drawing."""
    picture, source = folder / f"{name}.png", folder / f"{name}.svg"
    svg += f"<!-- {width}x{height} -->\n"
    if not (picture.exists() and source.exists() and source.read_text() == svg):
        subprocess.run([converter, "-w", str(width), "-h", str(height), "-o", picture], input=svg.encode(), check=True)
        source.write_text(svg)
    return picture


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("--converter", "--theme", "--icons", "--output"):
        parser.add_argument(option, type=Path, required=True)
    parser.add_argument("--fonts", type=Path, nargs="+", required=True)
    args = parser.parse_args()

    folder = args.output.parent / "pictures"
    folder.mkdir(parents=True, exist_ok=True)
    colours = theme_colours(args.theme)
    with ThreadPoolExecutor() as pool:
        files = list(pool.map(lambda picture: render(args.converter, folder, *picture), pictures(colours, args.icons)))

    animation = folder / "loading45x40.gif"
    animation.write_bytes(busy_animation(colours["primary"], colours["brand"]))

    entries = {file.name: file for file in [*files, animation]} | {f"fonts/{font.name}": font for font in args.fonts}
    lines = "".join(f"  <file alias={quoteattr(name)}>{escape(str(file))}</file>\n" for name, file in entries.items())
    args.output.write_text(f'<RCC><qresource prefix="/assets">\n{lines}</qresource></RCC>\n')


if __name__ == "__main__":
    main()
