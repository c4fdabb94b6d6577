"""Draws the handbook's pages from its list of fans: one frame a page, in the order of the tabs."""
import math
import xml.etree.ElementTree as ET

PAGES = ["88", "64", "48", "32", "24", "16", "12", "other"]
TITLES = {"other": "其他番种"}


def read(path):
    """The fans of each page, as (name, points), in the order of the list."""
    pages = {page: [] for page in PAGES}
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            page, name, points = line.split()
            pages[page].append((name, int(points)))
    return pages


def page_frame(page, fans, width, height):
    frame = ET.Element("g")
    ET.SubElement(frame, "rect", x="2", y="2", width=str(width - 4), height=str(height - 4), rx="18", fill="#fbf4de",
                  stroke="#b8934a", **{"stroke-width": "2"})
    title = ET.SubElement(frame, "text", {"class": "brush", "x": str(width / 2), "y": "46", "font-size": "32",
                                          "fill": "#7a2a10"})
    title.text = TITLES.get(page, f"{page}番")
    ET.SubElement(frame, "path", d=f"M40 62H{width - 40}", stroke="#d3ab5c", **{"stroke-width": "1.5"})
    columns = 3 if len(fans) <= 9 else 5
    rows = max(1, math.ceil(len(fans) / columns))
    cell_width, cell_height = (width - 40) / columns, (height - 84) / rows
    size = 26 if columns == 3 else 17
    for index, (name, points) in enumerate(fans):
        x = 20 + (index % columns + 0.5) * cell_width
        y = 72 + (index // columns + 0.5) * cell_height
        ET.SubElement(frame, "rect", x=f"{x - cell_width / 2 + 4:.1f}", y=f"{y - cell_height / 2 + 3:.1f}",
                      width=f"{cell_width - 8:.1f}", height=f"{cell_height - 6:.1f}", rx="8", fill="#f1e4bf")
        text = ET.SubElement(frame, "text", {"class": "plain", "x": f"{x:.1f}", "y": f"{y + size * 0.36:.1f}",
                                             "font-size": str(size), "fill": "#3a2410"})
        text.text = name if page != "other" else f"{name} {points}番"
    return frame


def symbol(element, folder):
    """The <symbol> that a <Handbook> element of a sheet stands for."""
    width, height = int(element.get("width")), int(element.get("height"))
    result = ET.Element("symbol", id=element.get("id"), width=str(width), height=str(height))
    if element.get("data-file"):
        result.set("data-file", element.get("data-file"))
    pages = read(folder / element.get("list"))
    result.extend(page_frame(page, pages[page], width, height) for page in PAGES)
    return result
