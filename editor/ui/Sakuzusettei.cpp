/*
 * A drawing settings dialog whose controls write straight into session_.settings as they change.
 * LoadValues runs each time the dialog is shown and fills the controls from the settings, with
 * loading_ set so that those writes are suppressed. Combo box indexes map to values by fixed
 * offsets: the grid interval is the index plus 3, the dot interval is the index plus 1, and the
 * basic mode comes from kBasicModes. Changes to the grid function and interval are also emitted
 * for the owner.
 */
#include "Sakuzusettei.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

#include "DialogLayout.h"
#include "EditorSession.h"
#include "WindowPlacement.h"

namespace {
// Basic modes of the "Basic mode :" items, in order.
constexpr std::array<int, 5> kBasicModes = {31, 1, 2, 3, 7};
}  // namespace

TSakuzuSetteiForm::TSakuzuSetteiForm(vixo::EditorSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("SakuzuSetteiForm"));
    setWindowTitle(QStringLiteral("Settings about drawing"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);

    JiyuuCursolCB =
        Named(new QCheckBox(QStringLiteral("Use 'needle-shaped cursor' '"), this), "JiyuuCursolCB");
    MouseKesiCB =
        Named(new QCheckBox(QStringLiteral("Erase the cursor after specifying area"), this),
              "MouseKesiCB");
    layout->addWidget(JiyuuCursolCB);
    layout->addWidget(MouseKesiCB);

    GRONCB = Named(new QComboBox(this), "GRONCB");
    GRONCB->addItems({QStringLiteral("ON"), QStringLiteral("Display only"), QStringLiteral("OFF")});
    GridKankakuCB = Named(new QComboBox(this), "GridKankakuCB");
    // The items hold 3 to 45, so index i means interval i + 3: index 0 is 3 and index 42 is 45.
    for (int i = 3; i <= 45; ++i) GridKankakuCB->addItem(QStringLiteral("%1").arg(i, 2));
    DotIntervalIniCB = Named(new QComboBox(this), "DotIntervalIniCB");
    for (int i = 1; i <= 19; ++i) DotIntervalIniCB->addItem(QStringLiteral("%1").arg(i, 2));
    // The extra empty item at index 19 is not a valid interval; DotIntervalIniCBChange puts the
    // stored value back if it is picked.
    DotIntervalIniCB->addItem(QString());
    DefaultModeCB = Named(new QComboBox(this), "DefaultModeCB");
    // The five items line up with kBasicModes: "Line" at index 2 stores mode 2, and "Neutral"
    // stores mode 31.
    DefaultModeCB->addItems({QStringLiteral("Neutral"), QStringLiteral("Freehand"),
                             QStringLiteral("Line"), QStringLiteral("H/V-line"),
                             QStringLiteral("Rectangle")});
    layout->addLayout(CaptionedComboGrid(this, {{"Grid function :", GRONCB},
                                                {"Grid interval :", GridKankakuCB},
                                                {"Interval of dots :", DotIntervalIniCB},
                                                {"Basic mode :", DefaultModeCB}}));

    auto* centres = new QGroupBox(QStringLiteral("Draw a hidden dot at the center"), this);
    auto* centreRow = new QHBoxLayout(centres);
    EnnCenterCB = Named(new QCheckBox(QStringLiteral("Circle"), centres), "EnnCenterCB");
    DaennCenterCB = Named(new QCheckBox(QStringLiteral("Ellipse"), centres), "DaennCenterCB");
    PieCenterCB = Named(new QCheckBox(QStringLiteral("Pie"), centres), "PieCenterCB");
    centreRow->addWidget(EnnCenterCB);
    centreRow->addWidget(DaennCenterCB);
    centreRow->addWidget(PieCenterCB);
    centreRow->addStretch(1);
    layout->addWidget(centres);

    MigisitaCB = Named(new QCheckBox(QStringLiteral("Validate to restrict the kind of dot \n"
                                                    "at pointing the dot\n"
                                                    "in the mode of 'Freehand"),
                                     this),
                       "MigisitaCB");
    layout->addWidget(MigisitaCB);

    Button1 = Named(new QPushButton(QStringLiteral("OK"), this), "Button1");
    // Enter presses this default button and closes the dialog; by then every setting is already
    // stored.
    Button1->setDefault(true);
    layout->addWidget(Button1, 0, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    vixo::FixSizeWithTitle(this);

    vixo::Settings& s = session_.settings;
    // Each toggle writes 1 or 0 into the captured settings field by reference, except while
    // LoadValues runs.
    auto check = [this](QCheckBox* box, int& value) {
        connect(box, &QCheckBox::toggled, this, [this, &value](bool on) {
            if (!loading_) value = on ? 1 : 0;
        });
    };
    check(JiyuuCursolCB, s.drawing.needleCursor);
    check(MouseKesiCB, s.drawing.eraseCursorAfterArea);
    check(EnnCenterCB, s.drawing.circleCentreDot);
    check(DaennCenterCB, s.drawing.ellipseCentreDot);
    check(PieCenterCB, s.drawing.pieCentreDot);
    check(MigisitaCB, s.drawing.restrictFreehandKind);
    // currentIndexChanged also fires for changes made in code, which is why every handler checks
    // loading_ first.
    connect(GRONCB, &QComboBox::currentIndexChanged, this, [this] { GRONCBChange(); });
    connect(GridKankakuCB, &QComboBox::currentIndexChanged, this,
            [this] { GridKankakuCBChange(); });
    connect(DotIntervalIniCB, &QComboBox::currentIndexChanged, this,
            [this] { DotIntervalIniCBChange(); });
    connect(DefaultModeCB, &QComboBox::currentIndexChanged, this,
            [this] { DefaultModeCBChange(); });
}

void TSakuzuSetteiForm::showEvent(QShowEvent* event) {
    // Values are loaded before the base show handling, so the dialog opens with the current
    // settings.
    LoadValues();
    QDialog::showEvent(event);
}

void TSakuzuSetteiForm::LoadValues() {
    loading_ = true;
    const vixo::Settings& s = session_.settings;
    JiyuuCursolCB->setChecked(s.drawing.needleCursor != 0);
    MouseKesiCB->setChecked(s.drawing.eraseCursorAfterArea != 0);
    EnnCenterCB->setChecked(s.drawing.circleCentreDot != 0);
    DaennCenterCB->setChecked(s.drawing.ellipseCentreDot != 0);
    PieCenterCB->setChecked(s.drawing.pieCentreDot != 0);
    MigisitaCB->setChecked(s.drawing.restrictFreehandKind != 0);
    // Out-of-range stored values are clamped for display only, and the settings keep them because
    // loading_ suppresses the handlers. For example, a grid interval of 50 shows as 45, at index
    // 42.
    GRONCB->setCurrentIndex(std::clamp(s.grid.function, 0, 2));
    GridKankakuCB->setCurrentIndex(std::clamp(s.grid.interval, 3, 45) - 3);
    DotIntervalIniCB->setCurrentIndex(std::clamp(s.drawing.defaultInterval, 1, 19) - 1);
    const auto mode = std::find(kBasicModes.begin(), kBasicModes.end(), s.drawing.basicMode);
    // An unknown basic mode shows as "Freehand", at index 1.
    DefaultModeCB->setCurrentIndex(mode == kBasicModes.end() ? 1 : int(mode - kBasicModes.begin()));
    loading_ = false;
}

void TSakuzuSetteiForm::GRONCBChange() {
    if (loading_) return;
    int index = GRONCB->currentIndex();
    // An index of -1 means no item is selected; the stored function, clamped to 0..2, is then
    // stored and emitted again.
    if (index < 0) index = std::clamp(session_.settings.grid.function, 0, 2);
    session_.settings.grid.function = index;
    emit GridFunctionChanged(index);
}

void TSakuzuSetteiForm::GridKankakuCBChange() {
    if (loading_) return;
    const int index = GridKankakuCB->currentIndex();
    // With no item selected, the combo box is put back to the stored interval with signals
    // blocked, so this handler is not entered again, and nothing is stored.
    if (index < 0) {
        const QSignalBlocker block(GridKankakuCB);
        GridKankakuCB->setCurrentIndex(session_.settings.grid.interval - 3);
        return;
    }
    // For example, index 7 stores and emits interval 10.
    session_.settings.grid.interval = index + 3;
    emit GridIntervalChanged(index + 3);
}

void TSakuzuSetteiForm::DotIntervalIniCBChange() {
    if (loading_) return;
    const int index = DotIntervalIniCB->currentIndex();
    // The empty last item is no choice: the stored interval comes back.
    if (index < 0 || index >= 19) {
        const QSignalBlocker block(DotIntervalIniCB);
        DotIntervalIniCB->setCurrentIndex(
            std::clamp(session_.settings.drawing.defaultInterval, 1, 19) - 1);
        return;
    }
    // For example, index 4 stores interval 5.
    session_.settings.drawing.defaultInterval = index + 1;
}

void TSakuzuSetteiForm::DefaultModeCBChange() {
    if (loading_) return;
    int index = DefaultModeCB->currentIndex();
    if (index < 0) {
        // No choice left: "Freehand".
        index = 1;
        const QSignalBlocker block(DefaultModeCB);
        DefaultModeCB->setCurrentIndex(index);
    }
    // The index is in 0..4 here; for example, index 4 stores basic mode 7.
    session_.settings.drawing.basicMode = kBasicModes[std::size_t(index)];
}
