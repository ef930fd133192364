/*
 * Builds the modal info dialog as one grid. The program icon fills column 0 across rows 0 to 4,
 * and the five text labels fill column 1, one per row. The OK button row sits beneath them and
 * spans both columns. addLabel gives each label its object name and word wrap.
 */
#include "about_box.hpp"

#include "memo_text.hpp"
#include "program_setup.hpp"

#include <tarvolin/build_config.hpp>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

namespace tarvolin::app {

namespace {

// The label is created without a parent; adding it to the layout makes the dialog its parent, so
// the dialog deletes it.
QLabel* addLabel(QGridLayout* layout, const QString& text, const QString& name, int row) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    layout->addWidget(label, row, 1);
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LMDAboutDlg1"));
    setWindowTitle(QStringLiteral("Tarvolin - Info"));
    setModal(true);

    auto* layout = new QGridLayout(this);
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setPixmap(programIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    // Spanning five rows keeps the icon beside every text label, so row 5 is free for the buttons.
    layout->addWidget(icon, 0, 0, 5, 1);

    QLabel* name = addLabel(layout, QStringLiteral("Tarvolin"), QStringLiteral("ProgramName"), 0);
    QFont nameFont = name->font();
    nameFont.setBold(true);
    // Scales the inherited point size, so a 9 pt font becomes 14.4 pt.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    name->setFont(nameFont);
    addLabel(layout, fromEngineText(build::versionText), QStringLiteral("Version"), 1);
    addLabel(
        layout,
        QStringLiteral("Tarvolin wandelt Ogame-Kampfberichte in für Foren verwertbare Posts um."),
        QStringLiteral("Description"), 2);
    addLabel(layout, QStringLiteral("Freeware für OGame-Spieler, ohne Gewähr."),
             QStringLiteral("Credits"), 3);
    addLabel(layout, fromEngineText(build::makerAddress), QStringLiteral("MakerAddress"), 4);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 5, 0, 1, 2);
    setMinimumWidth(360);
}

} // namespace tarvolin::app
