"""Makes the sounds of assets/sounds/sounds.xml and the resource list that names them.

<voice name say speaker>   spoken by espeak-ng; "say" is pinyin with tone numbers.
<synth name effects>       made by sox from nothing.
<tune name beat>           plucked strings: each <line> holds a note or a rest (".") for every beat.
Each is brought to its "level", the peak in dB.
"""
import subprocess
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor

import sources

FORMAT = ["-r", "22050", "-c", "1"]
RING_SECONDS = 2.4


def sox(*arguments, wave=None):
    subprocess.run(["sox", "-V1", "-R", *map(str, arguments)], input=wave, check=True)


def voice(sound, path, finish):
    speech = subprocess.run(["espeak-ng", "--stdout", "-v", "cmn-latn-pinyin+" + sound.get("speaker"), "-s", "150",
                             sound.get("say")], stdout=subprocess.PIPE, check=True).stdout
    trim_end = "reverse silence 1 0.01 0.3% reverse".split()
    sox("-t", "wav", "-", *FORMAT, path, "gain", "-6", *trim_end, "lowpass", "4500", *finish, wave=speech)


def synth(sound, path, finish):
    sox("-n", *FORMAT, path, *sound.get("effects").split(), *finish)


def tune(sound, path, finish):
    beat = float(sound.get("beat"))
    notes = [f"|sox -V1 -R -n {' '.join(FORMAT)} -p synth {RING_SECONDS} pluck {note} fade 0.004 -0 1.5 pad {index * beat}"
             for line in sound for index, note in enumerate(line.text.split()) if note != "."]
    sox("-m", *notes, *FORMAT, path, "lowpass", "2600", "reverb", "45", *finish)


MAKERS = {"voice": voice, "synth": synth, "tune": tune}


def file_of(sound):
    return f"Sounds/{sound.get('name')}.ogg"


def build(source, target):
    (target / "Sounds").mkdir(parents=True, exist_ok=True)
    sounds = list(sources.read(source / "sounds.xml"))

    def make(sound):
        MAKERS[sound.tag](sound, target / file_of(sound), ["norm", sound.get("level")])

    with ThreadPoolExecutor(4) as pool:
        list(pool.map(make, sounds))
    groups = {}
    for sound in sounds:
        group, _, name = sound.get("name").partition(".")
        entries = groups.setdefault(group, ET.Element("group", name=group))
        ET.SubElement(entries, "effect", resname=name, filename=file_of(sound))
    sources.write(target / "Sounds.xml", groups.values())
