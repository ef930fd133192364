#pragma once

// The window's controls by what they are. The window keeps the object names its controls have
// always had; tests find a control by that name, and say which one they mean through these.
namespace tarvolin::app::test::ui {

// Main window.
inline constexpr const char* banner = "LMDFill1";  // "Tarvolin - V…", opens the about box
inline constexpr const char* reportMemo = "Memo1"; // the pasted report, then the post
inline constexpr const char* reportLinkCheckBox = "LMDCheckBox12"; // "SaveKB-Link:"
inline constexpr const char* reportLinkEdit = "LMDEdit4";          // the link address
inline constexpr const char* pasteButton = "LMDButton2";           // "Einfügen"
inline constexpr const char* convertButton = "LMDButton3";         // "Bearbeiten & Kopieren"
inline constexpr const char* deleteButton = "LMDButton4";          // "Löschen"
inline constexpr const char* helpButton = "LMDButton11";           // "Hilfe"
inline constexpr const char* aboutButton = "LMDButton10";          // "Über Tarvolin"
inline constexpr const char* quitButton = "LMDButton5";            // "Beenden"
inline constexpr const char* optionsToggle = "LMDButton1";         // "Optionen", the tall toggle
inline constexpr const char* optionsTabs = "JvPageControl1";
inline constexpr const char* saveOptionsButton = "LMDButton6"; // "Optionen speichern"
inline constexpr const char* statusLine = "StatusBar1";        // the latest line of the log
// "Nächste Nachricht (2/3)", beside "Bearbeiten & Kopieren" while a post is handed out
inline constexpr const char* nextMessageButton_ = "LMDButton14";

// Tab "Allgemein".
inline constexpr const char* generalGroup = "LMDGroupBox1";              // "Allgemein"
inline constexpr const char* removeTechsCheckBox = "LMDCheckBox2";       // "Techs entfernen"
inline constexpr const char* removeShipCountCheckBox = "LMDCheckBox1";   // "Schiffszahl entfernen"
inline constexpr const char* colourizeCheckBox = "LMDCheckBox6";         // "KB einfärben"
inline constexpr const char* quoteTagsCheckBox = "LMDCheckBox7";         // "KB in Quote-Tags"
inline constexpr const char* alignCheckBox = "LMDCheckBox3";             // "ausrichten:"
inline constexpr const char* alignmentList = "JvComboBox2";              // left, center, right
inline constexpr const char* formatGroup = "LMDGroupBox2";               // "Format"
inline constexpr const char* bbcodeRadio = "LMDRadioButton9";            // "bbcode"
inline constexpr const char* rapitforumRadio = "LMDRadioButton10";       // "rapitforum"
inline constexpr const char* messengerRadio = "LMDRadioButton12";        // "Messenger"
inline constexpr const char* discordRadio = "LMDRadioButton13";          // "Discord"
inline constexpr const char* balanceCheckBox = "LMDCheckBox13";          // "Bilanz anhängen"
inline constexpr const char* shorteningGroup = "LMDGroupBox3";           // "Kürzen"
inline constexpr const char* shorteningTextEdit = "LMDEdit1";            // shortening "Text:"
inline constexpr const char* firstAndLastRoundRadio = "LMDRadioButton1"; // "1. Rund+Text+…"
inline constexpr const char* summaryRadio = "LMDRadioButton2";           // "Zusammenfassung"
inline constexpr const char* characterLimitBox = "characterLimitBox";    // "Zeichenlimit:"
inline constexpr const char* countLine = "countLine"; // in the status line: the post's count

// Tab "Farben".
inline constexpr const char* colourGroup = "LMDGroupBox4";        // "Farben"
inline constexpr const char* colourSlotLabel = "LMDLabelFill583"; // "Objekt:"
inline constexpr const char* colourSlotList = "JvComboBox1";      // beside "Objekt:"
inline constexpr const char* colourTextLabel = "LMDLabelFill585"; // "Hex:" or "Farbcode:"
inline constexpr const char* colourTextEdit = "LMDEdit90";
inline constexpr const char* lightColourPreview = "LMDLabelFill587"; // "Farbe" on white
inline constexpr const char* darkColourPreview = "LMDLabelFill589";  // "Farbe" on black
inline constexpr const char* chooseColourButton = "LMDButton9";      // "Wählen"
inline constexpr const char* saveColourButton = "LMDButton7";        // "Farbe speichern"
inline constexpr const char* standardColoursButton = "LMDButton8";   // "Standard"

// Tab "Koordinaten".
inline constexpr const char* coordinateDisplayGroup = "LMDGroupBox5";   // "Darstellung"
inline constexpr const char* keepCoordinatesRadio = "LMDRadioButton3";  // "(1:1:1)"
inline constexpr const char* maskCoordinatesRadio = "LMDRadioButton4";  // "(x:x:x)"
inline constexpr const char* emptyCoordinatesRadio = "LMDRadioButton5"; // "()"
inline constexpr const char* sideLabelsRadio = "LMDRadioButton11";      // "(        / Text)"
inline constexpr const char* sideLabelsSmiley = "LMDNImage16";          // in that caption's blank
inline constexpr const char* attackerGroup = "LMDGroupBox6";            // "Angreifer"
inline constexpr const char* attackerSmileyRadio = "LMDRadioButton46";  // attacker "Smilie"
inline constexpr const char* attackerSmileyNumber = "LMDSpinEdit1";
inline constexpr const char* attackerSmileyPreview = "LMDNImage17";
inline constexpr const char* attackerTextRadio = "LMDRadioButton47"; // attacker "Text"
inline constexpr const char* attackerTextEdit = "LMDEdit2";
inline constexpr const char* defenderGroup = "LMDGroupBox7";           // "Verteidiger"
inline constexpr const char* defenderSmileyRadio = "LMDRadioButton48"; // defender "Smilie"
inline constexpr const char* defenderSmileyNumber = "LMDSpinEdit2";
inline constexpr const char* defenderSmileyPreview = "LMDNImage18";
inline constexpr const char* defenderTextRadio = "LMDRadioButton49"; // defender "Text"
inline constexpr const char* defenderTextEdit = "LMDEdit3";
inline constexpr const char* smileyAddressEdit = "LMDEdit5"; // "Smiley-Adresse:"

// Tab "Typenanzeige".
inline constexpr const char* sideBySideRadio = "LMDRadioButton7"; // "Nebeneinander"
inline constexpr const char* oldSchoolRadio = "LMDRadioButton6";  // "Old School"
inline constexpr const char* stackedRadio = "LMDRadioButton8";    // "Untereinander"

// Tab " Updates ".
inline constexpr const char* autoUpdateCheckBox = "LMDCheckBox5"; // "Automatisch nach Updates …"
inline constexpr const char* checkUpdatesButton = "LMDButton12";  // "Jetzt nach Updates suchen"
inline constexpr const char* updateLog = "LMDMemo1";              // "Suchergebnis:"
inline constexpr const char* downloadPageButton = "LMDButton13";  // "Downloadseite öffnen"

} // namespace tarvolin::app::test::ui
