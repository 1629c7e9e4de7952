/*
 * The table tool's window: two spin boxes for the row and column counts, and a small preview of
 * the grid that is redrawn on every change. The owner reads Counts when it draws a table, and
 * ShowBesideMain shows the window after the owner has placed it.
 */
#include "Wakusettei.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

#include "EditorSession.h"
#include "view/PageView.h"

TWakuSetteiForm::TWakuSetteiForm(vixo::EditorSession& session, QWidget* parent)
    : TToolWindow(parent), session_(session) {
    setObjectName(QStringLiteral("WakuSetteiForm"));
    setWindowTitle(QStringLiteral(" Setting of 'table'"));
    auto* grid = new QGridLayout(this);
    // Every box shares the table settings' limits, and any change redraws the picture.
    auto makeBox = [this](const QString& name, int value) {
        auto* box = new QSpinBox(this);
        box->setObjectName(name);
        box->setRange(vixo::TableSettings::kMin, vixo::TableSettings::kMax);
        box->setValue(value);
        connect(box, &QSpinBox::valueChanged, this, [this] { DrawGrid(); });
        return box;
    };
    // YokoUD holds the rows and TateUD holds the columns, starting at 2 and 3.
    yokoUD_ = makeBox(QStringLiteral("YokoUD"), 2);
    tateUD_ = makeBox(QStringLiteral("TateUD"), 3);
    grid->addWidget(new QLabel(QStringLiteral("Number of rows :"), this), 0, 0);
    grid->addWidget(yokoUD_, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Number of columns :"), this), 2, 0);
    grid->addWidget(tateUD_, 3, 0);
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setFixedSize(160, 120);
    grid->addWidget(image1_, 0, 1, 4, 1);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CloseB"));
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    grid->addWidget(close, 4, 0, 1, 2, Qt::AlignRight);
    DrawGrid();
}

vixo::TableSettings TWakuSetteiForm::Counts() const {
    vixo::TableSettings counts;
    counts.rows = yokoUD_->value();
    counts.columns = tateUD_->value();
    return counts;
}

// The lines invert the background (RasterOp_NotDestination), so they show on any background colour
// and the pen colour plays no part. Example with 3 columns and 2 rows: x = 10, 56, 103, 150 and y
// = 10, 60, 110.
void TWakuSetteiForm::DrawGrid() {
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(vixo::ViewColoursFrom(session_.settings).background);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(Qt::white);
    const int columns = tateUD_->value();
    const int rows = yokoUD_->value();
    for (int i = 0; i <= columns; ++i) {
        const int x = 10 + i * 140 / columns;
        painter.drawLine(x, 10, x, 110);
    }
    for (int j = 0; j <= rows; ++j) {
        const int y = 10 + j * 100 / rows;
        painter.drawLine(10, y, 150, y);
    }
    painter.end();
    image1_->setPixmap(QPixmap::fromImage(picture));
}

// The size is fixed before PlacementWanted so that the owner places the final frame. The redraw
// picks up a background colour changed while the window was hidden.
void TWakuSetteiForm::ShowBesideMain() {
    adjustSize();
    emit PlacementWanted();
    DrawGrid();
    show();
}
