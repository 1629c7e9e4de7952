// The grid of thumbnails of the thumbnail browser and the print list: seven cells of 125 x 207
// pixels a row, each the page of one listed file with its name. Cells are drawn a few at a
// time between events, so a folder of hundreds of documents never freezes the window, and
// each file's picture is kept until the file changes.
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "view/PageView.h"

class ThumbnailGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellWidth = 125;
    static constexpr int kCellHeight = 207;
    static constexpr int kColumns = 7;

    // printList: the print list's layout (name further right, page higher, marks).
    ThumbnailGrid(bool printList, QWidget* parent);

    // Lists the folder afresh and starts drawing its cells.
    void ShowFolder(const QString& folder, const vixo::ViewColours& colours);
    int Count() const { return int(paths_.size()); }
    const QStringList& Paths() const { return paths_; }
    // The cell at a point of the grid; -1 outside the listed cells.
    int CellAt(QPoint point) const;
    // All cells drawn (the drawing between events is over).
    bool Drawn() const { return next_ >= Count(); }

    // Print list marks.
    bool Marked(int index) const { return marks_[std::size_t(index)]; }
    void SetMarked(int index, bool marked);
    void MarkAll();

signals:
    void Released(int index);
    void DoubleClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void DrawSome();
    QImage CellImage(int index) const;

    bool printList_;
    vixo::ViewColours colours_;
    QStringList names_;
    QStringList paths_;
    std::vector<QImage> cells_;
    std::vector<bool> marks_;
    int next_ = 0;
};
