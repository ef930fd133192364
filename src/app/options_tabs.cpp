// The five tabs of the options panel and the controls on them.
#include "arrow_spin_box.hpp"
#include "main_window.hpp"
#include "memo_text.hpp"
#include "place_widget.hpp"

#include "settings/colour_table.hpp"

#include <tarvolin/build_config.hpp>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

namespace tarvolin::app {

namespace {

// The blink period of the updates tab in milliseconds; buildUpdatesTab only gives it to the timer,
// which is not started there.
constexpr int updateBlinkIntervalMs = 1000;

// Creates a button group owned by owner, so Qt deletes it with the window, and adds the buttons in
// the given order. A QButtonGroup is exclusive by default, so checking one radio button unchecks
// the others; more buttons may join later, as the Discord button does.
QButtonGroup* groupOf(QWidget* owner, const QString& name,
                      std::initializer_list<QAbstractButton*> buttons) {
    auto* group = new QButtonGroup(owner);
    group->setObjectName(name);
    for (QAbstractButton* button : buttons) {
        group->addButton(button);
    }
    return group;
}

// Created without a parent and with only its object name set; each build function places its
// controls on it and returns it.
QWidget* newTab(const QString& name) {
    auto* tab = new QWidget;
    tab->setObjectName(name);
    return tab;
}

// A white or black panel with the word "Farbe" on it; the word takes the colour shown.
QLabel* colourPreview(QWidget* parent, const QString& panelName, const QString& labelName,
                      const QRect& geometry, const QColor& background) {
    auto* panel = placeWidget<QFrame>(parent, panelName, geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without auto-fill the frame would not paint its Window colour and would show the tab's
    // background instead of white or black.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, background);
    panel->setPalette(palette);
    // The label's coordinates are relative to the panel, so it starts at (0, 0) and takes the
    // panel's size; the light preview at {80, 84, 110, 30} gets a label at {0, 0, 110, 30} that
    // covers it exactly.
    auto* label = placeWidget<QLabel>(panel, labelName, QRect(QPoint(0, 0), geometry.size()),
                                      QStringLiteral("Farbe"));
    label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(14);
    label->setFont(font);
    return label;
}

// A sample of a fleet layout, on white like the post it stands for.
QLabel* layoutSample(QWidget* tab, const QString& name, const QRect& geometry,
                     const QString& richText) {
    auto* sample = placeWidget<QLabel>(tab, name, geometry, richText);
    // Forces HTML, so the <table>, <br> and &nbsp; of the samples are rendered instead of being
    // left to Qt's guess of whether the text is rich.
    sample->setTextFormat(Qt::RichText);
    sample->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Auto-fill makes the label paint its Window colour, set to white below; without it the sample
    // would show the tab's background.
    sample->setAutoFillBackground(true);
    sample->setMargin(3);
    QPalette palette = sample->palette();
    palette.setColor(QPalette::Window, Qt::white);
    sample->setPalette(palette);
    return sample;
}

// The left edge of the blank inside "(        / Text)", relative to the radio button.
int captionGapLeft(const QRadioButton& button) {
    // The option is filled from the button, text included, so the style computes the contents
    // rectangle, the part right of the round indicator, as it would when painting this button.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    // Adding the width of "(" moves from the start of the caption to its first blank; with the
    // contents starting at 19 and "(" 4 pixels wide, the blank begins at 23.
    return contents.left() + button.fontMetrics().horizontalAdvance(QLatin1Char('('));
}

// The caption up to the first "/" is "(" followed by the blanks, so subtracting the width of "("
// leaves the width of the blanks alone, measured in the button's own font.
int captionGapWidth(const QRadioButton& button) {
    return button.fontMetrics().horizontalAdvance(button.text().section(QLatin1Char('/'), 0, 0)) -
           button.fontMetrics().horizontalAdvance(QLatin1Char('('));
}

} // namespace

QWidget* MainWindow::buildGeneralTab() {
    QWidget* tab = newTab(QStringLiteral("TabSheet1"));
    auto* general = placeWidget<QGroupBox>(tab, QStringLiteral("LMDGroupBox1"), {6, 4, 170, 134},
                                           QStringLiteral("Allgemein"));
    // Rows of the "Allgemein" box are 22 pixels apart, from y 22 to 110; the last row is split
    // between the 82-pixel "ausrichten:" box and the list at x 94.
    removeTechsCheckBox_ =
        placeWidget<QCheckBox>(general, QStringLiteral("LMDCheckBox2"), {10, 22, 155, 17},
                               QStringLiteral("Techs entfernen"));
    removeShipCountCheckBox_ =
        placeWidget<QCheckBox>(general, QStringLiteral("LMDCheckBox1"), {10, 44, 155, 17},
                               QStringLiteral("Schiffszahl entfernen"));
    colourizeCheckBox_ = placeWidget<QCheckBox>(general, QStringLiteral("LMDCheckBox6"),
                                                {10, 66, 155, 17}, QStringLiteral("KB einfärben"));
    quoteTagsCheckBox_ =
        placeWidget<QCheckBox>(general, QStringLiteral("LMDCheckBox7"), {10, 88, 155, 17},
                               QStringLiteral("KB in Quote-Tags"));
    alignCheckBox_ = placeWidget<QCheckBox>(general, QStringLiteral("LMDCheckBox3"),
                                            {10, 110, 82, 17}, QStringLiteral("ausrichten:"));
    alignmentList_ =
        placeWidget<QComboBox>(general, QStringLiteral("JvComboBox2"), {94, 107, 68, 22});
    // One list entry for each entry of convert::alignmentEntries, in that order, converted from
    // engine text.
    for (const std::u32string& entry : convert::alignmentEntries()) {
        alignmentList_->addItem(fromEngineText(entry));
    }

    auto* format = placeWidget<QGroupBox>(tab, QStringLiteral("LMDGroupBox2"), {182, 4, 143, 134},
                                          QStringLiteral("Format"));
    bbcodeRadio_ = placeWidget<QRadioButton>(format, QStringLiteral("LMDRadioButton9"),
                                             {10, 22, 125, 17}, QStringLiteral("bbcode"));
    rapitforumRadio_ = placeWidget<QRadioButton>(format, QStringLiteral("LMDRadioButton10"),
                                                 {10, 44, 125, 17}, QStringLiteral("rapitforum"));
    messengerRadio_ = placeWidget<QRadioButton>(format, QStringLiteral("LMDRadioButton12"),
                                                {10, 66, 125, 17}, QStringLiteral("Messenger"));
    formatGroup_ = groupOf(this, QStringLiteral("FormatGroup"),
                           {bbcodeRadio_, rapitforumRadio_, messengerRadio_});
    // bbcode is the format checked when the window is built.
    bbcodeRadio_->setChecked(true);
    discordRadio_ = placeWidget<QRadioButton>(format, QStringLiteral("LMDRadioButton13"),
                                              {10, 88, 125, 17}, QStringLiteral("Discord"));
    // Added to the format group after it was created, Discord is still exclusive with the other
    // three formats.
    formatGroup_->addButton(discordRadio_);
    // Not a format: it found its room here, a row below the format buttons.
    balanceCheckBox_ =
        placeWidget<QCheckBox>(format, QStringLiteral("LMDCheckBox13"), {10, 110, 125, 17},
                               QStringLiteral("Bilanz anhängen"));

    auto* shortening = placeWidget<QGroupBox>(tab, QStringLiteral("LMDGroupBox3"),
                                              {6, 144, 319, 88}, QStringLiteral("Kürzen"));
    placeWidget<QLabel>(shortening, QStringLiteral("LMDLabel1"), {10, 23, 32, 17},
                        QStringLiteral("Text:"));
    shorteningTextEdit_ =
        placeWidget<QLineEdit>(shortening, QStringLiteral("LMDEdit1"), {44, 20, 265, 21});
    // Starts with the shortening text of settings::optionsBeforeLoading, converted from engine
    // text.
    shorteningTextEdit_->setText(
        fromEngineText(settings::optionsBeforeLoading().conversion.shorteningText));
    firstAndLastRoundRadio_ =
        placeWidget<QRadioButton>(shortening, QStringLiteral("LMDRadioButton1"), {10, 46, 295, 17},
                                  QStringLiteral("1. Rund+Text+letzte Runde"));
    summaryRadio_ = placeWidget<QRadioButton>(shortening, QStringLiteral("LMDRadioButton2"),
                                              {10, 66, 295, 17}, QStringLiteral("Zusammenfassung"));
    shorteningGroup_ =
        groupOf(this, QStringLiteral("ShorteningGroup"), {firstAndLastRoundRadio_, summaryRadio_});
    // The first-and-last-round shortening is checked when the tab is built; the group keeps the
    // two radio buttons exclusive.
    firstAndLastRoundRadio_->setChecked(true);
    // The character-limit controls are placed in the same "Kürzen" box, which is passed to them as
    // their parent.
    buildCharacterLimit(shortening);
    return tab;
}

QWidget* MainWindow::buildColourTab() {
    QWidget* tab = newTab(QStringLiteral("TabSheet2"));
    auto* colours = placeWidget<QGroupBox>(tab, QStringLiteral("LMDGroupBox4"), {6, 4, 319, 164},
                                           QStringLiteral("Farben"));
    placeWidget<QLabel>(colours, QStringLiteral("LMDLabelFill583"), {12, 25, 62, 17},
                        QStringLiteral("Objekt:"));
    colourSlotList_ =
        placeWidget<QComboBox>(colours, QStringLiteral("JvComboBox1"), {80, 22, 226, 22});
    for (const settings::ColourSlot& slot : settings::colourSlots) {
        // Each slot's name is copied into a std::u32string first, because
        // QString::fromStdU32String takes a std::u32string.
        colourSlotList_->addItem(QString::fromStdU32String(std::u32string(slot.name)));
    }
    // With the current index at -1 the list shows the placeholder "Bitte auswählen", so no colour
    // slot counts as chosen until the user picks one.
    colourSlotList_->setPlaceholderText(QStringLiteral("Bitte auswählen"));
    colourSlotList_->setCurrentIndex(-1);
    // As many visible rows as there are slots, so the whole list drops down without a scroll bar.
    colourSlotList_->setMaxVisibleItems(static_cast<int>(settings::colourSlots.size()));

    colourTextLabel_ = placeWidget<QLabel>(colours, QStringLiteral("LMDLabelFill585"),
                                           {12, 55, 62, 17}, QStringLiteral("Hex:"));
    colourTextEdit_ =
        placeWidget<QLineEdit>(colours, QStringLiteral("LMDEdit90"), {80, 52, 140, 22});
    chooseColourButton_ = placeButton(colours, QStringLiteral("LMDButton9"), {228, 51, 78, 24},
                                      QStringLiteral("Wählen"));
    // The two previews sit side by side, 110 pixels wide at x 80 and 196, one on white and one on
    // black, so the chosen colour is seen on both backgrounds.
    lightColourPreview_ =
        colourPreview(colours, QStringLiteral("Panel36"), QStringLiteral("LMDLabelFill587"),
                      {80, 84, 110, 30}, Qt::white);
    darkColourPreview_ =
        colourPreview(colours, QStringLiteral("Panel37"), QStringLiteral("LMDLabelFill589"),
                      {196, 84, 110, 30}, Qt::black);
    showPlainColourPreviews();
    saveColourButton_ = placeButton(colours, QStringLiteral("LMDButton7"), {80, 126, 140, 25},
                                    QStringLiteral("Farbe speichern"));
    standardColoursButton_ = placeButton(colours, QStringLiteral("LMDButton8"), {228, 126, 78, 25},
                                         QStringLiteral("Standard"));
    return tab;
}

QWidget* MainWindow::buildCoordinatesTab() {
    QWidget* tab = newTab(QStringLiteral("TabSheet3"));
    auto* display = placeWidget<QGroupBox>(tab, QStringLiteral("LMDGroupBox5"), {6, 4, 319, 94},
                                           QStringLiteral("Darstellung"));
    keepCoordinatesRadio_ = placeWidget<QRadioButton>(display, QStringLiteral("LMDRadioButton3"),
                                                      {10, 22, 85, 17}, QStringLiteral("(1:1:1)"));
    maskCoordinatesRadio_ = placeWidget<QRadioButton>(display, QStringLiteral("LMDRadioButton4"),
                                                      {100, 22, 85, 17}, QStringLiteral("(x:x:x)"));
    emptyCoordinatesRadio_ = placeWidget<QRadioButton>(display, QStringLiteral("LMDRadioButton5"),
                                                       {190, 22, 85, 17}, QStringLiteral("()"));
    // The blanks in the caption make the room where the 17-pixel smiley label is laid over the
    // button.
    sideLabelsRadio_ =
        placeWidget<QRadioButton>(display, QStringLiteral("LMDRadioButton11"), {10, 44, 120, 19},
                                  QStringLiteral("(        / Text)"));
    const QString tooltip =
        QStringLiteral("Einige Foren unterstützen nur eine begrenzte Anzahl von Bildern pro Post!");
    sideLabelsRadio_->setToolTip(tooltip);
    // Centres the 17-pixel picture in the caption's blank, in the coordinates of the button's
    // parent: with the button at x 10 and a blank starting 23 pixels in and 31 pixels wide,
    // imageLeft is 10 + 23 + 7 = 40. If the blank were narrower than 17 pixels, the offset would
    // be negative and the picture would start left of it.
    const int imageLeft = sideLabelsRadio_->x() + captionGapLeft(*sideLabelsRadio_) +
                          (captionGapWidth(*sideLabelsRadio_) - 17) / 2;
    // One pixel below the button's top, so the 17-pixel picture sits inside the button's 19-pixel
    // height.
    sideLabelsSmiley_ = placeWidget<QLabel>(display, QStringLiteral("LMDNImage16"),
                                            {imageLeft, sideLabelsRadio_->y() + 1, 17, 17});
    sideLabelsSmiley_->setToolTip(tooltip);
    // Clicks on the picture reach the radio button beneath it, as if on its caption.
    sideLabelsSmiley_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The image-marker choice is the fourth of the exclusive coordinate choices; masked
    // coordinates are checked when the tab is built.
    coordinateGroup_ = groupOf(
        this, QStringLiteral("CoordinateGroup"),
        {keepCoordinatesRadio_, maskCoordinatesRadio_, emptyCoordinatesRadio_, sideLabelsRadio_});
    maskCoordinatesRadio_->setChecked(true);
    placeWidget<QLabel>(display, QStringLiteral("LMDLabel5"), {10, 69, 92, 17},
                        QStringLiteral("Smiley-Adresse:"));
    smileyAddressEdit_ =
        placeWidget<QLineEdit>(display, QStringLiteral("LMDEdit5"), {104, 66, 205, 21});
    // The placeholder shows build::smileyBaseUrl, the address the tooltip names for an empty
    // field.
    smileyAddressEdit_->setPlaceholderText(QString::fromStdU32String(build::smileyBaseUrl));
    smileyAddressEdit_->setToolTip(QStringLiteral("Ordner der Smilies im Post (…/3.gif); leer: ") +
                                   QString::fromStdU32String(build::smileyBaseUrl));
    buildAttackerGroup(tab);
    buildDefenderGroup(tab);
    return tab;
}

// The controls of one side's marker group, named as the window names them.
struct SideGroupNames {
    QString box;
    QString caption;
    // The x of the side's box in the tab: 6 for the attacker and 170 for the defender, so the two
    // 155-pixel boxes stand 9 pixels apart.
    int left;
    QString smiley;
    QString number;
    QString preview;
    QString text;
    QString edit;
    // Object name of the button group that joins the side's Smilie and Text buttons.
    QString group;
};

void MainWindow::buildSideGroup(QWidget* tab, const SideGroupNames& names, SideControls controls) {
    // Every side box is 155 by 134 at y 102, just below the "Darstellung" box, which ends at y 98.
    auto* side = placeWidget<QGroupBox>(tab, names.box, {names.left, 102, 155, 134}, names.caption);
    controls.smiley =
        placeWidget<QRadioButton>(side, names.smiley, {10, 22, 62, 17}, QStringLiteral("Smilie"));
    controls.number = placeWidget<ArrowSpinBox>(side, names.number, {80, 19, 50, 22});
    // The preview lies between the Smilie row and the Text row, from y 44 to 85.
    controls.preview = placeWidget<QLabel>(side, names.preview, {45, 44, 65, 41});
    controls.text =
        placeWidget<QRadioButton>(side, names.text, {10, 89, 62, 17}, QStringLiteral("Text"));
    controls.edit = placeWidget<QLineEdit>(side, names.edit, {10, 108, 135, 22});
    controls.group = groupOf(this, names.group, {controls.smiley, controls.text});
    controls.number->setRange(convert::firstSmiley, convert::lastSmiley);
    // Centred, so a smiley smaller than the 65 by 41 preview stands in its middle.
    controls.preview->setAlignment(Qt::AlignCenter);
}

void MainWindow::buildAttackerGroup(QWidget* tab) {
    buildSideGroup(tab,
                   {QStringLiteral("LMDGroupBox6"), QStringLiteral("Angreifer"), 6,
                    QStringLiteral("LMDRadioButton46"), QStringLiteral("LMDSpinEdit1"),
                    QStringLiteral("LMDNImage17"), QStringLiteral("LMDRadioButton47"),
                    QStringLiteral("LMDEdit2"), QStringLiteral("AttackerGroup")},
                   {attackerSmileyRadio_, attackerSmileyNumber_, attackerSmileyPreview_,
                    attackerTextRadio_, attackerTextEdit_, attackerGroup_});
}

void MainWindow::buildDefenderGroup(QWidget* tab) {
    buildSideGroup(tab,
                   {QStringLiteral("LMDGroupBox7"), QStringLiteral("Verteidiger"), 170,
                    QStringLiteral("LMDRadioButton48"), QStringLiteral("LMDSpinEdit2"),
                    QStringLiteral("LMDNImage18"), QStringLiteral("LMDRadioButton49"),
                    QStringLiteral("LMDEdit3"), QStringLiteral("DefenderGroup")},
                   {defenderSmileyRadio_, defenderSmileyNumber_, defenderSmileyPreview_,
                    defenderTextRadio_, defenderTextEdit_, defenderGroup_});
}

QWidget* MainWindow::buildFleetLayoutTab() {
    QWidget* tab = newTab(QStringLiteral("TabSheet4"));
    sideBySideRadio_ = placeWidget<QRadioButton>(
        tab, QStringLiteral("LMDRadioButton7"), {12, 10, 200, 17}, QStringLiteral("Nebeneinander"));
    layoutSample(tab, QStringLiteral("SampleNebeneinander"), {32, 30, 280, 24},
                 QStringLiteral("1 Jäger, 4 Schlachts., 3 Kreuzer"));
    oldSchoolRadio_ = placeWidget<QRadioButton>(tab, QStringLiteral("LMDRadioButton6"),
                                                {12, 64, 200, 17}, QStringLiteral("Old School"));
    // Old School puts the ship names in a row over their counts, each count centred under its
    // name; &nbsp; keeps a blank after each name because the table has no cell spacing or padding.
    layoutSample(tab, QStringLiteral("SampleOldSchool"), {32, 84, 280, 40},
                 QStringLiteral("<table cellspacing=0 cellpadding=0>"
                                "<tr><td>Jäger&nbsp;</td><td>Schlachts.&nbsp;</td>"
                                "<td>Kreuzer</td></tr>"
                                "<tr><td align=center>1</td><td align=center>4</td>"
                                "<td align=center>3</td></tr></table>"));
    stackedRadio_ = placeWidget<QRadioButton>(tab, QStringLiteral("LMDRadioButton8"),
                                              {12, 134, 200, 17}, QStringLiteral("Untereinander"));
    // Untereinander puts each ship type on its own line, so this sample is the tallest, at 52
    // pixels.
    layoutSample(tab, QStringLiteral("SampleUntereinander"), {32, 154, 280, 52},
                 QStringLiteral("1 Jäger,<br>4 Schlachts.,<br>3 Kreuzer"));
    // The three layouts form one exclusive group; none of them is checked when the tab is built.
    fleetLayoutGroup_ = groupOf(this, QStringLiteral("FleetLayoutGroup"),
                                {sideBySideRadio_, oldSchoolRadio_, stackedRadio_});
    return tab;
}

QWidget* MainWindow::buildUpdatesTab() {
    QWidget* tab = newTab(QStringLiteral("TabSheet5"));
    autoUpdateCheckBox_ =
        placeWidget<QCheckBox>(tab, QStringLiteral("LMDCheckBox5"), {12, 12, 305, 17},
                               QStringLiteral("Automatisch nach Updates suchen"));
    checkUpdatesButton_ = placeButton(tab, QStringLiteral("LMDButton12"), {12, 36, 180, 25},
                                      QStringLiteral("Jetzt nach Updates suchen"));
    placeWidget<QLabel>(tab, QStringLiteral("LMDLabel2"), {12, 70, 150, 17},
                        QStringLiteral("Suchergebnis:"));
    updateLog_ = placeWidget<QPlainTextEdit>(tab, QStringLiteral("LMDMemo1"), {12, 88, 309, 110});
    // Read-only, because the log only shows the search results.
    updateLog_->setReadOnly(true);
    downloadPageButton_ = placeButton(tab, QStringLiteral("LMDButton13"), {12, 204, 160, 25},
                                      QStringLiteral("Downloadseite öffnen"));
    downloadPageButton_->hide();
    // The timer is owned by the window and only gets its name and interval here; it is not
    // started.
    updatesTabBlinkTimer_ = new QTimer(this);
    updatesTabBlinkTimer_->setObjectName(QStringLiteral("Timer1"));
    updatesTabBlinkTimer_->setInterval(updateBlinkIntervalMs);
    return tab;
}

} // namespace tarvolin::app
