"""The German combat reports stored in tests/data/reports/, for the scripts.

The same reports the tests and the benchmark read; larger inputs are made from them here,
so the repository holds no megabytes of repeated text.
"""

import pathlib

REPORTS_DIR = pathlib.Path(__file__).resolve().parent.parent / "tests" / "data" / "reports"


def report_text(name: str) -> bytes:
    """The bytes of a stored report; a missing or empty file stops the script, naming it."""
    path = REPORTS_DIR / name
    data = path.read_bytes() if path.is_file() else b""
    if not data:
        raise SystemExit(f"report text {path} is missing or empty")
    return data


def stored_reports():
    """Name and bytes of every stored report, sorted by name."""
    for path in sorted(REPORTS_DIR.glob("*.txt")):
        yield path.name, report_text(path.name)


def blank_separated(text: bytes) -> bytes:
    """The report with every tab made a single blank, as some browsers paste tables."""
    return text.replace(b"\t", b" ")


def repeated_to(piece: bytes, size: int) -> bytes:
    """The piece repeated until the text holds more than `size` bytes."""
    if not piece:
        raise ValueError("repeated_to: an empty piece never reaches the size")
    return piece * (size // len(piece) + 1)
