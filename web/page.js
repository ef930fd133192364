"use strict";
// The page around the engine. Options live in the settings file tarvolin.ini, which the
// engine reads and writes in its in-memory file system with the window's own settings code;
// after every change the page keeps the file's bytes in localStorage. Every option control
// names its key with data-key (and data-section when it is not "Optionen"), so an option is
// one line of HTML. The side markers and the link address are not in the settings file (the
// window does not keep them either); the page keeps them in localStorage beside it.

(function () {
  const settingsPath = "/tarvolin/tarvolin.ini";
  const importPath = "/tmp/tarvolin-import.ini";
  const storedIni = "tarvolin.ini";
  const storedPageState = "tarvolin.seite";
  const maxImportBytes = 256 * 1024;
  const previewDelayMs = 300;
  const verdictDelayMs = 150;

  const $ = (id) => document.getElementById(id);
  let engine = null;
  let colourSlots = [];
  let smileyRange = { first: 1, last: 1 };
  let previewTimer = 0;
  let verdictTimer = 0;
  // How many messages of the last conversion went to the clipboard; 0 when none is handed out.
  let messagesHandedOut = 0;
  const times = { engineReadyMs: 0, lastConversionMs: 0 };
  window.tarvolinTimes = times;
  // The messages or parts of the last post shown, each as it is sent.
  window.tarvolinParts = [];

  // ---- the engine's C functions, with strings passed through the engine's heap ----

  function withUtf8(texts, use) {
    const pointers = texts.map((text) => {
      const size = engine.lengthBytesUTF8(text) + 1;
      const pointer = engine._malloc(size);
      engine.stringToUTF8(text, pointer, size);
      return { pointer, length: size - 1 };
    });
    try {
      return use(pointers);
    } finally {
      pointers.forEach((p) => engine._free(p.pointer));
    }
  }

  function call(name, texts, numbers) {
    return withUtf8(texts, (p) => {
      const result = engine["_" + name](...p.map((x) => x.pointer), ...(numbers || []));
      return engine.UTF8ToString(result);
    });
  }

  const readKey = (section, key, fallback) => call("tv_read", [section, key, fallback]);

  function writeKey(section, key, value) {
    const error = call("tv_write", [section, key, value]);
    if (error) {
      showError(error);
    }
    persist();
  }

  // ---- storage ----

  function bytesToBinary(bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return text;
  }

  function binaryToBytes(text) {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) {
      bytes[i] = text.charCodeAt(i) & 0xff;
    }
    return bytes;
  }

  function storageGet(name) {
    try {
      return window.localStorage.getItem(name);
    } catch (e) {
      return null;
    }
  }

  function storageSet(name, value) {
    try {
      window.localStorage.setItem(name, value);
    } catch (e) {
      showError("Die Einstellungen können in diesem Browser nicht gespeichert werden.");
    }
  }

  function settingsBytes() {
    try {
      return engine.FS.readFile(settingsPath);
    } catch (e) {
      return new Uint8Array(0);
    }
  }

  function persist() {
    storageSet(storedIni, bytesToBinary(settingsBytes()));
    storageSet(storedPageState, JSON.stringify({
      angreifer: sideMarker("angreifer"),
      verteidiger: sideMarker("verteidiger"),
      link: $("savekb-link").value,
    }));
  }

  function restorePageState() {
    let state = {};
    try {
      state = JSON.parse(storageGet(storedPageState) || "{}") || {};
    } catch (e) {
      state = {};
    }
    for (const side of ["angreifer", "verteidiger"]) {
      const marker = state[side] === 2 ? "text" : "smilie";
      $(side + "-" + marker).checked = true;
    }
    $("savekb-link").value = typeof state.link === "string" ? state.link : "";
  }

  function showError(message) {
    const box = $("fehler");
    box.textContent = message;
    box.hidden = !message;
  }

  // ---- option controls ----

  const keyed = () => Array.from(document.querySelectorAll("[data-key]"));
  const sectionOf = (control) => control.dataset.section || "Optionen";
  const mapKey = (section, key) => (section + "\t" + key).toLowerCase();

  // Every option as the engine reads it from the settings file, its factory value when the
  // file lacks it, so the controls show what the next conversion uses.
  function loadedOptions() {
    const values = new Map();
    for (const line of call("tv_options", []).split("\n")) {
      const [section, key, value] = line.split("\t");
      if (key !== undefined) {
        values.set(mapKey(section, key), value);
      }
    }
    return values;
  }

  function showOptions() {
    const values = loadedOptions();
    for (const control of keyed()) {
      const value = values.get(mapKey(sectionOf(control), control.dataset.key)) || "";
      if (control.type === "checkbox" || control.type === "radio") {
        control.checked = value !== "" && Number(value) !== 0;
      } else if (control.tagName === "SELECT") {
        control.selectedIndex = Array.from(control.options).findIndex((o) => o.value === value);
      } else {
        control.value = value;
      }
    }
    // A radio button without a key (rapitforum) is chosen when none of its group is.
    for (const radio of document.querySelectorAll("input[type=radio]:not([data-key])[id^=format]")) {
      const group = document.querySelectorAll(`input[name="${radio.name}"][data-key]`);
      radio.checked = !Array.from(group).some((r) => r.checked);
    }
    showSmileys();
    showFormat();
    showColours();
    showPreviewBackground();
  }

  function storeControl(control) {
    const section = sectionOf(control);
    if (control.type === "radio") {
      for (const radio of document.querySelectorAll(`input[name="${control.name}"][data-key]`)) {
        writeKey(sectionOf(radio), radio.dataset.key, radio.checked ? "1" : "0");
      }
    } else if (control.type === "checkbox") {
      writeKey(section, control.dataset.key, control.checked ? "1" : "0");
    } else if (control.tagName === "SELECT") {
      writeKey(section, control.dataset.key, String(control.selectedIndex));
    } else if (control.id === "zeichenlimit") {
      writeKey(section, control.dataset.key, String(acceptedLimit(control)));
    } else if (control.type === "number") {
      const number = smileyNumber(control.value);
      control.value = String(number);
      writeKey(section, control.dataset.key, String(number));
    } else {
      writeKey(section, control.dataset.key, control.value);
    }
  }

  // "Zeichenlimit": a whole number, 0 for none; a limit the engine refuses goes back to 0,
  // and the line under the post says why.
  function acceptedLimit(control) {
    const limit = Math.max(0, Math.round(Number(control.value)) || 0);
    const refusal = call("tv_limit_refusal", [], [limit]);
    $("passt").textContent = refusal;
    control.value = String(refusal ? 0 : limit);
    return refusal ? 0 : limit;
  }

  function wireOptions() {
    for (const control of keyed()) {
      const event = control.type === "text" ? "input" : "change";
      control.addEventListener(event, () => {
        storeControl(control);
        optionsChanged();
      });
    }
    // The keyless rapitforum button: choosing it unchecks the keyed ones of its group.
    $("format-rapitforum").addEventListener("change", () => {
      storeControl($("format-bbcode"));
      optionsChanged();
    });
    for (const id of ["angreifer-smilie", "angreifer-text", "verteidiger-smilie", "verteidiger-text", "savekb-link"]) {
      $(id).addEventListener(id === "savekb-link" ? "input" : "change", () => {
        persist();
        optionsChanged();
      });
    }
  }

  function optionsChanged() {
    showSmileys();
    showFormat();
    showPreviewBackground();
    schedulePreview();
  }

  // A typed smiley number within the engine's range; nothing typed is the first.
  const smileyNumber = (typed) => Math.min(smileyRange.last,
    Math.max(smileyRange.first, Math.round(Number(typed)) || smileyRange.first));

  // The option controls' choices as the engine knows them: the alignment entries and the
  // range of the smiley numbers.
  function buildOptionChoices() {
    call("tv_alignments", []).split("\n").filter(Boolean).forEach((entry, index) => {
      $("ausrichtung").append(new Option(entry, String(index)));
    });
    const [first, last] = call("tv_smiley_range", []).split("\t").map(Number);
    smileyRange = { first, last };
    for (const input of document.querySelectorAll("input[type=number]")) {
      input.min = String(first);
      input.max = String(last);
    }
  }

  const sideMarker = (side) => ($(side + "-text").checked ? 2 : $(side + "-smilie").checked ? 1 : 0);

  function showSmileys() {
    const smiley = (number) => tarvolinSmileys[smileyNumber(number)];
    $("koords-marker-bild").src = tarvolinSmileys[1];
    $("angreifer-bild").src = smiley($("angreifer-nummer").value);
    $("verteidiger-bild").src = smiley($("verteidiger-nummer").value);
  }

  function selectedFormat() {
    for (const format of ["messenger", "rapitforum", "discord"]) {
      if ($("format-" + format).checked) {
        return format;
      }
    }
    return "bbcode";
  }

  // bbcode colours are hexadecimal and get a colour picker; Discord takes them too and shows
  // the nearest of its ANSI colours; rapitforum colours are names.
  const hexadecimalColours = (format) => call("tv_hexadecimal_colours", [format]) === "1";

  const colourHints = {
    bbcode: "Farben als #RRGGBB oder mit dem Farbwähler.",
    rapitforum: "Farbnamen wie „orange“, „green“ oder „Sienna“.",
    messenger: "Messenger-Posts haben keine Farben.",
    discord: "Farben als #RRGGBB oder mit dem Farbwähler; Discord zeigt davon die nächste seiner acht ANSI-Farben.",
  };

  function showFormat() {
    const format = selectedFormat();
    $("farben-spalte").textContent = call("tv_colour_caption", [format]);
    $("farben-standard").disabled = format === "messenger";
    $("farben-hinweis").textContent = colourHints[format];
    for (const picker of document.querySelectorAll("#farben input[type=color]")) {
      picker.hidden = !hexadecimalColours(format);
    }
  }

  // Discord shows its messages on its own dark page, so the switch is for the forums only.
  function showPreviewBackground() {
    $("vorschau").classList.toggle("dark", $("vorschau-dunkel").checked);
    const discord = selectedFormat() === "discord";
    $("vorschau-dunkel").disabled = discord;
    $("vorschau-dunkel").parentElement.title = discord ? "Discord-Posts zeigt die Vorschau immer im dunklen Design von Discord" : "";
  }

  // ---- colours ----

  function buildColourTable() {
    colourSlots = call("tv_colour_slots", []).split("\n").filter(Boolean).map((line) => line.split("\t")[0]);
    const body = $("farben");
    colourSlots.forEach((slot, index) => {
      const row = document.createElement("tr");
      const name = document.createElement("td");
      const label = document.createElement("label");
      label.htmlFor = `farbe-${index + 1}`;
      label.textContent = slot;
      name.append(label);
      const valueCell = document.createElement("td");
      const cell = document.createElement("div");
      cell.className = "colour-cell";
      const text = document.createElement("input");
      text.type = "text";
      text.id = `farbe-${index + 1}`;
      text.spellcheck = false;
      text.maxLength = 2047;
      const picker = document.createElement("input");
      picker.type = "color";
      picker.id = `farbe-${index + 1}-waehlen`;
      picker.setAttribute("aria-label", `Farbe für ${slot} wählen`);
      cell.append(text, picker);
      valueCell.append(cell);
      const swatchCell = document.createElement("td");
      const swatches = document.createElement("div");
      swatches.className = "swatches";
      for (const look of ["light", "dark"]) {
        const swatch = document.createElement("span");
        swatch.className = `swatch ${look}`;
        swatch.textContent = "Farbe";
        swatches.append(swatch);
      }
      swatchCell.append(swatches);
      row.append(name, valueCell, swatchCell);
      body.append(row);
      text.addEventListener("change", () => storeColour(index, text.value));
      picker.addEventListener("input", () => storeColour(index, picker.value.toUpperCase()));
    });
  }

  const hexColour = /^#[0-9a-fA-F]{6}$/;

  function showColourRow(index, value) {
    const text = $(`farbe-${index + 1}`);
    text.value = value;
    const picker = $(`farbe-${index + 1}-waehlen`);
    picker.value = hexColour.test(value) ? value.toLowerCase() : "#000000";
    for (const swatch of text.closest("tr").querySelectorAll(".swatch")) {
      swatch.style.color = "";
      swatch.style.color = value;
      if (!value || !swatch.style.color) {
        swatch.style.color = swatch.classList.contains("dark") ? "#fff" : "#000";
      }
    }
  }

  function showColours() {
    colourSlots.forEach((slot, index) => showColourRow(index, readKey("Farben", slot, "")));
  }

  // The colour as "Farbe speichern" stores it: a bbcode or Discord code gets its "#".
  function storeColour(index, typed) {
    writeKey("Farben", colourSlots[index], call("tv_colour_to_store", [typed, selectedFormat()]));
    showColourRow(index, readKey("Farben", colourSlots[index], ""));
    schedulePreview();
  }

  function factoryColours() {
    const error = call("tv_factory_colours", [], [selectedFormat() === "rapitforum" ? 1 : 0]);
    if (error) {
      showError(error);
    }
    persist();
    showColours();
    schedulePreview();
  }

  // ---- report, conversion, preview ----

  // tv_convert, tv_identify and tv_post_html take their text with its byte length, then
  // their numbers, then further strings.
  function callWithLength(name, text, numbers, stringsAfter) {
    return withUtf8([text, ...(stringsAfter || [])], (p) => {
      const args = [p[0].pointer, p[0].length, ...(numbers || []), ...p.slice(1).map((x) => x.pointer)];
      return engine["_" + name](...args);
    });
  }

  function convertReport() {
    const started = performance.now();
    const pointer = callWithLength("tv_convert", $("report").value,
      [sideMarker("angreifer"), sideMarker("verteidiger")], [$("savekb-link").value]);
    const post = engine.UTF8ToString(pointer);
    times.lastConversionMs = performance.now() - started;
    return post;
  }

  function showVerdict() {
    const text = $("report").value;
    const verdict = $("verdict");
    verdict.className = "";
    if (text === "") {
      verdict.textContent = "";
      return;
    }
    const code = callWithLength("tv_identify", text);
    verdict.textContent = engine.UTF8ToString(engine._tv_verdict_text(code));
    verdict.className = ["ok", "converted", "bad"][code];
  }

  function renderPreview(post) {
    const pointer = callWithLength("tv_post_html", post);
    // Parsed in an inert template: nothing in it loads or runs. Smileys become the page's
    // own pictures; the engine writes no other image.
    const template = document.createElement("template");
    template.innerHTML = engine.UTF8ToString(pointer);
    for (const image of template.content.querySelectorAll("img")) {
      const number = /^smiley:(\d+)$/.exec(image.getAttribute("src") || "");
      if (number && tarvolinSmileys[number[1]]) {
        image.src = tarvolinSmileys[number[1]];
        image.alt = `Smilie ${number[1]}`;
      } else {
        image.remove();
      }
    }
    $("vorschau").replaceChildren(template.content);
  }

  // Report or options changed: the preview converts anew, so the messages handed out so far
  // are no longer the engine's last ones.
  function schedulePreview() {
    endMessageSequence();
    clearTimeout(previewTimer);
    previewTimer = setTimeout(() => {
      renderPreview($("report").value === "" ? "" : convertReport());
    }, previewDelayMs);
  }

  function reportEdited() {
    clearTimeout(verdictTimer);
    verdictTimer = setTimeout(showVerdict, verdictDelayMs);
    schedulePreview();
  }

  function showCopyStatus(text, bad) {
    const status = $("copy-status");
    status.textContent = text;
    status.className = bad ? "bad" : "";
  }

  // Puts the text on the clipboard and says so. A browser that refuses the clipboard gets
  // the text selected in the post box for Ctrl+C.
  function copyText(text, copied) {
    const box = $("post");
    const selectText = () => {
      box.value = text;
      box.focus();
      box.select();
      showCopyStatus("Kopieren nicht erlaubt – der Text ist markiert: Strg+C drücken.", true);
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(() => showCopyStatus(copied, false), selectText);
    } else {
      selectText();
    }
  }

  // "Bearbeiten & Kopieren": converts, shows the post and copies it, or the first of its
  // messages when it is sent in several.
  function convertAndCopy() {
    clearTimeout(previewTimer);
    showVerdict();
    endMessageSequence();
    const post = convertReport();
    $("post").value = post;
    renderPreview(post);
    showCopyStatus("", false);
    // The button's tooltip shows the title it copies.
    const title = engine.UTF8ToString(engine._tv_thread_title());
    $("copy-title").disabled = title === "";
    $("copy-title").title = title;
    showCount();
    if (engine._tv_message_count() > 1) {
      copyNextMessage();
    } else {
      copyText(post, "kopiert");
    }
  }

  // The button beside "Bearbeiten & Kopieren" hands out the messages one by one and names the
  // next; after the last it stays, disabled, until the report changes.
  function copyNextMessage() {
    if (messagesHandedOut >= engine._tv_message_count()) {
      return;
    }
    messagesHandedOut += 1;
    const [status, caption, nextLeft] = engine.UTF8ToString(engine._tv_hand_out(messagesHandedOut)).split("\n");
    const button = $("next-message");
    button.textContent = caption;
    button.disabled = nextLeft !== "1";
    button.hidden = false;
    copyText(engine.UTF8ToString(engine._tv_message(messagesHandedOut)), status);
  }

  function endMessageSequence() {
    messagesHandedOut = 0;
    $("next-message").hidden = true;
  }

  // The count line of the post and, over the limit, what would make it fit.
  function showCount() {
    $("zaehlung").textContent = engine.UTF8ToString(engine._tv_count_line());
    $("passt").textContent = engine.UTF8ToString(engine._tv_fit_suggestion());
    const parts = engine._tv_message_count();
    window.tarvolinParts = Array.from({ length: parts }, (_, k) => engine.UTF8ToString(engine._tv_message(k + 1)));
  }

  // "Thread-Titel kopieren": the sides and the units lost of the report last converted.
  function copyThreadTitle() {
    const title = engine.UTF8ToString(engine._tv_thread_title());
    const refused = () => showCopyStatus("Kopieren nicht erlaubt – Thread-Titel: " + title, true);
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(title).then(() => showCopyStatus("Thread-Titel kopiert", false), refused);
    } else {
      refused();
    }
  }

  function clearReport() {
    clearTimeout(previewTimer);
    endMessageSequence();
    $("report").value = "";
    $("post").value = "";
    $("zaehlung").textContent = "";
    $("passt").textContent = "";
    $("verdict").textContent = "";
    $("verdict").className = "";
    showCopyStatus("", false);
    $("vorschau").replaceChildren();
    $("report").focus();
  }

  // ---- tabs ----

  function wireTabs() {
    const tabs = Array.from(document.querySelectorAll("[role=tab]"));
    const choose = (tab) => {
      for (const other of tabs) {
        const chosen = other === tab;
        other.setAttribute("aria-selected", String(chosen));
        other.tabIndex = chosen ? 0 : -1;
        $(other.getAttribute("aria-controls")).hidden = !chosen;
      }
    };
    tabs.forEach((tab, index) => {
      tab.addEventListener("click", () => choose(tab));
      tab.addEventListener("keydown", (event) => {
        const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
        if (step) {
          const next = tabs[(index + step + tabs.length) % tabs.length];
          choose(next);
          next.focus();
        }
      });
    });
    choose(tabs[0]);
  }

  // ---- tarvolin.ini export and import ----

  function exportSettings() {
    const url = URL.createObjectURL(new Blob([settingsBytes()], { type: "application/octet-stream" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = "tarvolin.ini";
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    $("ini-meldung").textContent = "tarvolin.ini exportiert.";
  }

  function importSettings(file) {
    const message = $("ini-meldung");
    if (file.size > maxImportBytes) {
      message.textContent = `${file.name} ist zu groß für eine tarvolin.ini – nichts geändert.`;
      return;
    }
    file.arrayBuffer().then((buffer) => {
      engine.FS.writeFile(importPath, new Uint8Array(buffer));
      const lines = call("tv_import", [importPath]).split("\n").filter(Boolean);
      engine.FS.unlink(importPath);
      const taken = Number(lines.shift());
      const skipped = lines.length > 8 ? lines.slice(0, 8).concat(`… und ${lines.length - 8} weitere`) : lines;
      const skippedText = skipped.length ? " Übersprungen: " + skipped.join("; ") + "." : "";
      if (taken === 0) {
        message.textContent = `${file.name}: keine Einstellungen gefunden – nichts geändert.${skippedText}`;
        return;
      }
      persist();
      showOptions();
      schedulePreview();
      message.textContent = `${file.name}: ${taken} Einstellungen übernommen.${skippedText}`;
    }, () => {
      message.textContent = `${file.name} kann nicht gelesen werden – nichts geändert.`;
    });
  }

  // ---- start ----

  function start(module) {
    engine = module;
    engine.FS.mkdirTree("/tarvolin");
    const stored = storageGet(storedIni);
    if (stored !== null) {
      engine.FS.writeFile(settingsPath, binaryToBytes(stored));
    }
    const error = call("tv_start", [settingsPath]);
    if (error) {
      showError(error);
    }
    restorePageState();
    persist();
    buildColourTable();
    buildOptionChoices();
    showOptions();
    wireOptions();
    wireTabs();
    $("report").addEventListener("input", reportEdited);
    $("convert").addEventListener("click", convertAndCopy);
    $("next-message").addEventListener("click", copyNextMessage);
    $("clear").addEventListener("click", clearReport);
    $("copy-title").addEventListener("click", copyThreadTitle);
    $("export").addEventListener("click", exportSettings);
    $("import").addEventListener("change", (event) => {
      const file = event.target.files[0];
      if (file) {
        importSettings(file);
      }
      event.target.value = "";
    });
    $("farben-standard").addEventListener("click", factoryColours);
    $("convert").disabled = false;
    times.engineReadyMs = performance.now();
    document.body.dataset.ready = "1";
    reportEdited();
  }

  const wasm = Uint8Array.from(atob(tarvolinWasm), (c) => c.charCodeAt(0));
  createTarvolinEngine({ wasmBinary: wasm, print: () => {}, printErr: () => {} })
    .then(start, (e) => showError("Die Seite kann hier nicht laufen: " + e));
})();
