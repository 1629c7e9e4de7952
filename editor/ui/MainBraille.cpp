// TForm1: braille writing (tool mode 32, the position choice, the writing and settings
// windows) and braille decoding (the decoding display, F7 and F8, the area decode of mode 18).
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolButton>

#include "AreaModes.h"
#include "BrailleModes.h"
#include "DrawnIcon.h"
#include "Main.h"
#include "MenuTitled.h"
#include "Ninnitenjisentaku.h"
#include "Tenjikakikomi.h"
#include "Tenjisettei.h"
#include "ToolPanel.h"
#include "tools/ToolModes.h"

using namespace vixo;

namespace {

// Six dots of a braille cell (the writing tool) or a letter over a cell (the area decode).
QIcon BrailleIcon(bool decode) {
    // Builds one of two icons from the same six-cell pattern: the writing icon draws all six dots
    // large, while the decode icon draws only the pattern's raised dots, smaller, inside a dashed
    // frame with a letter beside it.
    return DrawnIcon(QSize(20, 20), [decode](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const bool dots[6] = {true, false, true, true, true, false};
        for (int i = 0; i < 6; ++i) {
            // Dots run down columns of three: i / 3 picks the column and i % 3 the row. For i = 4
            // the writing icon places the dot at (6 + 7, 3 + 6) = (13, 9), and the decode icon at
            // (3 + 5, 6 + 5) = (8, 11).
            const double x = decode ? 3 + (i / 3) * 5 : 6 + (i / 3) * 7;
            const double y = decode ? 6 + (i % 3) * 5 : 3 + (i % 3) * 6;
            const double r = decode ? 1.4 : 2.0;
            // The !decode term makes the writing icon ignore the pattern, so only the decode icon
            // shows it (dots 0, 2, 3 and 4).
            if (dots[i] || !decode) p.drawEllipse(QPointF(x, y), r, r);
        }
        // The writing icon is finished here; the frame and letter below belong to the decode icon
        // only.
        if (!decode) return;
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // The frame covers x from 0.5 to 11.5, leaving the strip from 12 to 20 for the letter
        // drawn below.
        p.drawRect(QRectF(0.5, 2.5, 11, 15));
        // The tool panel's small text (the line kind under the buttons): one font for both.
        QFont font = p.font();
        font.setPointSize(8);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRectF(12, 4, 8, 14), Qt::AlignCenter, QStringLiteral("a"));
    });
}

// A dashed frame round the whole icon with a few dots inside: the entire page.
QIcon EntireAreaIcon() {
    return DrawnIcon(QSize(20, 20), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(QRectF(1.5, 1.5, 17, 17));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                p.drawEllipse(QPointF(5.5 + 4.5 * i, 5.5 + 4.5 * j), 1.2, 1.2);
            }
        }
    });
}

}  // namespace

// Created on the first call and kept in the member, so every later call returns the same window.
TTenjiKakikomiForm* TForm1::TenjiKakikomiForm() {
    if (!tenjiKakikomiForm_) tenjiKakikomiForm_ = new TTenjiKakikomiForm(*this);
    return tenjiKakikomiForm_;
}

TTenjiSetteiForm* TForm1::TenjiSetteiForm() {
    // Built lazily like the writing window, but from the session rather than from the form.
    if (!tenjiSetteiForm_) tenjiSetteiForm_ = new TTenjiSetteiForm(*session_, this);
    return tenjiSetteiForm_;
}

TNinniTenjiSentakuForm* TForm1::NinniTenjiSentakuForm() {
    if (!ninniTenjiSentakuForm_) ninniTenjiSentakuForm_ = new TNinniTenjiSentakuForm(this);
    return ninniTenjiSentakuForm_;
}

