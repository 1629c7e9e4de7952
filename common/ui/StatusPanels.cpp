/*
 * Lays out sunken label panels in rows that wrap when the widget is too narrow. FitTexts records a
 * width for each panel and reruns Arrange. resizeEvent reruns Arrange at the new width. Whenever
 * the row count changes, updateGeometry asks the parent layout for the height that sizeHint and
 * minimumSizeHint derive from rows_.
 */
#include "StatusPanels.h"

#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

namespace {
// Pixels between neighbouring panels on a row, and between rows.
constexpr int kSpacing = 3;
}

StatusPanels::StatusPanels(int count, QWidget* parent) : QWidget(parent) {
    for (int i = 0; i < count; ++i) {
        auto* panel = new QLabel(this);
        // Panels are found by name: "StatusPanel0", "StatusPanel1", ...
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        // The indent is half the width of an 'x', and NeededWidth counts it on both sides.
        panel->setIndent(panel->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
        panels_.push_back(panel);
        // A panel needs no width until FitTexts gives it one.
        widths_.push_back(0);
    }
    // The height is fixed vertically because it comes from sizeHint, which depends on the row
    // count.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int StatusPanels::NeededWidth(const QLabel* panel, const QString& text) {
    // A negative indent counts as none here.
    return panel->fontMetrics().horizontalAdvance(text) + 2 * panel->frameWidth() +
           2 * panel->margin() + 2 * std::max(0, panel->indent());
}

void StatusPanels::FitTexts(int index, const QStringList& texts, int minimum) {
    int width = minimum;
    for (const QString& text : texts) width = std::max(width, NeededWidth(panels_[index], text));
    // An unchanged width needs no new layout and no geometry update.
    if (width == widths_[index]) return;
    widths_[index] = width;
    rows_ = Arrange(this->width());
    updateGeometry();
}

int StatusPanels::HeightOf(int rows) const {
    const int panelHeight = panels_.front()->sizeHint().height();
    // For example, panels 20 pixels high on 2 rows give 2 * 20 + 1 * 3 = 43.
    return rows * panelHeight + (rows - 1) * kSpacing;
}

QSize StatusPanels::sizeHint() const {
    int width = 0;
    for (int w : widths_) width += w;
    return {width + kSpacing * int(widths_.size() - 1), HeightOf(rows_)};
}

QSize StatusPanels::minimumSizeHint() const {
    // At the least every panel on a row of its own.
    return {*std::max_element(widths_.begin(), widths_.end()), HeightOf(rows_)};
}

void StatusPanels::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int rows = Arrange(event->size().width());
    if (rows != rows_) {
        rows_ = rows;
        // The status bar takes the new height.
        updateGeometry();
    }
}

int StatusPanels::Arrange(int width) {
    const int panelHeight = panels_.front()->sizeHint().height();
    const int count = int(panels_.size());
    int rows = 0;
    int first = 0;
    while (first < count) {
        // The panels that fit on this row (at least one).
        int last = first;
        int used = widths_[first];
        // For example, at width 200 with widths 100, 80 and 60: 100 + 3 + 80 = 183 fits, but 183 +
        // 3 + 60 = 246 does not, so the first row holds two panels and the third panel starts a
        // second row.
        while (last + 1 < count && used + kSpacing + widths_[last + 1] <= width) {
            ++last;
            used += kSpacing + widths_[last];
        }
        int x = 0;
        const int y = rows * (panelHeight + kSpacing);
        for (int i = first; i <= last; ++i) {
            // In that example the second panel grows from 80 to 200 - 103 = 97; a lone panel wider
            // than width keeps its own width.
            const int w = i == last ? std::max(widths_[i], width - x) : widths_[i];
            panels_[i]->setGeometry(x, y, w, panelHeight);
            x += w + kSpacing;
        }
        ++rows;
        first = last + 1;
    }
    return rows;
}
