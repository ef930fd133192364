#!/usr/bin/python3
"""Drives the web page in headless Chromium (Debian's chromium and chromium-driver, through
Debian's python3-selenium) from file:// and checks it against tarvolin-convert.

    scripts/test-web [--page build-web/tarvolin.html] [--converter PATH] [--screenshots DIR]

Builds the page with scripts/build-web and the converter (target tarvolin-convert in
$BUILD_DIR, default ./build) unless they are given. The settings files it imports are the
one of a first start, which tarvolin-factory-settings of that build writes, with some keys
changed. Checks that every report of
tests/data/reports gives the converter's post under several option sets and, under a
"Zeichenlimit", its parts, count line and suggestion, that an exported
tarvolin.ini gives the converter the page's post, that options survive a reload, that an
import of a broken file changes nothing, that the smiley ZIP holds the 15 GIFs and the own
smiley folder reaches post and preview, that Discord's messages, handed out one by one, are
the converter's --part=K with the button naming each next one, and that a hostile report
runs nothing. Prints the
page's size, its load time and the conversion time of the 16 v 16 report, takes screenshots
(dark and light, narrow and wide), and ends with "N passed, N failed".
"""

import argparse
import base64
import io
import json
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time
import zipfile

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "scripts"))
import linux_build  # noqa: E402  (found in scripts/ once the path is set)

REPORTS = sorted((ROOT / "tests" / "data" / "reports").glob("*.txt"))
BIG_REPORT = ROOT / "tests" / "data" / "reports" / "acs_16v16_six_rounds_tabs_all_types.txt"


def settings_file(options=None, smileys=None, colours="bbcode"):
    """A complete tarvolin.ini as the window writes it, in Windows-1252: the one of a first
    start with the factory colours of `colours`, these keys changed."""
    sections = linux_build.factory_settings(colours)
    sections["Optionen"].update(options or {})
    sections["Smilie"].update(smileys or {})
    return linux_build.settings_bytes(sections)


def option_sets():
    """name: (settings file, page-only choices, the converter's flags for them)"""
    return {
        "bbcode coloured": (
            settings_file({"Format": "1", "Quote": "1", "Ausrichten": "1", "Ausrichtung": "1",
                           "Techs": "1", "Smilie": "0", "Koordsxx": "1", "Bilanz": "1"}),
            {}, []),
        "rapitforum Old School": (
            settings_file({"bbcode": "0", "Format": "1", "Nebeneinander": "0", "OldSchool": "1",
                           "Schiffszahl": "1"}, colours="rapitforum"),
            {}, []),
        "Messenger list": (
            settings_file({"bbcode": "0", "Messenger": "1", "Nebeneinander": "0",
                           "Untereinander": "1", "Smilie": "0", "Koords()": "1"}),
            {}, []),
        "own smiley folder": (
            settings_file({"SmileyURL": "https://clan.example.org/kb"}), {}, []),
        "summary with labels": (
            settings_file({"kurz": "0", "extremkurz": "1", "Text": "Bumm & Krach", "SaveKB": "1",
                           "Format": "1"},
                          {"Angreifer": "7", "Verteidiger": "12", "Text2": "Die Wächter"}),
            {"verteidiger-text": True, "savekb-link": "https://kb.example.org/?id=42&x=<1>"},
            ["--defender=text:Die Wächter", "--link=https://kb.example.org/?id=42&x=<1>"]),
    }


HOSTILE_REPORT = """Folgende Flotten stehen sich gegenüber:
Angreifer <script>window.pwned = "script"</script> (1:2:3)
<img src=x onerror="window.pwned='img'"> [url=javascript:window.pwned='url']klick[/url]
[color=red" onmouseover="window.pwned='color']rot[/color] [img]javascript:window.pwned=1[/img]
[url=http://evil.example.org/" onclick="window.pwned='href']link[/url] [size=9;background:url(http://evil.example.org/x)]x[/size]
Verteidiger </textarea><svg onload="window.pwned='svg'"> (4:5:6)
Der Angreifer hat die Schlacht gewonnen!
"""


class Results:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, name, ok, detail=""):
        if ok:
            self.passed += 1
            print(f"ok    {name}")
        else:
            self.failed += 1
            print(f"FAIL  {name}" + (f": {detail}" if detail else ""))
        sys.stdout.flush()


