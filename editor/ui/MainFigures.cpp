// TForm1: the painting pattern window of the paint tool and the figure editor: its button
// KakoZukeiSB, its three menu items and its window.
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolButton>

#include "DrawnIcon.h"
#include "FigureEditing.h"
#include "Main.h"
#include "PaintMode.h"
#include "Paintsettei.h"
#include "ToolPanel.h"
#include "Zukeihenkei.h"
#include "figures/Figure.h"
#include "tools/FigureEditor.h"

using namespace vixo;

namespace {

// A circle with the four handles of a figure being edited.
QIcon FigureEditIcon() {
    return DrawnIcon(QSize(20, 20), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(20, 40, 120), 1.2));
        p.drawEllipse(QPointF(10, 10), 6, 6);
        p.setBrush(QColor(20, 40, 120));
        for (const QPointF c : {QPointF(3, 3), QPointF(17, 3), QPointF(3, 17), QPointF(17, 17)}) {
            p.drawRect(QRectF(c.x() - 1.5, c.y() - 1.5, 3, 3));
        }
    });
}

}  // namespace

TPaintSetteiForm* TForm1::PaintSetteiForm() {
    if (paintSetteiForm_) return paintSetteiForm_;
    paintSetteiForm_ = new TPaintSetteiForm(*session_, *view_, this);
    ConnectToolWindow(*paintSetteiForm_);
    connect(paintSetteiForm_, &TPaintSetteiForm::WayChosen, this, [this] {
        EnterToolMode(Code(ToolModeId::Paint));
        FocusMemo();
    });
    connect(paintSetteiForm_, &TPaintSetteiForm::PatternChosen, this, [this] {
        if (auto* paint = dynamic_cast<PaintMode*>(toolModes_.Find(Code(ToolModeId::Paint)))) {
            paint->PatternChanged();
        }
        FlushPreview();
    });
    return paintSetteiForm_;
}

TZukeiHenkeiForm* TForm1::ZukeiHenkeiForm() {
    if (zukeiHenkeiForm_) return zukeiHenkeiForm_;
    zukeiHenkeiForm_ = new TZukeiHenkeiForm(this);
    ConnectToolWindow(*zukeiHenkeiForm_);
    if (auto* editing = dynamic_cast<FigureEditMode*>(toolModes_.Find(kNoFigureChosen))) {
        editing->Attach(*zukeiHenkeiForm_);
    }
    return zukeiHenkeiForm_;
}

void TForm1::CreateFigureTools() {
    if (toolPanel_) {
        kakoZukeiSB_ = toolPanel_->AddActionButton(
            QStringLiteral("KakoZukeiSB"),
            QStringLiteral("Choose one figure to expand, contract, move, erase and change the "
                           "kind of line"),
            FigureEditIcon(), [this] { KakoHenkeiIdoMClick(0); });
        kakoZukeiSB_->setCheckable(true);
    }
    // The erase item sits in the Editing menu beside the other erasing commands (its letter
    // 4 lies between them); the other two in the Modification menu.
    const struct {
        const char* menu;
        const char* name;
        const char* caption;
    } items[3] = {
        {"ModificationM", "KakoHenkeiIdoM", "Choose one figure and expand/contract/move(&E)"},
        {"EditingM", "KakoZukeiShoukyoM", "Specify each figure to erase(&4)"},
        {"ModificationM", "KakoZukeiTenshuM", "Choose one figure to convert its kind of line(&C)"},
    };
    for (int tab = 0; tab < 3; ++tab) {
        auto* menu = menuBar()->findChild<QMenu*>(QString::fromLatin1(items[tab].menu));
        if (!menu) continue;
        auto* item = new QAction(QString::fromLatin1(items[tab].caption), menu);
        item->setObjectName(QString::fromLatin1(items[tab].name));
        connect(item, &QAction::triggered, this, [this, tab] { KakoHenkeiIdoMClick(tab); });
        if (tab == 1) {
            // After "Specify an area to erase(&3)".
            QAction* before = nullptr;
            const QList<QAction*> actions = menu->actions();
            for (int i = 0; i + 1 < actions.size(); ++i) {
                if (actions[i]->text() == QStringLiteral("Specify an area to erase(&3)")) {
                    before = actions[i + 1];
                }
            }
            menu->insertAction(before, item);
        } else {
            if (tab == 0) menu->addSeparator();
            menu->addAction(item);
        }
    }
}

void TForm1::KakoHenkeiIdoMClick(int tab) {
    // "Specify the point of dot" shares its button group: choosing a figure releases it.
    SetPointOfDot(false);
    ZukeiHenkeiForm();
    if (auto* editing = dynamic_cast<FigureEditMode*>(toolModes_.Find(kNoFigureChosen))) {
        editing->Open(tab);
    }
    FlushPreview();
}

void TForm1::ShowFigureEditButtons(int code) {
    const int toolMode = ToolModeOfFigure(code);
    if (kakoZukeiSB_) kakoZukeiSB_->setChecked(toolMode != 0);
    if (toolPanel_ && toolMode != 0) toolPanel_->PressModeButton(toolMode);
}
