/*
 * Builds one read-only table tab per handbook tab, in the order BrailleHandbook returns them. Each
 * sign gets a row with four columns: the typed form, braille pattern characters, dot numbers and
 * its use. The braille column is drawn in an enlarged copy of the window's font.
 */
#include "Helptenjibinran.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Named.h"
#include "braille/BrailleHandbook.h"

using namespace vixo;

THelpTenjiForm::THelpTenjiForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpTenjiForm"));
    setWindowTitle(QStringLiteral("  Handbook of special Braille"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* pages = Named(new QTabWidget(this), "PageControl1");
    layout->addWidget(pages);
    QFont brailleFont = font();
    // Enlarged 1.8 times, so for example a 9-point font becomes 16.2 points.
    brailleFont.setPointSizeF(brailleFont.pointSizeF() * 1.8);
    for (const HandbookTab& tab : BrailleHandbook()) {
        auto* table = new QTableWidget(static_cast<int>(tab.rows.size()), 4);
        // The object name is the tab title with its spaces removed, followed by "Table".
        table->setObjectName(QString::fromStdString(tab.title).remove(u' ') + "Table");
        table->setHorizontalHeaderLabels({QStringLiteral("Type"), QStringLiteral("Braille"),
                                          QStringLiteral("Dots"), QStringLiteral("Use")});
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->verticalHeader()->hide();
        int row = 0;
        for (const HandbookRow& sign : tab.rows) {
            // The same sign cells give both the braille pattern column and the dot-number column.
            const QString cells[4] = {QString::fromStdString(TypedAsUtf8(sign.typed)),
                                      QString::fromStdString(CellsAsBraillePatterns(sign.cells)),
                                      QString::fromStdString(CellsAsDotNumbers(sign.cells)),
                                      QString::fromStdString(sign.use)};
            for (int column = 0; column < 4; ++column) {
                auto* item = new QTableWidgetItem(cells[column]);
                if (column == 1) item->setFont(brailleFont);
                table->setItem(row, column, item);
            }
            ++row;
        }
        // Columns are sized to their contents first; the Use column then stretches to fill the
        // rest of the width.
        table->resizeColumnsToContents();
        table->resizeRowsToContents();
        table->horizontalHeader()->setStretchLastSection(true);
        pages->addTab(table, QString::fromStdString(tab.title));
    }
    resize(640, 560);
}
