"""Reads the XML and SVG sources of assets/, with the three elements that keep them short.

<Include file="a.xml"/>         stands for the children of that file's root.
<Repeat n="0|1" x="10|50">      stands for its children once for each value, with {n} and {x} filled in.
<Define name="Label" size="20"> makes <Label> stand for the one element inside. Where it is used, an attribute
                                that the definition names fills in {size}; any other is set on that element,
                                and children are added to its own.
"""
import copy
import re
import xml.etree.ElementTree as ET

FIELD = re.compile(r"\{(\w+)\}")


def filled(element, values):
    """A copy of the element with the given fields filled in."""
    def fill(text):
        return text and FIELD.sub(lambda field: values.get(field[1], field[0]), text)

    result = copy.deepcopy(element)
    for node in result.iter():
        node.text, node.tail = fill(node.text), fill(node.tail)
        node.attrib = {name: fill(value) for name, value in node.attrib.items()}
    return result


class Reader:
    def __init__(self):
        self.definitions = {}

    def read(self, path):
        root = ET.parse(path).getroot()
        for node in root.iter():
            node.tag = node.tag.rpartition("}")[2]
        root[:] = self.expand_all(root, path.parent)
        return root

    def expand_all(self, elements, folder):
        return [result for element in elements for result in self.expand(element, folder)]

    def expand(self, element, folder):
        if element.tag == "Include":
            return list(self.read(folder / element.get("file")))
        if element.tag == "Define":
            self.definitions[element.attrib.pop("name")] = element
            return []
        if element.tag == "Repeat":
            columns = [values.split("|") for values in element.attrib.values()]
            rows = [dict(zip(element.attrib, row)) for row in zip(*columns, strict=True)]
            return self.expand_all([filled(child, row) for row in rows for child in element], folder)
        if element.tag in self.definitions:
            return self.expand(self.instance(element), folder)
        element[:] = self.expand_all(element, folder)
        return [element]

    def instance(self, use):
        definition = self.definitions[use.tag]
        result = filled(definition[0], {name: use.get(name, value) for name, value in definition.attrib.items()})
        result.attrib.update({name: value for name, value in use.attrib.items() if name not in definition.attrib})
        result.extend(use)
        return result


def read(path):
    return Reader().read(path)


def write(path, elements):
    """Writes the elements one after another, as the game's readers take several at the top level."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        for element in elements:
            element.tail = None
            ET.indent(element)
            file.write(ET.tostring(element, encoding="unicode") + "\n")
