#!/usr/bin/env python3
"""Puts the web page together into one self-contained HTML file.

Fills the page template with its style, the engine's JavaScript, the engine's WebAssembly
(base64), the page script, the smiley pictures (PNG data URLs, made from the smiley
bitmaps with the corner colour transparent, as a forum page shows them), the smiley GIFs
as a ZIP to download and the build's smiley address, and writes the
Content-Security-Policy with the hashes of the two inline scripts, so that nothing but them
runs and the page can load nothing from anywhere.
"""

import argparse
import base64
import hashlib
import html
import io
import json
import pathlib
import struct
import zipfile
import zlib


def read_bmp(data: bytes):
    """Width, height and rows of RGB triples of an uncompressed 24-bit BMP, top row first."""
    if data[:2] != b"BM":
        raise ValueError("not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits, compression = struct.unpack_from("<HI", data, 28)
    if bits != 24 or compression != 0:
        raise ValueError("only uncompressed 24-bit BMP files are supported")
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        start = offset + y * stride
        row = data[start:start + width * 3]
        rows.append([(row[x + 2], row[x + 1], row[x]) for x in range(0, width * 3, 3)])
    if height > 0:
        rows.reverse()
    return width, abs(height), rows


def png(width: int, height: int, rows) -> bytes:
    """An RGBA PNG of the rows; every pixel of the top-left corner's colour is transparent."""
    background = rows[0][0]
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for pixel in row:
            raw.extend(pixel)
            raw.append(0 if pixel == background else 255)

    def chunk(kind: bytes, body: bytes) -> bytes:
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def smiley_urls(folder: pathlib.Path) -> dict:
    urls = {}
    for number in range(1, 16):
        width, height, rows = read_bmp((folder / f"{number}.bmp").read_bytes())
        urls[number] = "data:image/png;base64," + base64.b64encode(png(width, height, rows)).decode()
    return urls


def smiley_zip_url(gifs) -> str:
    """A ZIP of the smiley GIFs (1.gif to 15.gif) as a data URL. Every entry carries the same
    fixed time, so the same pictures always give the same page."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        for gif in sorted(gifs, key=lambda path: int(path.stem)):
            entry = zipfile.ZipInfo(gif.name, date_time=(1980, 1, 1, 0, 0, 0))
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, gif.read_bytes())
    return "data:application/zip;base64," + base64.b64encode(buffer.getvalue()).decode()


def script_hash(script: str) -> str:
    return "'sha256-" + base64.b64encode(hashlib.sha256(script.encode()).digest()).decode() + "'"


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", type=pathlib.Path, required=True)
    parser.add_argument("--engine", type=pathlib.Path, required=True)
    parser.add_argument("--wasm", type=pathlib.Path, required=True)
    parser.add_argument("--smilies", type=pathlib.Path, required=True)
    parser.add_argument("--smiley-gifs", type=pathlib.Path, nargs="+", required=True)
    parser.add_argument("--smiley-url", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--output", type=pathlib.Path, required=True)
    args = parser.parse_args()

    # The engine's script gets its WebAssembly and the smileys from constants before it.
    engine_script = (
        "const tarvolinWasm = \"" + base64.b64encode(args.wasm.read_bytes()).decode() + "\";\n"
        "const tarvolinSmileys = " + json.dumps(smiley_urls(args.smilies)) + ";\n" +
        args.engine.read_text(encoding="utf-8"))
    page_script = (args.source / "page.js").read_text(encoding="utf-8")
    for script in (engine_script, page_script):
        if "</script" in script.lower():
            raise ValueError("a script holds '</script'")
    policy = ("default-src 'none'; "
              f"script-src {script_hash(engine_script)} {script_hash(page_script)} "
              "'wasm-unsafe-eval'; "
              "style-src 'unsafe-inline'; img-src data:; "
              "base-uri 'none'; form-action 'none'")
    page = (args.source / "page.html").read_text(encoding="utf-8").replace("@VERSION@", args.version)
    page = page.replace("@SMILEY_URL@", html.escape(args.smiley_url))
    # The scripts' text is hashed exactly as it stands between <script> and </script>.
    replacements = {
        "@POLICY@": policy,
        "@STYLE@": (args.source / "page.css").read_text(encoding="utf-8"),
        "@ENGINE_SCRIPT@": engine_script,
        "@PAGE_SCRIPT@": page_script,
        "@SMILEY_ZIP@": smiley_zip_url(args.smiley_gifs),
    }
    for placeholder, text in replacements.items():
        if page.count(placeholder) != 1:
            raise ValueError(f"the template holds {placeholder} not exactly once")
        page = page.replace(placeholder, text)
    args.output.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
