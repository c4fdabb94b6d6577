"""Joins assets/layouts into the layout files that the game reads.

One shorthand is added to the layout format: Place="right bottom" stands for the HorAlign and VerAlign that put
a widget's edges on those of its parent.
"""
import sources

HORIZONTAL = {"left": "LL", "center": "CC", "right": "RR"}
VERTICAL = {"top": "TT", "middle": "CC", "bottom": "BB"}


def read_layout(path):
    root = sources.read(path)
    for widget in root.iter():
        if "Place" in widget.attrib:
            horizontal, vertical = widget.attrib.pop("Place").split()
            widget.attrib.update(HorAlign=HORIZONTAL[horizontal], VerAlign=VERTICAL[vertical])
    return root


def build(source, target):
    sources.write(target / "DUI.xml", [read_layout(source / "templates.xml")])
    sources.write(target / "MahjongConfig.xml", [sources.read(source / "tiles.xml")])
    sources.write(target / "GUIAnimation.xml", sources.read(source / "motions.xml"))
    screens = read_layout(source / "screens.xml")
    # The layout file itself switches the remote's focus on, so a TV searches the folder TV first.
    screens.set("TVMode", "1")
    sources.write(target / "TV/FrameworkConfig.xml", [screens])
    screens.set("TVMode", "0")
    sources.write(target / "FrameworkConfig.xml", [screens])
