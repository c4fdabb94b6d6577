"""Makes the bitmap font, which holds every character that the wire's GB2312 can carry, and copies the system face."""
import shutil

from PIL import Image, ImageDraw, ImageFont

FACE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
PAGE = 2048
SIZE = 23  # the largest at which all the characters fit one page
SYMBOL_ROWS = (0xA1, 0xA2, 0xA3)
HANZI_ROWS = range(0xB0, 0xF8)


def characters():
    pairs = (bytes((row, cell)) for row in (*SYMBOL_ROWS, *HANZI_ROWS) for cell in range(0xA1, 0xFF))
    return sorted({*map(chr, range(0x20, 0x7F)), *"·—", *"".join(pair.decode("gb2312", "ignore") for pair in pairs)})


def glyph(font, character):
    """The character's ink, and where that lies from the pen at the top of the line."""
    image = Image.new("L", (3 * SIZE, 3 * SIZE))
    ImageDraw.Draw(image).text((SIZE, SIZE), character, fill=255, font=font)
    box = image.getbbox() or (SIZE, SIZE, SIZE + 1, SIZE + 1)
    return image.crop(box), box[0] - SIZE, box[1] - SIZE


def build(_source, target):
    font = ImageFont.truetype(FACE, SIZE, layout_engine=ImageFont.Layout.BASIC)
    ascent, descent = font.getmetrics()
    glyphs = {character: glyph(font, character) for character in characters()}
    lines = [f'info face="WenQuanYi Micro Hei" size={SIZE}',
             f"common lineHeight={ascent + descent} base={ascent} scaleW={PAGE} scaleH={PAGE} pages=1",
             'page id=0 file="font.png"',
             f"chars count={len(glyphs)}"]
    ink = Image.new("L", (PAGE, PAGE))
    x = y = shelf = 0
    for character, (image, left, top) in sorted(glyphs.items(), key=lambda item: -item[1][0].height):
        if x + image.width > PAGE:
            x, y, shelf = 0, y + shelf, 0
        ink.paste(image, (x, y))
        lines.append(f"char id={ord(character)} x={x} y={y} width={image.width} height={image.height} "
                     f"xoffset={left} yoffset={top} xadvance={round(font.getlength(character))} page=0")
        x, shelf = x + image.width + 1, max(shelf, image.height + 1)
    if y + shelf > PAGE:
        raise SystemExit("the bitmap font no longer fits its page")

    folder = target / "Fonts"
    folder.mkdir(parents=True, exist_ok=True)
    white = Image.new("L", ink.size, 255)
    Image.merge("RGBA", (white, white, white, ink)).save(folder / "font.png", compress_level=1)
    shutil.copyfile(FACE, folder / "system.ttc")
    (folder / "font.fnt").write_text("\n".join(lines) + "\n")