def first_difference(a: str, b: str) -> str:
    for index, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return f"first difference at {index}: page {a[index:index + 40]!r}, converter {b[index:index + 40]!r}"
    return f"lengths differ: page {len(a)}, converter {len(b)}"


class Page:
    def __init__(self, url: str, downloads: pathlib.Path):
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--disable-dev-shm-usage", "--window-size=1366,900",
                         "--no-first-run", "--disable-extensions"):
            options.add_argument(argument)
        options.add_experimental_option("prefs", {
            "download.default_directory": str(downloads),
            "download.prompt_for_download": False,
        })
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": str(downloads)})
        self.url = url
        self.downloads = downloads

    def quit(self):
        self.driver.quit()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def open(self, fresh=False):
        self.driver.get(self.url)
        if fresh:
            self.js("localStorage.clear()")
            self.driver.get(self.url)
        self.wait_ready()

    def reload(self):
        self.driver.refresh()
        self.wait_ready()

    def wait_ready(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.js("return document.body && document.body.dataset.ready === '1'"):
                return
            time.sleep(0.02)
        raise RuntimeError("the page did not get ready: " + self.js("return document.getElementById('fehler').textContent"))

    def element(self, id_):
        return self.driver.find_element(By.ID, id_)

    def click(self, id_):
        self.js("arguments[0].scrollIntoView({block: 'center'})", self.element(id_))
        self.element(id_).click()

    def tab(self, name):
        self.click("tab-" + name)

    def set_text(self, id_, text):
        self.js("const e = document.getElementById(arguments[0]); e.value = arguments[1];"
                "e.dispatchEvent(new Event('input', {bubbles: true}));"
                "e.dispatchEvent(new Event('change', {bubbles: true}));", id_, text)

    def convert(self, report: str) -> str:
        self.set_text("report", report)
        self.click("convert")
        return self.js("return document.getElementById('post').value")

    def import_file(self, path: pathlib.Path) -> str:
        before = self.js("return document.getElementById('ini-meldung').textContent")
        self.js("document.getElementById('ini-meldung').textContent = ''")
        self.element("import").send_keys(str(path))
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            message = self.js("return document.getElementById('ini-meldung').textContent")
            if message:
                return message
            time.sleep(0.02)
        return before

    def export_file(self) -> bytes:
        target = self.downloads / "tarvolin.ini"
        if target.exists():
            target.unlink()
        self.click("export")
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if target.exists() and not list(self.downloads.glob("*.crdownload")):
                return target.read_bytes()
            time.sleep(0.05)
        raise RuntimeError("no tarvolin.ini was downloaded")

    def states(self, ids):
        return self.js("return arguments[0].map(id => { const e = document.getElementById(id);"
                       " return (e.type === 'checkbox' || e.type === 'radio') ? e.checked : e.value; })",
                       ids)


def run_converter(converter, report: pathlib.Path, settings: pathlib.Path, flags) -> str:
    out = subprocess.run([converter, "--settings", str(settings), *flags, str(report)],
                         check=True, capture_output=True)
    return out.stdout.decode("utf-8")


def check_option_sets(page: Page, results: Results, converter, work: pathlib.Path):
    for name, (ini, page_choices, flags) in option_sets().items():
        settings = work / (name.replace(" ", "-") + ".ini")
        settings.write_bytes(ini)
        page.open(fresh=True)
        message = page.import_file(settings)
        results.check(f"{name}: settings file imported", "übernommen" in message and "Übersprungen" not in message, message)
        for id_, value in page_choices.items():
            if value is True:
                page.tab("koordinaten")
                page.click(id_)
            else:
                page.set_text(id_, value)
        differences = []
        for report in REPORTS:
            got = page.convert(report.read_text(encoding="utf-8"))
            expected = run_converter(converter, report, settings, flags)
            if got != expected:
                differences.append(f"{report.name}: {first_difference(got, expected)}")
        results.check(f"{name}: {len(REPORTS)} reports give the converter's posts", not differences,
                      "; ".join(differences[:3]))


# Records what the page puts on the clipboard instead of the browser's clipboard.
RECORD_CLIPBOARD = """window.copied = [];
Object.defineProperty(navigator, 'clipboard', {configurable: true, value: {
  writeText: (text) => { window.copied.push(text); return Promise.resolve(); }}});"""


def converter_messages(converter, report: pathlib.Path, settings: pathlib.Path):
    """Every message of the post as tarvolin-convert --part=K writes it."""
    run = subprocess.run([converter, "--settings", str(settings), str(report)],
                         check=True, capture_output=True)
    count = 1
    if run.stderr:
        count = int(run.stderr.decode("utf-8").split()[0])
    return [run_converter(converter, report, settings, [f"--part={part}"])
            for part in range(1, count + 1)]


def handed_out_messages(page: Page, report: pathlib.Path):
    """Converts, then clicks the next-message button while it is enabled: what went to the
    clipboard, and the status line and the button's caption (None while hidden) after each."""
    page.set_text("report", report.read_text(encoding="utf-8"))
    page.js("window.copied = []")
    page.click("convert")
    steps = []
    while True:
        expected = len(steps) + 1
        deadline = time.monotonic() + 5
        while page.js("return window.copied.length") < expected and time.monotonic() < deadline:
            time.sleep(0.02)
        time.sleep(0.02)
        steps.append(page.js("""const b = document.getElementById('next-message');
            return [document.getElementById('copy-status').textContent,
                    b.hidden ? null : b.textContent, !b.hidden && !b.disabled];"""))
        if not steps[-1][2]:
            break
        page.click("next-message")
    return page.js("return window.copied"), steps


def check_discord_messages(page: Page, results: Results, converter, work: pathlib.Path):
    settings = work / "discord.ini"
    settings.write_bytes(settings_file({"bbcode": "0", "Discord": "1", "Format": "1"}))
    page.open(fresh=True)
    message = page.import_file(settings)
    results.check("Discord: settings file imported", "übernommen" in message, message)
    page.tab("allgemein")
    results.check("Discord: its choice shows in group Format",
                  page.states(["format-discord", "format-bbcode"]) == [True, False])
    page.js(RECORD_CLIPBOARD)
    differences, wrong_captions, counts = [], [], {}
    for report in REPORTS:
        expected = converter_messages(converter, report, settings)
        copied, steps = handed_out_messages(page, report)
        counts[report] = len(expected)
        if copied != expected:
            differences.append(f"{report.name}: {len(copied)} messages, converter {len(expected)}"
                               + (f"; {first_difference(copied[0], expected[0])}" if copied and expected else ""))
        n = len(expected)
        if n == 1:
            wanted = [["kopiert", None, False]]
        else:
            wanted = [[f"Nachricht {k}/{n} in der Zwischenablage",
                       f"Nächste Nachricht ({k + 1}/{n})" if k < n else f"Nachricht {n}/{n} kopiert",
                       k < n] for k in range(1, n + 1)]
        if steps != wanted:
            wrong_captions.append(f"{report.name}: {steps} != {wanted}")
    results.check(f"Discord: the messages of {len(REPORTS)} reports are the converter's --part=K",
                  not differences, "; ".join(differences[:3]))
    results.check("Discord: the 16 v 16 report gives several messages", counts[BIG_REPORT] > 2,
                  str(counts[BIG_REPORT]))
    results.check("Discord: status line and button name each message, the button hides for one",
                  not wrong_captions, "; ".join(wrong_captions[:2]))
    page.set_text("report", "x")
    results.check("Discord: editing the report ends the handing out",
                  page.js("return document.getElementById('next-message').hidden"))


def check_thread_title(page: Page, results: Results, converter, work: pathlib.Path):
    settings = work / "title.ini"
    settings.write_bytes(settings_file())
    page.open(fresh=True)
    differences = []
    for report in REPORTS:
        page.convert(report.read_text(encoding="utf-8"))
        got = page.element("copy-title").get_attribute("title")
        expected = run_converter(converter, report, settings, ["--title"]).rstrip("\n")
        if got != expected:
            differences.append(f"{report.name}: {got!r} != {expected!r}")
    results.check(f"thread titles of {len(REPORTS)} reports are the converter's", not differences,
                  "; ".join(differences[:3]))


def run_converter_with_errors(converter, report: pathlib.Path, settings: pathlib.Path, flags):
    out = subprocess.run([converter, "--settings", str(settings), *flags, str(report)],
                         check=True, capture_output=True)
    return out.stdout.decode("utf-8"), out.stderr.decode("utf-8")


def check_parts_and_counts(page: Page, results: Results, converter, work: pathlib.Path):
    """The page's parts, count line and suggestion under a "Zeichenlimit" are the converter's."""
    for fmt, options in (("bbcode", {"Format": "1", "Quote": "1", "Ausrichten": "1", "Ausrichtung": "1"}),
                         ("rapitforum", {"bbcode": "0", "Format": "1"}),
                         ("Messenger", {"bbcode": "0", "Messenger": "1"})):
        for limit in ("0", "200", "2000", "5000"):
            settings = work / f"limit-{fmt}-{limit}.ini"
            settings.write_bytes(settings_file(dict(options, Zeichenlimit=limit),
                                               colours="rapitforum" if fmt == "rapitforum" else "bbcode"))
            page.open(fresh=True)
            page.import_file(settings)
            differences = []
            for report in REPORTS:
                page.convert(report.read_text(encoding="utf-8"))
                parts = page.js("return window.tarvolinParts")
                count = page.element("zaehlung").text
                suggestion = page.element("passt").text
                out, err = run_converter_with_errors(converter, report, settings, ["--count"])
                expected_parts = out.split("\n\f\n")
                lines = err.splitlines()
                expected_suggestion = lines[0] if lines and lines[0].startswith("Zu lang") else ""
                expected_count = lines[1 if expected_suggestion else 0]
                if parts != expected_parts or count != expected_count or suggestion != expected_suggestion:
                    differences.append(f"{report.name}: {len(parts)} parts vs {len(expected_parts)},"
                                       f" {count!r} vs {expected_count!r}, {suggestion[:40]!r}")
            results.check(f"{fmt} with Zeichenlimit {limit}: parts, count and suggestion are the converter's",
                          not differences, "; ".join(differences[:3]))
    page.open(fresh=True)
    page.set_text("zeichenlimit", "150")
    results.check("a Zeichenlimit below 200 is refused with a German message",
                  page.states(["zeichenlimit"]) == ["0"] and "ist zu klein" in page.element("passt").text,
                  page.element("passt").text)


def click_some_options(page: Page):
    page.tab("allgemein")
    for id_ in ("format-rapitforum", "einfaerben", "techs", "quote", "kuerzen-zusammenfassung"):
        page.click(id_)
    page.set_text("kuerzen-text", "Rums – „Ende“")
    page.tab("typenanzeige")
    page.click("typen-oldschool")
    page.tab("koordinaten")
    page.click("koords-marker")
    page.set_text("angreifer-nummer", "11")
    page.set_text("smiley-adresse", "https://clan.example.org/s/")
    page.tab("farben")
    page.click("farben-standard")
    page.set_text("farbe-4", "Sienna")


OPTION_IDS = ["format-bbcode", "format-rapitforum", "format-messenger", "einfaerben", "techs",
              "quote", "schiffszahl", "ausrichten", "ausrichtung", "kuerzen-text",
              "kuerzen-runden", "kuerzen-zusammenfassung", "typen-nebeneinander",
              "typen-oldschool", "typen-untereinander", "koords-behalten", "koords-maskieren",
              "koords-leer", "koords-marker", "angreifer-nummer", "verteidiger-nummer", "smiley-adresse",
              "angreifer-text", "angreifer-textfeld", "savekb", "savekb-link", "farbe-4",
              "farbe-1", "vorschau-dunkel"]


def check_export_reload_import(page: Page, results: Results, converter, work: pathlib.Path):
    page.open(fresh=True)
    click_some_options(page)
    report = BIG_REPORT
    post = page.convert(report.read_text(encoding="utf-8"))
    exported = work / "exported.ini"
    exported.write_bytes(page.export_file())
    expected = run_converter(converter, report, exported, [])
    results.check("exported tarvolin.ini gives the converter the page's post", post == expected,
                  first_difference(post, expected))
    text = exported.read_bytes().decode("cp1252")
    results.check("exported tarvolin.ini is the window's format",
                  "[Optionen]\r\n" in text and "OldSchool=1\r\n" in text and "Kreuzer=Sienna\r\n" in text
                  and "Text=Rums – „Ende“\r\n" in text, text[:200])

    page.tab("koordinaten")
    page.click("angreifer-text")
    page.set_text("angreifer-textfeld", "Wir")
    page.set_text("savekb-link", "https://kb.example.org/1")
    page.click("vorschau-dunkel")
    before = page.states(OPTION_IDS)
    page.reload()
    after = page.states(OPTION_IDS)
    changed = [f"{i}: {a!r} -> {b!r}" for i, a, b in zip(OPTION_IDS, before, after) if a != b]
    results.check("options, colours and page choices survive a reload", not changed, "; ".join(changed))

    saved = page.export_file()
    junk = work / "junk.ini"
    junk.write_bytes(bytes(range(256)) * 8)
    message = page.import_file(junk)
    results.check("a foreign file imports nothing and says so", "nichts geändert" in message, message)
    results.check("a foreign file leaves the settings as they were", page.export_file() == saved)
    results.check("a foreign file leaves the controls as they were", page.states(OPTION_IDS) == after)

    partial = work / "partial.ini"
    partial.write_bytes(b"[Optionen]\r\nTechs=abc\r\nUntereinander=1\r\nLieblingsfarbe=blau\r\n[Farben]\r\nMond=#123456\r\n")
    message = page.import_file(partial)
    results.check("a partly broken file imports what it can and names what it skipped",
                  "2 Einstellungen übernommen" in message and "Zeile 2 (ungültiger Wert)" in message
                  and "Zeile 4 (unbekannt)" in message, message)
    page.tab("typenanzeige")
    results.check("the imported option shows", page.states(["typen-untereinander", "techs"]) == [True, True],
                  str(page.states(["typen-untereinander", "techs"])))


def check_smiley_download(page: Page, results: Results):
    page.open(fresh=True)
    url = page.js("return document.getElementById('smilies-zip').href")
    prefix = "data:application/zip;base64,"
    names, pictures = [], []
    if url.startswith(prefix):
        with zipfile.ZipFile(io.BytesIO(base64.b64decode(url[len(prefix):]))) as archive:
            names = archive.namelist()
            pictures = [archive.read(name) for name in names]
    results.check("the smiley ZIP holds 1.gif to 15.gif",
                  names == [f"{n}.gif" for n in range(1, 16)]
                  and all(p.startswith(b"GIF89a") for p in pictures), str(names))
    page.tab("koordinaten")
    page.set_text("smiley-adresse", "https://clan.example.org/kb")
    post = page.convert(REPORTS[0].read_text(encoding="utf-8"))
    shown = page.js("return document.querySelectorAll('#vorschau img').length")
    results.check("the post addresses the smileys in the own folder, the preview shows them",
                  "[img]https://clan.example.org/kb/3.gif[/img]" in post and shown >= 2,
                  f"{shown} pictures")


def check_verdicts(page: Page, results: Results):
    page.open(fresh=True)
    report = BIG_REPORT.read_text(encoding="utf-8")
    cases = [
        ("a report", report, "KB identifiziert"),
        ("a converted report", page.convert(report), "KB schon einmal konvertiert!"),
        ("no report", "Hallo Welt", "Kein KB!"),
    ]
    for name, text, verdict in cases:
        page.set_text("report", text)
        time.sleep(0.3)
        shown = page.element("verdict").text
        results.check(f"verdict for {name}: {verdict}", shown == verdict, shown)


def check_hostile_report(page: Page, results: Results):
    page.open(fresh=True)
    for format_ in ("format-bbcode", "format-rapitforum", "format-messenger", "format-discord"):
        page.tab("allgemein")
        page.click(format_)
        page.click("einfaerben") if format_ == "format-bbcode" else None
        post = page.convert(HOSTILE_REPORT)
        preview = page.element("vorschau")
        for element in preview.find_elements(By.CSS_SELECTOR, "*"):
            try:
                ActionChains(page.driver).move_to_element(element).click().perform()
            except WebDriverException:
                pass
        bad = page.js("""const v = document.getElementById('vorschau');
            const found = [];
            for (const e of v.querySelectorAll('*')) {
              if (/^(script|a|svg|iframe|object|embed|form|textarea|style|link)$/i.test(e.tagName)) found.push(e.tagName);
              for (const a of e.attributes) if (/^on/i.test(a.name) || /javascript:/i.test(a.value) || /url\\(/i.test(a.value)) found.push(a.name + '=' + a.value);
              if (e.tagName === 'IMG' && !e.src.startsWith('data:image/png')) found.push('img ' + e.src);
            }
            return found;""")
        results.check(f"hostile report ({format_}): nothing ran", page.js("return window.pwned") is None,
                      str(page.js("return window.pwned")))
        results.check(f"hostile report ({format_}): the preview holds no active markup", not bad, str(bad))
        results.check(f"hostile report ({format_}): the markup shows as text",
                      "<script>" in preview.text and "</textarea>" in page.js("return document.getElementById('post').value"),
                      preview.text[:200])


def check_no_requests(page: Page, results: Results):
    requests = []
    for entry in page.driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent":
            url = message["params"]["request"]["url"]
            if not url.startswith(("file://", "data:", "blob:")):
                requests.append(url)
    results.check("the page requests nothing from the network", not requests, str(requests[:5]))
    violations = [e["message"] for e in page.driver.get_log("browser")
                  if "Content Security Policy" in e["message"] or e["level"] == "SEVERE"]
    results.check("no policy violation or error in the console", not violations, str(violations[:3]))


def measure(page: Page, page_path: pathlib.Path):
    loads = []
    for _ in range(5):
        page.open()
        loads.append(page.js("return window.tarvolinTimes.engineReadyMs"))
    report = BIG_REPORT.read_text(encoding="utf-8")
    conversions = []
    for _ in range(10):
        page.convert(report)
        conversions.append(page.js("return window.tarvolinTimes.lastConversionMs"))
    print(f"figure: page size {page_path.stat().st_size} bytes ({page_path.stat().st_size / 1024:.0f} KiB)")
    print(f"figure: load time to ready (file://) first {loads[0]:.0f} ms, median of 5 {statistics.median(loads):.0f} ms")
    print(f"figure: conversion of {BIG_REPORT.name} (median of 10) {statistics.median(conversions):.1f} ms,"
          f" slowest {max(conversions):.1f} ms")


def screenshots(page: Page, folder: pathlib.Path):
    folder.mkdir(parents=True, exist_ok=True)
    report = BIG_REPORT.read_text(encoding="utf-8")
    page.open(fresh=True)
    page.js("localStorage.clear()")
    for scheme in ("dark", "light"):
        page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                    {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
        for name, width, height in (("narrow", 390, 1600), ("wide", 1366, 1100)):
            page.driver.set_window_size(width, height)
            page.open()
            page.click("vorschau-dunkel") if scheme == "light" else None
            page.tab("koordinaten" if name == "wide" else "allgemein")
            page.convert(report)
            page.js("window.scrollTo(0, 0)")
            time.sleep(0.4)
            page.driver.save_screenshot(str(folder / f"{scheme}-{name}.png"))
            if scheme == "light":
                page.click("vorschau-dunkel")
    page.driver.set_window_size(1366, 1100)
    page.open()
    page.tab("allgemein")
    page.click("format-discord")
    page.click("einfaerben")
    page.convert(report)
    time.sleep(0.4)
    page.js("document.getElementById('vorschau').scrollIntoView()")
    page.driver.save_screenshot(str(folder / "discord-wide.png"))
    page.element("vorschau").screenshot(str(folder / "discord-preview.png"))
    page.open(fresh=True)
    page.set_text("zeichenlimit", "5000")
    page.convert(report)
    page.js("document.getElementById('zaehlung').scrollIntoView({block: 'center'})")
    time.sleep(0.4)
    page.driver.save_screenshot(str(folder / "parts.png"))
    page.driver.set_window_size(1366, 900)
    print(f"screenshots: {folder}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", type=pathlib.Path)
    parser.add_argument("--converter")
    parser.add_argument("--screenshots", type=pathlib.Path)
    args = parser.parse_args()
    page_path = args.page
    if page_path is None:
        subprocess.run([str(ROOT / "scripts" / "build-web")], check=True)
        page_path = pathlib.Path(os.environ.get("WEB_BUILD_DIR", ROOT / "build-web")) / "tarvolin.html"
    page_path = page_path.resolve()
    converter = args.converter or str(linux_build.converter())
    shots = args.screenshots or page_path.parent / "screenshots"

    results = Results()
    results.check("the page is at most 1 MB", page_path.stat().st_size <= 1 << 20, str(page_path.stat().st_size))
    with tempfile.TemporaryDirectory() as temporary:
        work = pathlib.Path(temporary)
        downloads = work / "downloads"
        downloads.mkdir()
        page = Page(page_path.as_uri(), downloads)
        try:
            check_option_sets(page, results, converter, work)
            check_thread_title(page, results, converter, work)
            check_discord_messages(page, results, converter, work)
            check_parts_and_counts(page, results, converter, work)
            check_export_reload_import(page, results, converter, work)
            check_smiley_download(page, results)
            check_verdicts(page, results)
            check_hostile_report(page, results)
            check_no_requests(page, results)
            measure(page, page_path)
            screenshots(page, shots)
        finally:
            page.quit()
    print(f"{results.passed} passed, {results.failed} failed")
    return 1 if results.failed else 0


if __name__ == "__main__":
    sys.exit(main())