void TForm1::CreateBrailleWindows() {
    // The view is given pointers into the session, not copies, so it draws whatever the session's
    // lines and reading hold at paint time.
    view_->brailleLines = &session_->brailleLines;
    view_->brailleReading = &session_->brailleReading;

    if (toolPanel_) {
        // Unlike the decode button below, the writing button gets a handler, which asks for the
        // position before the mode is entered.
        toolPanel_->AddModeButton(32, QStringLiteral("TenjiSB"), QStringLiteral("Write Braille"),
                                  BrailleIcon(false), [this] { TenjiSBClick(); });
        toolPanel_->AddModeButton(18, QStringLiteral("SiteiSumiyakuSB"),
                                  QStringLiteral("Specify an area and decode Braille in it"),
                                  BrailleIcon(true));
        toolPanel_->AddActionButton(QStringLiteral("ZenikiSB"),
                                    QStringLiteral("Specify the entire area"), EntireAreaIcon(),
                                    [this] { ZenikiSBClick(); });
    }

    QMenuBar* bar = menuBar();
    // The Braille submenu is added only when the Drawing menu exists; otherwise the two position
    // items are not created at all.
    if (QMenu* drawing = DrawingMenu()) {
        QMenu* braille = drawing->addMenu(QStringLiteral("Braille(&I)"));
        braille->setObjectName(QStringLiteral("TenjiM"));
        QAction* freeItem = braille->addAction(QStringLiteral("Free position(&1)"));
        freeItem->setObjectName(QStringLiteral("N111"));
        connect(freeItem, &QAction::triggered, this, [this] { N111Click(); });
        QAction* standard = braille->addAction(QStringLiteral("Standard position(&2)"));
        standard->setObjectName(QStringLiteral("N22"));
        connect(standard, &QAction::triggered, this, [this] { N22Click(); });
    }
    if (QMenu* display = MenuTitled(bar, QStringLiteral("  Display(&7) "))) {
        QAction* decode = display->addAction(QStringLiteral("Decode Braille or not [F8] (&6)"));
        decode->setObjectName(QStringLiteral("SumiyakuHyoujiM"));
        decode->setCheckable(true);
        // The action is kept in a member so that code elsewhere can reach this checkable item.
        sumiyakuHyoujiM_ = decode;
        connect(decode, &QAction::triggered, this, [this] { SumiyakuHyoujiMClick(); });
        QAction* area =
            display->addAction(QStringLiteral("Specify an area and decode Braille in it(&7)"));
        area->setObjectName(QStringLiteral("AreaSumiyakuM"));
        connect(area, &QAction::triggered, this, [this] { AreaSumiyakuMClick(); });
    }
    if (QMenu* settingsMenu = MenuTitled(bar, QStringLiteral("  Settings(&9) "))) {
        QAction* braille = settingsMenu->addAction(QStringLiteral("Braille(&4)"));
        braille->setObjectName(QStringLiteral("TenjiSetteiM"));
        connect(braille, &QAction::triggered, this, [this] { TenjiSetteiMClick(); });
    }
}

void TForm1::TenjiSBClick() {
    // Each of the three answers is handled: a free or standard choice enters writing, and no
    // choice leaves the tool and goes back to basic mode.
    switch (NinniTenjiSentakuForm()->Ask()) {
        case TNinniTenjiSentakuForm::kFreePosition:
            N111Click();
            break;
        case TNinniTenjiSentakuForm::kStandardPosition:
            N22Click();
            break;
        case TNinniTenjiSentakuForm::kNoChoice:
            ReturnToBasicMode();
            break;
    }
}

void TForm1::N111Click() {
    // The position is set on the writing window before the mode is entered.
    TenjiKakikomiForm()->SetRequestedStandardPosition(false);
    EnterToolMode(Code(ToolModeId::BrailleWriting));
}

void TForm1::N22Click() {
    TenjiKakikomiForm()->SetRequestedStandardPosition(true);
    EnterToolMode(Code(ToolModeId::BrailleWriting));
}

void TForm1::TenjiSetteiMClick() {
    // The dialog is modal, so the return to basic mode and the redraw happen only after it closes.
    TenjiSetteiForm()->exec();
    ReturnToBasicMode();
    RefreshView();  // the reading may have changed
}

void TForm1::SumiyakuHyoujiMClick() {
    view_->flags.decodeBraille = !view_->flags.decodeBraille;
    // Stored as the writing window's choice is, so that writing starts with the last choice.
    settings.braille.decodingDisplay = view_->flags.decodeBraille ? 0 : 1;
    TenjiKakikomiForm()->DecodingDisplayChanged();
    RefreshView();
}

void TForm1::TenjiWakuKey() {
    // Only the writing window's hidden state changes; the redraw makes the change visible at once.
    TenjiKakikomiForm()->ToggleCellsHidden();
    RefreshView();
}

void TForm1::AreaSumiyakuMClick() { EnterToolMode(Code(ToolModeId::AreaDecode)); }

void TForm1::ZenikiSBClick() {
    // The whole page as the area: only between operations. The area modes of the editing
    // tools take it up too; for drawing modes it does nothing.
    if (session_->tool.clickState != 0) return;
    // The page decode runs only in the area decode mode; the area tool, if any, is then also given
    // the whole page.
    if (session_->toolMode == ToolModeId::AreaDecode) ZenikiSumiyaku();
    if (auto* area = dynamic_cast<AreaToolMode*>(CurrentTool()))
        area->EntireArea(session_->toolMode);
}

void TForm1::ZenikiSumiyaku() {
    // The check is repeated so that a direct call outside the area decode mode does nothing; if no
    // handler is registered under 18, nothing happens either.
    if (session_->toolMode != ToolModeId::AreaDecode) return;
    if (auto* handler = dynamic_cast<AreaDecodeMode*>(toolModes_.Find(18))) {
        handler->DecodeEntirePage();
    }
}
