"""Programs of the Linux build in $BUILD_DIR (default ./build) for the scripts, each built
when needed: tarvolin-convert, and tarvolin-factory-settings, which writes the settings file
of a first start as the C++ code writes it, so that no script keeps a copy of the option
keys, their factory values or the colour tables.
"""

import functools
import os
import pathlib
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
BUILD_DIR = ROOT / os.environ.get("BUILD_DIR", "build")
PROGRAMS = {
    "tarvolin-convert": BUILD_DIR / "src" / "cli" / "tarvolin-convert",
    "tarvolin-factory-settings": BUILD_DIR / "tests" / "support" / "tarvolin-factory-settings",
}


@functools.cache
def built(program: str) -> pathlib.Path:
    """The path of the program, built (and the build folder configured) when needed."""
    subprocess.run([str(ROOT / "scripts" / "install-deps")], check=True)
    if not (BUILD_DIR / "CMakeCache.txt").exists():
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(BUILD_DIR),
                        "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(BUILD_DIR), "--target", program,
                    "--parallel", str(os.cpu_count() or 1)], check=True, stdout=subprocess.DEVNULL)
    return PROGRAMS[program]


def converter() -> pathlib.Path:
    return built("tarvolin-convert")


def write_factory_settings(path: pathlib.Path, colours: str = "bbcode"):
    """Writes the settings file of a first start with the factory colours of "bbcode" or
    "rapitforum"."""
    subprocess.run([str(built("tarvolin-factory-settings")), str(path), colours], check=True)


@functools.cache
def _factory_settings_bytes(colours: str) -> bytes:
    with tempfile.TemporaryDirectory(prefix="tarvolin-factory-") as folder:
        path = pathlib.Path(folder) / "tarvolin.ini"
        write_factory_settings(path, colours)
        return path.read_bytes()


def factory_settings(colours: str = "bbcode") -> dict:
    """The settings file of a first start as {section: {key: value}}, in file order."""
    sections = {}
    for line in _factory_settings_bytes(colours).decode("cp1252").split("\r\n"):
        if line.startswith("["):
            section = sections.setdefault(line[1:-1], {})
        elif "=" in line:
            key, value = line.split("=", 1)
            section[key] = value
    return sections


def settings_bytes(sections: dict) -> bytes:
    """A settings file of these sections, as the window writes it: Windows-1252, CRLF."""
    lines = []
    for name, keys in sections.items():
        lines += [f"[{name}]"] + [f"{key}={value}" for key, value in keys.items()]
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")
