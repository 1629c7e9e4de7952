/*
 * A modal dialog for the screen colours and three display switches. Each of its twelve colour
 * buttons opens a colour chooser on one colour held in the session's settings. kButtons maps each
 * button position to a settings index, and ColourSlot turns that index into a reference to the
 * stored int, so painting, reading and writing all use the same slot. Every showing reloads the
 * values with loading_ set, so the check boxes' handlers do not write back during the load.
 * Changes go straight into the settings and are announced through ColoursChanged or
 * CentreLineHiddenChanged.
 */
#include "Irosettei.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogLayout.h"
#include "Dialogs.h"
#include "EditorSession.h"
#include "WindowPlacement.h"
#include "view/PageView.h"

using namespace vixo;

namespace {

struct ColourButton {
    const char* caption;
    int settingsIndex;  // row 2 colour, or -1 / -2 for the two colours of row 12
};
// Negative values mark the two colours kept outside the screen array; ColourSlot checks for them
// before it indexes that array.
constexpr int kPreDrawn = -1;
constexpr int kUnderlay = -2;
// Position i here is button i and edit i, so the order of entries fixes both the captions and the
// grid places.
constexpr ColourButton kButtons[TIroSetteiForm::kColourCount] = {
    {"Back ground", kColourBackground},
    {"Frame", kColourFrame},
    {"Center line", kColourCentreLine},
    {"Grid , Cells of Braille", kColourGrid},
    {"S-size dot", kColourDotS},
    {"M-size dot", kColourDotM},
    {"L-size dot", kColourDotL},
    {"LL-size dot", kColourDotLL},
    {"Hidden dot", kColourDotHidden},
    {"Pre-drawed figure", kPreDrawn},
    {"Character under the screen", kUnderlay},
    {"Difference of the figure", kColourDifference},
};

}  // namespace

TIroSetteiForm::TIroSetteiForm(EditorSession& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), session_(session) {
    setObjectName(QStringLiteral("IroSetteiForm"));
    setWindowTitle(QStringLiteral("  Settings about the screen"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("These settings are saved as default values. "), this));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    for (int i = 0; i < kColourCount; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(kButtons[i].caption), this);
        button->setObjectName(QStringLiteral("ColourB%1").arg(i));
        colourEdits_[i] = new QLineEdit(this);
        colourEdits_[i]->setObjectName(QStringLiteral("ColourE%1").arg(i));
        // The edits only show a colour as their background, so they are read-only and never take
        // the keyboard focus.
        colourEdits_[i]->setReadOnly(true);
        colourEdits_[i]->setFocusPolicy(Qt::NoFocus);
        colourEdits_[i]->setFixedWidth(60);
        // Two columns of six colours.
        const int row = i % 6;
        // For example, i = 7 gives row 1 and column 2, with its edit in column 3.
        const int column = (i / 6) * 2;
        grid->addWidget(button, row, column);
        grid->addWidget(colourEdits_[i], row, column + 1);
        // i is captured by value, so each button reports its own index.
        connect(button, &QPushButton::clicked, this, [this, i] { ColourButtonClick(i); });
    }
    grid->setColumnMinimumWidth(2, 8);
    layout->addLayout(grid);

    centreLineCB_ =
        Named(new QCheckBox(QStringLiteral("Display the center line"), this), "CenterLineCB");
    inheritPictureCB_ =
        Named(new QCheckBox(QStringLiteral("Inherit the under screen picture "), this),
              "InheritPictureCB");
    inheritSettingsCB_ =
        Named(new QCheckBox(QStringLiteral("Inherit the settings about under screen"), this),
              "InheritSettingsCB");
    layout->addWidget(centreLineCB_);
    layout->addWidget(inheritPictureCB_);
    layout->addWidget(inheritSettingsCB_);
    auto* okButton = Named(new QPushButton(QStringLiteral("OK"), this), "OKB");
    okButton->setDefault(true);
    layout->addWidget(okButton, 0, Qt::AlignRight);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    FixSizeWithTitle(this);

    // The setting stores the inverse of the box: checked writes 0 (shown) and unchecked writes 1,
    // while the signal carries hidden = !on.
    connect(centreLineCB_, &QCheckBox::toggled, this, [this](bool on) {
        if (loading_) return;
        session_.settings.view.centreLineHidden = on ? 0 : 1;
        emit CentreLineHiddenChanged(!on);
    });
    connect(inheritPictureCB_, &QCheckBox::toggled, this, [this](bool on) {
        if (!loading_) session_.settings.background.inheritAtStart = on ? 1 : 0;
    });
    connect(inheritSettingsCB_, &QCheckBox::toggled, this, [this](bool on) {
        if (!loading_) session_.settings.background.inheritSettings = on ? 1 : 0;
    });
}

// Returns a reference into the session's settings, so a write through it changes the stored colour
// at once. index must be in 0..kColourCount-1.
int& TIroSetteiForm::ColourSlot(int index) {
    Settings& s = session_.settings;
    const int slot = kButtons[index].settingsIndex;
    if (slot == kPreDrawn) return s.colours.preDrawn;
    if (slot == kUnderlay) return s.colours.underlay;
    return s.colours.screen[std::size_t(slot)];
}

void TIroSetteiForm::PaintEdit(int index) {
    // The stored int is in Windows RGB form and is converted before it becomes a QColor.
    const QColor colour = QColor::fromRgb(QRgbFromWindowsRgb(ColourSlot(index)));
    colourEdits_[index]->setStyleSheet(
        QStringLiteral("QLineEdit { background-color: %1; }").arg(colour.name()));
}

// Loads before the base handler runs, so the edits and boxes show the settings as they stand at
// each showing.
void TIroSetteiForm::showEvent(QShowEvent* event) {
    LoadValues();
    QDialog::showEvent(event);
}

void TIroSetteiForm::LoadValues() {
    // setChecked below fires toggled; with loading_ set, the handlers neither write the settings
    // nor emit.
    loading_ = true;
    for (int i = 0; i < kColourCount; ++i) PaintEdit(i);
    centreLineCB_->setChecked(session_.settings.view.centreLineHidden == 0);
    inheritPictureCB_->setChecked(session_.settings.background.inheritAtStart != 0);
    inheritSettingsCB_->setChecked(session_.settings.background.inheritSettings != 0);
    loading_ = false;
}

void TIroSetteiForm::ColourButtonClick(int index) {
    int& slot = ColourSlot(index);
    const auto chosen = AppDialogs().ChooseColour(this, QColor::fromRgb(QRgbFromWindowsRgb(slot)),
                                                  QString::fromLatin1(kButtons[index].caption));
    // A cancelled chooser leaves the slot, the edit and the view untouched.
    if (!chosen) return;
    // Written back in the stored Windows form, the reverse of the conversion used to open the
    // chooser.
    slot = WindowsRgbFrom(chosen->rgb());
    PaintEdit(index);
    // The difference marks lie on top of the dots only: the background layer stays.
    emit ColoursChanged(kButtons[index].settingsIndex != kColourDifference);
}
