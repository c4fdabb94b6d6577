"""Renders assets/art into one atlas, a few whole pictures, and the resource list that names them.

Each <symbol> of a sheet is a resource, its id the name, and each of its children one frame. All sheets share
their <defs>. A symbol may carry:
  data-slices="l,t,r,b"  its one frame is cut into nine, with borders of these widths;
  data-file="name.jpg"   its frames are a file of their own, outside the atlas, side by side.
A <Handbook> element stands for the symbol of the handbook's pages, drawn from its list (handbook.py).
animations.xml makes further resources from those frames.
"""
import io
import re
import subprocess
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

import handbook
import sources

# The game's name is kept once, where the code reads it too.
TITLE_HEADER = "src/base/game_title.h"

ATLAS_FILE = "Art/atlas.png"
ATLAS_WIDTH = 2048
GAP = 2  # keeps linear filtering from reading a neighbour


class Picture:
    def __init__(self, symbol):
        self.symbol = symbol
        self.name = symbol.get("id")
        self.width, self.height = int(symbol.get("width")), int(symbol.get("height"))
        self.file = symbol.get("data-file")
        self.places = [(index * self.width, 0) if self.file else (0, 0) for index in range(len(symbol))]

    def render(self, defs):
        """The frames as images. They are drawn side by side, since starting the renderer is the slow step."""
        strip = ET.Element("svg", xmlns="http://www.w3.org/2000/svg", width=str(self.width * len(self.symbol)),
                           height=str(self.height))
        strip.extend(defs)
        for index, frame in enumerate(self.symbol):
            ET.SubElement(strip, "svg", x=str(index * self.width), width=str(self.width), height=str(self.height),
                          viewBox=self.symbol.get("viewBox", f"0 0 {self.width} {self.height}"),
                          preserveAspectRatio="none").append(frame)
        png = subprocess.run(["rsvg-convert"], input=ET.tostring(strip), stdout=subprocess.PIPE, check=True).stdout
        image = Image.open(io.BytesIO(png)).convert("RGBA")
        return [image.crop((x, 0, x + self.width, self.height)) for x in range(0, image.width, self.width)]

    def ranges(self):
        if "data-slices" not in self.symbol.attrib:
            return [(x, y, self.width, self.height) for x, y in self.places]
        left, top, right, bottom = map(int, self.symbol.get("data-slices").split(","))
        columns = [(0, left), (left, self.width - left - right), (self.width - right, right)]
        rows = [(0, top), (top, self.height - top - bottom), (self.height - bottom, bottom)]
        x, y = self.places[0]
        return [(x + dx, y + dy, width, height) for dy, height in rows for dx, width in columns]

    def frame(self, index, **attributes):
        return ET.Element("frame", {"texresname": "Texture." + (self.name if self.file else "Atlas"), "alpha": "255",
                                    "texrange": ",".join(map(str, self.ranges()[index])), **attributes})


def pack(pictures):
    """Gives every frame its place, on shelves from the tallest down. Returns the height used."""
    x = y = shelf = GAP
    for picture in sorted(pictures, key=lambda picture: -picture.height):
        for index in range(len(picture.places)):
            if x + picture.width + GAP > ATLAS_WIDTH:
                x, y, shelf = GAP, y + shelf, 0
            picture.places[index] = (x, y)
            x, shelf = x + picture.width + GAP, max(shelf, picture.height + GAP)
    if y + shelf > ATLAS_WIDTH:
        raise SystemExit(f"the artwork no longer fits a {ATLAS_WIDTH} x {ATLAS_WIDTH} atlas")
    return y + shelf


def save_images(pictures, defs, target):
    atlas = Image.new("RGBA", (ATLAS_WIDTH, pack([picture for picture in pictures if not picture.file])))
    with ThreadPoolExecutor(4) as pool:
        for picture, frames in zip(pictures, pool.map(lambda picture: picture.render(defs), pictures)):
            if picture.file:
                strip = Image.new("RGBA", (picture.width * len(frames), picture.height))
                for place, frame in zip(picture.places, frames):
                    strip.paste(frame, place)
                (target / picture.file).parent.mkdir(parents=True, exist_ok=True)
                strip.convert("RGBA" if picture.file.endswith(".png") else "RGB").save(target / picture.file,
                                                                                        quality=92)
            else:
                for place, frame in zip(picture.places, frames):
                    atlas.paste(frame, place)
    atlas.save(target / ATLAS_FILE)


def animations(pictures, source):
    for picture in pictures:
        animation = ET.Element("animation", name=picture.name, size=f"{picture.width},{picture.height}")
        animation.extend([picture.frame(index) for index in range(len(picture.ranges()))])
        yield animation
    by_name = {picture.name: picture for picture in pictures}
    for animation in sources.read(source / "animations.xml"):
        picture = by_name[animation.attrib.pop("of")]
        animation[:] = [picture.frame(int(frame.attrib.pop("index", 0)), **frame.attrib) for frame in animation]
        yield animation


def game_title(source):
    header = (source.parent.parent / TITLE_HEADER).read_text(encoding="utf-8")
    return re.search(r'kGameTitle\[\] = "([^"]+)";', header)[1]


def build(source, target):
    title = {"GameTitle": game_title(source)}
    sheets = [sources.filled(sources.read(path), title) for path in sorted(source.glob("*.svg"))]
    for sheet in sheets:
        for index, element in enumerate(sheet):
            if element.tag == "Handbook":
                sheet[index] = handbook.symbol(element, source)
    pictures = [Picture(symbol) for sheet in sheets for symbol in sheet.findall("symbol")]
    (target / ATLAS_FILE).parent.mkdir(parents=True, exist_ok=True)
    save_images(pictures, [defs for sheet in sheets for defs in sheet.findall("defs")], target)

    groups = {"Texture": ET.Element("group", name="Texture")}
    for name, file in [("Atlas", ATLAS_FILE)] + [(picture.name, picture.file) for picture in pictures if picture.file]:
        ET.SubElement(groups["Texture"], "texture", resname=name, filename=file)
    definitions = list(animations(pictures, source))
    for animation in definitions:
        group, _, name = animation.get("name").partition(".")
        entries = groups.setdefault(group, ET.Element("group", name=group))
        ET.SubElement(entries, "animate", resname=name, filename="Pictures.xml")
    sources.write(target / "Pictures.xml", [*groups.values(), *definitions])
