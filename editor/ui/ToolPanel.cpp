/*
 * Builds the editor's tool panel and paints every pictogram on it in code. The panel holds mode
 * buttons laid three to a row, nineteen dot interval buttons, five dot kind buttons, a line kind
 * button, the point-of-dot toggle and a picture of the current selection. A mode button enters its
 * mode through the host unless it is given another action. Interval, kind and line kind clicks
 * pass the choice to the host's session and then hand keyboard focus back to the memo. The
 * selection picture is redrawn from the host's drawing parameters and view colours only when it is
 * marked due and then painted or read, so ShowSelection is cheap to call after every change.
 */
#include "ToolPanel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "DrawnIcon.h"
#include "ToolHost.h"
#include "figures/DotSpacing.h"
#include "tools/ToolModes.h"
#include "view/PageView.h"

using namespace vixo;

// A picture label drawn when it is next painted or read: changes in a row draw it once, and it
// is not drawn before its window first appears.
class SelectionPicture : public QLabel {
public:
    // draw_ builds the whole pixmap from scratch on each flush. Nothing is drawn at construction,
    // so the label stays empty until Invalidate is first called.
    SelectionPicture(QWidget* parent, std::function<QPixmap()> draw)
        : QLabel(parent), draw_(std::move(draw)) {}
    // Only marks the picture due and asks Qt for a repaint. Several calls before that repaint cost
    // one draw, because update() merges repeated requests.
    void Invalidate() {
        due_ = true;
        update();
    }
    // Clearing due_ before drawing matters: setPixmap itself schedules a repaint, and the Flush
    // called from that paintEvent then returns at once instead of drawing a second time.
    void Flush() {
        if (!due_) return;
        due_ = false;
        setPixmap(draw_());
    }

protected:
    // The pixmap is brought up to date just before QLabel paints it, so a panel that is never
    // shown never draws its picture.
    void paintEvent(QPaintEvent* event) override {
        Flush();
        QLabel::paintEvent(event);
    }

private:
    std::function<QPixmap()> draw_;
    // True from Invalidate until the next Flush.
    bool due_ = false;
};

namespace {

// Side of every pictogram in pixels; all the drawing coordinates below lie in this 20 by 20 space.
constexpr int kIconSize = 20;

// A pictogram: dark strokes on a light button, a few dots where the tool draws dots.
QIcon Pictogram(std::function<void(QPainter&)> draw) {
    // The shared pen (dark blue, 1.6 wide, round ends) and the empty brush are set before draw, so
    // each pictogram draws outlines unless it changes them itself.
    return DrawnIcon(QSize(kIconSize, kIconSize), [draw = std::move(draw)](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(
            QPen(QColor(20, 40, 120), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        draw(painter);
    });
}

void Dot(QPainter& painter, double x, double y, double r = 1.6) {
    // save and restore keep the caller's pen and brush, so a pictogram can mix red filled dots
    // with its outlines in any order.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawEllipse(QPointF(x, y), r, r);
    painter.restore();
}

void DashedSquare(QPainter& p, const QRectF& r) {
    // A thin dashed outline stands for an area or the source of a move; restore hands the caller
    // its pen back.
    p.save();
    p.setPen(QPen(QColor(20, 40, 120), 1, Qt::DashLine));
    p.drawRect(r);
    p.restore();
}

// An area and its image: 0 shifted, 1 mirrored about a line, 2 turned about a point; a move
// draws the source dashed only.
void AreaPair(QPainter& p, bool move, int kind) {
    const QRectF source(2, 2, 7, 7);
    if (move) {
        DashedSquare(p, source);
    } else {
        p.drawRect(source);
    }
    Dot(p, 4, 4, 1.2);
    // Trace of the source dot at (4,4): kind 0 shifts it by 9 to (13,13); kind 1 mirrors it about
    // the line x = 10 to (16,4); kind 2 turns it half round about (10,10) to (16,16).
    switch (kind) {
        case 0:
            p.drawRect(QRectF(11, 11, 7, 7));
            Dot(p, 13, 13, 1.2);
            break;
        case 1:
            p.drawLine(QPointF(10, 1), QPointF(10, 19));
            p.drawRect(QRectF(11, 2, 7, 7));
            Dot(p, 16, 4, 1.2);
            break;
        // Any kind other than 0 or 1 draws the point-symmetric picture, with a small centre dot at
        // (10,10).
        default:
            Dot(p, 10, 10, 0.9);
            p.drawRect(QRectF(11, 11, 7, 7));
            Dot(p, 16, 16, 1.2);
            break;
    }
}

// A turning arrow; around a point of its own when `aroundPoint`.
void Rotation(QPainter& p, bool move, bool aroundPoint) {
    const QRectF square(3, 9, 7, 7);
    if (move) {
        DashedSquare(p, square);
    } else {
        p.drawRect(square);
    }
    // Angles are in sixteenths of a degree. The arc runs 0 to 150 degrees counterclockwise from
    // three o'clock on a circle about (11,8) with radius 6, so it begins at (17,8), where the two
    // arrowhead strokes meet.
    p.drawArc(QRectF(5, 2, 12, 12), 0, 150 * 16);
    p.drawLine(QPointF(17, 8), QPointF(15, 5));
    p.drawLine(QPointF(17, 8), QPointF(18.5, 5));
    // aroundPoint adds a red dot at (15,16) that stands for the turn's own centre.
    if (aroundPoint) Dot(p, 15, 16, 1.6);
}

// Arrows out of a square; the result's dots hidden (crosses) or kept.
void Expansion(QPainter& p, bool toHidden) {
    // The dashed square is the area. Two arrows leave its corners (6,6) and (14,14) for the icon's
    // corners, each ending in an arrowhead of two short strokes at (2,2) and (18,18).
    DashedSquare(p, QRectF(6, 6, 8, 8));
    p.drawLine(QPointF(2, 2), QPointF(6, 6));
    p.drawLine(QPointF(18, 18), QPointF(14, 14));
    p.drawLine(QPointF(2, 2), QPointF(2, 5));
    p.drawLine(QPointF(2, 2), QPointF(5, 2));
    p.drawLine(QPointF(18, 18), QPointF(18, 15));
    p.drawLine(QPointF(18, 18), QPointF(15, 18));
    // A cross in the middle stands for dots made hidden; a red dot stands for dots that keep their
    // kind.
    if (toHidden) {
        p.drawLine(QPointF(8.5, 8.5), QPointF(11.5, 11.5));
        p.drawLine(QPointF(8.5, 11.5), QPointF(11.5, 8.5));
    } else {
        Dot(p, 10, 10, 1.8);
    }
}

// The thin axes under a graph.
void Axes(QPainter& p) {
    p.save();
    // A thinner, paler pen keeps the axes behind the curve, and restore gives the curve its
    // pictogram pen back.
    p.setPen(QPen(QColor(90, 110, 170), 0.8));
    p.drawLine(QPointF(1, 10), QPointF(19, 10));
    p.drawLine(QPointF(10, 1), QPointF(10, 19));
    p.restore();
}

// One period of a sine shifted by phase.
void Wave(QPainter& p, double phase) {
    Axes(p);
    QPainterPath path;
    // There are 33 samples, with x running from 2 to 18 in steps of 0.5. The angle i * 2π / 32
    // covers one full period, and the amplitude 7 about y = 10 keeps the curve within 3..17; the
    // minus makes positive values go up. Example: i = 8 at phase 0 gives x = 6, y = 3. Cos passes
    // a phase of π/2.
    for (int i = 0; i <= 32; ++i) {
        const double x = 2 + i * 0.5;
        const double y = 10 - 7 * std::sin(i * 6.2831853 / 32 + phase);
        if (i == 0) {
            path.moveTo(x, y);
        } else {
            path.lineTo(x, y);
        }
    }
    p.drawPath(path);
}

// The pictogram of each tool button: one row a tool.
struct ModeIcon {
    ToolModeId mode;
    void (*draw)(QPainter&);
};
// ToolModeIcon searches this table linearly, and a mode without a row gets an empty icon. Plain
// function pointers are enough here because no row captures anything.
const ModeIcon kModeIcons[] = {
    {ToolModeId::Freehand,  // a wavy stroke
     [](QPainter& p) {
         QPainterPath path(QPointF(3, 15));
         path.cubicTo(6, 2, 10, 18, 13, 8);
         path.cubicTo(14, 5, 16, 4, 17, 5);
         p.drawPath(path);
         // The red dot marks where the stroke begins.
         Dot(p, 3, 15);
     }},
    {ToolModeId::Line,
     [](QPainter& p) {
         p.drawLine(QPointF(4, 16), QPointF(16, 4));
         Dot(p, 4, 16);
         Dot(p, 16, 4);
     }},
    {ToolModeId::HVLine,
     [](QPainter& p) {
         p.drawLine(QPointF(3, 14), QPointF(17, 14));
         p.drawLine(QPointF(8, 3), QPointF(8, 17));
     }},
    {ToolModeId::Polyline,
     [](QPainter& p) {
         const QPointF pts[] = {{3, 16}, {7, 5}, {12, 13}, {17, 4}};
         p.drawPolyline(pts, 4);
         for (const QPointF& q : pts) Dot(p, q.x(), q.y(), 1.3);
     }},
    {ToolModeId::Arc,
     [](QPainter& p) {
         // The arc spans 140 degrees, starting at 20, on an ellipse centred at (10,14). Its ends
         // fall near (3.4,10.9) and (16.6,10.9), where the two dots sit.
         p.drawArc(QRectF(3, 5, 14, 18), 20 * 16, 140 * 16);
         Dot(p, 3.8, 11);
         Dot(p, 16.2, 11);
     }},
    {ToolModeId::Polyarc,
     [](QPainter& p) {
         p.drawArc(QRectF(1, 7, 10, 12), 0, 180 * 16);
         p.drawArc(QRectF(9, 7, 10, 12), 0, 180 * 16);
     }},
    {ToolModeId::Rectangle, [](QPainter& p) { p.drawRect(QRectF(3, 5, 14, 10)); }},
    {ToolModeId::Lattice,  // a grid of dots
     [](QPainter& p) {
         for (int i = 0; i < 4; ++i) {
             // A four by four grid of dots, 4 pixels apart, from (4,4) to (16,16).
             for (int j = 0; j < 4; ++j) Dot(p, 4 + 4 * i, 4 + 4 * j, 1.2);
         }
     }},
    {ToolModeId::Circle,
     [](QPainter& p) {
         p.drawEllipse(QPointF(10, 10), 7, 7);
         Dot(p, 10, 10, 1.0);
     }},
    {ToolModeId::Ellipse, [](QPainter& p) { p.drawEllipse(QPointF(10, 10), 8, 5); }},
    {ToolModeId::Pie,
     [](QPainter& p) {
         // A rim of three quarters and its two radii, thinner.
         p.drawArc(QRectF(3, 3, 14, 14), 0, 270 * 16);
         p.save();
         p.setPen(QPen(QColor(90, 110, 170), 1.0));
         p.drawLine(QPointF(10, 10), QPointF(17, 10));
         p.drawLine(QPointF(10, 10), QPointF(10, 17));
         p.restore();
         Dot(p, 10, 10, 1.2);
     }},
    {ToolModeId::Table,
     [](QPainter& p) {
         p.drawRect(QRectF(3, 4, 14, 12));
         p.drawLine(QPointF(3, 10), QPointF(17, 10));
         // The two inner lines at 7.7 and 12.3 split the 14 pixel box into three columns of about
         // 4.7 each.
         p.drawLine(QPointF(7.7, 4), QPointF(7.7, 16));
         p.drawLine(QPointF(12.3, 4), QPointF(12.3, 16));
     }},
    {ToolModeId::Spline,  // spline with its relay points
     [](QPainter& p) {
         QPainterPath path(QPointF(3, 14));
         path.cubicTo(6, 2, 13, 18, 17, 6);
         p.drawPath(path);
         Dot(p, 3, 14);
         // The middle dot stands for a relay point between the two end points.
         Dot(p, 10, 10);
         Dot(p, 17, 6);
     }},
    {ToolModeId::Triangle,
     [](QPainter& p) {
         const QPointF pts[] = {{10, 3}, {17, 16}, {3, 16}};
         p.drawPolygon(pts, 3);
     }},
    // The graphs: each curve over a thin axis.
    {ToolModeId::Parabola,
     [](QPainter& p) {
         Axes(p);
         QPainterPath path(QPointF(3, 3));
         // The control point (10,27) lies below the icon and pulls the quadratic curve down to its
         // vertex at (10,15): 0.25·3 + 0.5·27 + 0.25·3 = 15.
         path.quadTo(10, 27, 17, 3);
         p.drawPath(path);
     }},
    {ToolModeId::Hyperbola,
     [](QPainter& p) {
         Axes(p);
         QPainterPath right(QPointF(11.5, 3));
         right.quadTo(12, 8.5, 18, 9);
         p.drawPath(right);
         // The left branch is the right one turned half round about (10,10): each of its points is
         // (20 − x, 20 − y).
         QPainterPath left(QPointF(8.5, 17));
         left.quadTo(8, 11.5, 2, 11);
         p.drawPath(left);
     }},
    {ToolModeId::Irrational,
     [](QPainter& p) {
         Axes(p);
         QPainterPath path(QPointF(4, 10));
         path.quadTo(5, 4, 17, 3);
         p.drawPath(path);
     }},
    {ToolModeId::Sin, [](QPainter& p) { Wave(p, 0.0); }},
    {ToolModeId::Cos, [](QPainter& p) { Wave(p, 1.5707963); }},
    {ToolModeId::Tan,
     [](QPainter& p) {
         Axes(p);
         // Three branches, 7 pixels apart, each rising from (c − 3, 18) to (c + 3, 2) about its
         // own centre c = 3, 10 or 17.
         for (double offset : {-7.0, 0.0, 7.0}) {
             QPainterPath path(QPointF(10 + offset - 3, 18));
             path.cubicTo(10 + offset - 1, 11, 10 + offset + 1, 9, 10 + offset + 3, 2);
             p.drawPath(path);
         }
     }},
    {ToolModeId::Paint,  // a textured patch
     [](QPainter& p) {
         p.drawRect(QRectF(2.5, 2.5, 15, 15));
         for (int i = 0; i < 4; ++i) {
             // A four by four grid of small dots, 3.3 apart, covers the square from 5 to about
             // 14.9.
             for (int j = 0; j < 4; ++j) Dot(p, 5 + 3.3 * i, 5 + 3.3 * j, 0.9);
         }
     }},
    // The area tools: the source square (dashed) and where its dots go.
    {ToolModeId::Copy, [](QPainter& p) { AreaPair(p, false, 0); }},
    {ToolModeId::Move, [](QPainter& p) { AreaPair(p, true, 0); }},
    {ToolModeId::LineSymmetricCopy, [](QPainter& p) { AreaPair(p, false, 1); }},
    {ToolModeId::LineSymmetricMove, [](QPainter& p) { AreaPair(p, true, 1); }},
    {ToolModeId::PointSymmetricCopy, [](QPainter& p) { AreaPair(p, false, 2); }},
    {ToolModeId::PointSymmetricMove, [](QPainter& p) { AreaPair(p, true, 2); }},
    {ToolModeId::RotateCopy, [](QPainter& p) { Rotation(p, false, false); }},
    {ToolModeId::Rotate, [](QPainter& p) { Rotation(p, true, false); }},
    {ToolModeId::RotateCopyFree, [](QPainter& p) { Rotation(p, false, true); }},
    {ToolModeId::RotateFree, [](QPainter& p) { Rotation(p, true, true); }},
    {ToolModeId::ExpandToHidden, [](QPainter& p) { Expansion(p, true); }},
    {ToolModeId::ExpandKeepKind, [](QPainter& p) { Expansion(p, false); }},
    {ToolModeId::EraseArea,  // an area crossed out
     [](QPainter& p) {
         DashedSquare(p, QRectF(3, 3, 14, 14));
         p.drawLine(QPointF(5, 5), QPointF(15, 15));
         p.drawLine(QPointF(5, 15), QPointF(15, 5));
     }},
    {ToolModeId::Marks,  // an arrow mark made of dots
     [](QPainter& p) {
         // Five dots along y = 10 form the shaft, and the four dots after them form the head.
         for (int i = 0; i < 5; ++i) Dot(p, 3 + 3 * i, 10, 1.2);
         Dot(p, 13, 6, 1.2);
         Dot(p, 13, 14, 1.2);
         Dot(p, 10, 3, 1.2);
         Dot(p, 10, 17, 1.2);
     }},
    {ToolModeId::ChangeKind,  // a small dot turning into a large one
     [](QPainter& p) {
         Dot(p, 4, 10, 1.5);
         p.drawLine(QPointF(7, 10), QPointF(12, 10));
         p.drawLine(QPointF(10, 8), QPointF(12, 10));
         p.drawLine(QPointF(10, 12), QPointF(12, 10));
         Dot(p, 16, 10, 3);
     }},
};

}  // namespace

// Pictograms of the area buttons; an AreaButton value outside these cases falls through to an
// empty icon.
QIcon AreaButtonIcon(AreaButton button) {
    switch (button) {
        case AreaButton::Rectangle:
            return Pictogram([](QPainter& p) { DashedSquare(p, QRectF(3, 5, 14, 10)); });
        case AreaButton::Polygon:
            return Pictogram([](QPainter& p) {
                const QPointF pts[] = {{3, 16}, {5, 4}, {11, 9}, {17, 3}, {16, 17}};
                // The polygon replaces the pictogram pen with a thin dashed one, matching the
                // dashed outline of the rectangle area button.
                p.setPen(QPen(QColor(20, 40, 120), 1, Qt::DashLine));
                p.drawPolygon(pts, 5);
            });
        case AreaButton::SelectedKind:
        case AreaButton::AllKinds:
        case AreaButton::ExceptSelected:
            return Pictogram([button](QPainter& p) {
                // The selected kind is the large dot; the others small.
                const bool selected = button != AreaButton::ExceptSelected;
                const bool others = button != AreaButton::SelectedKind;
                if (selected) {
                    Dot(p, 6, 10, 3.2);
                } else {
                    p.drawEllipse(QPointF(6, 10), 3.2, 3.2);
                }
                for (double y : {5.0, 10.0, 15.0}) {
                    if (others) {
                        Dot(p, 14, y, 1.4);
                    } else {
                        p.drawEllipse(QPointF(14, y), 1.4, 1.4);
                    }
                }
            });
        case AreaButton::ClearPage:
            return Pictogram([](QPainter& p) {
                p.drawRect(QRectF(3, 2, 14, 16));
                p.drawLine(QPointF(5, 4), QPointF(15, 16));
                p.drawLine(QPointF(5, 16), QPointF(15, 4));
            });
    }
    return QIcon();
}

QIcon ToolModeIcon(int mode) {
    for (const ModeIcon& icon : kModeIcons) {
        // The first matching row wins.
        if (mode == icon.mode) return Pictogram(icon.draw);
    }
    return QIcon();
}

namespace {

// The dot kind's symbol in the selection indicator and on its button.
void KindSymbol(QPainter& p, int kind, int cx, int y) {
    // The symbols are laid out for a centre column of 11, and dx moves them to cx. A QRect built
    // from two corners includes both, so taking one off the far corner makes the width equal the
    // corner difference. This gives S 2 by 2, M 5 by 5, L 8 by 8 and LL 12 by 12.
    const int dx = cx - 11;
    switch (kind) {
        case kDotS:
            p.drawEllipse(QRect(QPoint(10 + dx, y - 1), QPoint(12 + dx, y + 1) - QPoint(1, 1)));
            break;
        case kDotM:
            p.drawEllipse(QRect(QPoint(8 + dx, y - 3), QPoint(13 + dx, y + 2) - QPoint(1, 1)));
            break;
        case kDotL:
            p.drawEllipse(QRect(QPoint(7 + dx, y - 4), QPoint(15 + dx, y + 4) - QPoint(1, 1)));
            break;
        case kDotLL:
            p.drawEllipse(QRect(QPoint(5 + dx, y - 6), QPoint(17 + dx, y + 6) - QPoint(1, 1)));
            break;
        // The hidden kind has no size, so it is drawn as a cross of two short lines. Any kind not
        // listed draws nothing.
        case kDotHidden:
            p.drawLine(9 + dx, y - 2, 13 + dx, y + 2);
            p.drawLine(9 + dx, y + 2, 14 + dx, y - 3);
            break;
        default:
            break;
    }
}

QIcon DotKindIcon(int kind) {
    return DrawnIcon(QSize(kIconSize, kIconSize), [kind](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        // The hidden kind becomes a red outline with a heavier pen, while the sized kinds are
        // filled dark blue. cx = 10 shifts the symbols one pixel left of their layout column so
        // they centre in the 20 pixel icon.
        const QColor colour = kind == kDotHidden ? QColor(200, 30, 30) : QColor(20, 40, 120);
        painter.setPen(QPen(colour, kind == kDotHidden ? 1.5 : 1.0));
        painter.setBrush(kind == kDotHidden ? Qt::NoBrush : QBrush(colour));
        KindSymbol(painter, kind, 10, 10);
    });
}

// The interval button: two small dots n pixels apart (capped to the button).
QIcon IntervalIcon(int interval) {
    return DrawnIcon(QSize(24, 10), [interval](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(20, 40, 120));
        // Spans above 19 would run out of the 24 pixel icon, so they are capped. left centres the
        // pair about x = 12: interval 5 gives left = 9, so the 2 by 2 dots cover 9..10 and 14..15.
        const int span = std::min(interval, 19);
        const int left = 12 - (span + 1) / 2;
        painter.drawRect(left, 4, 2, 2);
        painter.drawRect(left + span, 4, 2, 2);
    });
}

QToolButton* SmallButton(QWidget* parent, const QString& name, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setCheckable(true);
    button->setAutoRaise(false);
    // NoFocus leaves keyboard focus where it is when a button is clicked. The click handlers also
    // send it back to the memo through FocusMemo.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

ToolPanel::ToolPanel(EditorToolHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("ToolPanel"));
    // Two blocks side by side: the drawing tools with the dot kinds and intervals, and the
    // editing tools (StartSecondBlock), so that the panel fits the smallest window.
    auto* blocks = new QHBoxLayout(this);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(4);
    auto* column = new QVBoxLayout;
    blocks->addLayout(column);
    auto* second = new QVBoxLayout;
    secondGrid_ = new QGridLayout;
    secondGrid_->setSpacing(1);
    second->addLayout(secondGrid_);
    second->addStretch(1);
    blocks->addLayout(second);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(3);

    // grid_ is where AddModeButton and AddActionButton place their buttons, and it starts at this
    // first block's grid. modeGroup_ is exclusive, so checking one mode button unchecks the
    // previous one.
    modeGrid_ = new QGridLayout;
    modeGrid_->setSpacing(1);
    column->addLayout(modeGrid_);
    grid_ = modeGrid_;
    modeGroup_ = new QButtonGroup(this);
    modeGroup_->setExclusive(true);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(2);
    column->addLayout(lower);
    column->addStretch(1);

    // The interval buttons in one column, interval 1 at the top.
    auto* intervals = new QVBoxLayout;
    intervals->setSpacing(0);
    auto* intervalGroup = new QButtonGroup(this);
    // Interval n lives at index n − 1 of dotIntervalSB_. QButtonGroup is exclusive by default, so
    // only one interval is checked at a time.
    for (int n = 1; n <= 19; ++n) {
        QToolButton* button = SmallButton(this, QStringLiteral("DotIntervalSB%1").arg(n),
                                          QStringLiteral("%1").arg(n));
        button->setIcon(IntervalIcon(n));
        button->setIconSize(QSize(24, 10));
        button->setFixedSize(28, 13);
        intervalGroup->addButton(button);
        intervals->addWidget(button);
        dotIntervalSB_[n - 1] = button;
        // The lambda does not know which button was clicked; DotIntervalSBClick reads back the one
        // that is now checked.
        connect(button, &QToolButton::clicked, this, [this] { DotIntervalSBClick(); });
    }
    lower->addLayout(intervals);

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    // The picture draws itself through SelectionPicturePixmap, whose 22 by 121 pixmap matches this
    // label's fixed size.
    image5_ = new SelectionPicture(this, [this] { return SelectionPicturePixmap(); });
    image5_->setObjectName(QStringLiteral("Image5"));
    image5_->setToolTip(QStringLiteral("選択されている点サイズ、点間隔、線種"));
    image5_->setFixedSize(22, 121);
    right->addWidget(image5_, 0, Qt::AlignHCenter);

    senshuSB_ = new QToolButton(this);
    senshuSB_->setObjectName(QStringLiteral("SenshuSB"));
    senshuSB_->setToolTip(QStringLiteral("Change the kind of line"));
    senshuSB_->setFocusPolicy(Qt::NoFocus);
    senshuSB_->setIcon(Pictogram([](QPainter& p) {
        p.setPen(QPen(QColor(20, 40, 120), 2, Qt::DashLine));
        p.drawLine(QPointF(2, 7), QPointF(18, 7));
        p.setPen(QPen(QColor(20, 40, 120), 2, Qt::DotLine));
        p.drawLine(QPointF(2, 13), QPointF(18, 13));
    }));
    senshuSB_->setFixedSize(26, 22);
    connect(senshuSB_, &QToolButton::clicked, this, [this] { SenshuSBClick(); });
    right->addWidget(senshuSB_, 0, Qt::AlignHCenter);

    // The hints are indexed by kind − 1, so kind 4 is the hidden dot and kind 5 the LL size.
    static const char* const kKindHints[] = {"S-size dot", "M-size dot", "L-size dot", "Hidden dot",
                                             "LL-size dot"};
    auto* kindGroup = new QButtonGroup(this);
    for (int kind = 1; kind <= 5; ++kind) {
        QToolButton* button = SmallButton(this, QStringLiteral("TenSizeSB%1").arg(kind),
                                          QString::fromLatin1(kKindHints[kind - 1]));
        button->setIcon(DotKindIcon(kind));
        button->setFixedSize(26, 22);
        kindGroup->addButton(button);
        tenSizeSB_[kind - 1] = button;
        // As with the intervals, the handler finds the checked kind for itself.
        connect(button, &QToolButton::clicked, this, [this] { TenSizeSB2Click(); });
    }
    // Buttons in the order S, M, L, LL, hidden from top to bottom: sizes grow, the mark last.
    for (int kind : {1, 2, 3, 5, 4}) right->addWidget(tenSizeSB_[kind - 1], 0, Qt::AlignHCenter);

    migisitaSB_ =
        SmallButton(this, QStringLiteral("MigisitaSB"), QStringLiteral("Specify the point of dot"));
    migisitaSB_->setIcon(Pictogram([](QPainter& p) {
        p.drawRect(QRectF(3, 3, 12, 12));
        Dot(p, 6, 7, 2);
        p.drawLine(QPointF(15, 15), QPointF(18, 18));
    }));
    migisitaSB_->setFixedSize(26, 22);
    // The point-of-dot toggle starts switched on and has no click handler; its state is only read
    // back through PointOfDot.
    migisitaSB_->setChecked(true);
    right->addWidget(migisitaSB_, 0, Qt::AlignHCenter);
    right->addStretch(1);
    lower->addLayout(right);
}

QToolButton* ToolPanel::AddModeButton(int mode, const QString& objectName, const QString& hint,
                                      const QIcon& icon, std::function<void()> onClick) {
    QToolButton* button = SmallButton(this, objectName, hint);
    button->setIcon(icon);
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setFixedSize(24, 24);
    modeGroup_->addButton(button);
    // Buttons fill the current grid three to a row, placed by a running count. For example, the
    // seventh button (count 6) goes to row 2, column 0.
    grid_->addWidget(button, modeButtonCount_ / 3, modeButtonCount_ % 3);
    ++modeButtonCount_;
    // Adding the same mode again replaces the button that ModeButton finds for it; the old button
    // stays in the grid and in the group.
    modeButtons_[mode] = button;
    // Without an action, the button enters its own mode through the host.
    if (!onClick) onClick = [this, mode] { host_.EnterToolMode(mode); };
    // onClick is captured by value, so the given function lives as long as the connection.
    connect(button, &QToolButton::clicked, this, [onClick] { onClick(); });
    return button;
}

QToolButton* ToolPanel::AddActionButton(const QString& objectName, const QString& hint,
                                        const QIcon& icon, std::function<void()> onClick) {
    QToolButton* button = SmallButton(this, objectName, hint);
    // Action buttons are not checkable and join neither modeGroup_ nor modeButtons_. They do use
    // the same running count, so each takes the next grid cell.
    button->setCheckable(false);
    button->setIcon(icon);
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setFixedSize(24, 24);
    grid_->addWidget(button, modeButtonCount_ / 3, modeButtonCount_ % 3);
    ++modeButtonCount_;
    connect(button, &QToolButton::clicked, this, [onClick] { onClick(); });
    return button;
}

QToolButton* ToolPanel::AddGroupButton(QButtonGroup& group, const QString& objectName,
                                       const QString& hint, const QIcon& icon,
                                       std::function<void()> onClick) {
    // The button is built as an action button, then made checkable again and added to the caller's
    // group, whose own setting decides exclusivity.
    QToolButton* button = AddActionButton(objectName, hint, icon, std::move(onClick));
    button->setCheckable(true);
    group.addButton(button);
    return button;
}

QToolButton* ToolPanel::ModeButton(int mode) const {
    const auto found = modeButtons_.find(mode);
    return found == modeButtons_.end() ? nullptr : found->second;
}

// Checking a button in the exclusive group unchecks the others. For a mode with no button, every
// mode button is released instead.
void ToolPanel::PressModeButton(int mode) {
    if (QToolButton* button = ModeButton(mode)) {
        button->setChecked(true);
    } else {
        ReleaseModeButtons();
    }
}

void ToolPanel::ReleaseModeButtons() {
    // An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity is
    // switched off for the loop and back on after it.
    modeGroup_->setExclusive(false);
    for (auto& [mode, button] : modeButtons_) button->setChecked(false);
    modeGroup_->setExclusive(true);
}

void ToolPanel::SelectDotKind(int kind) {
    // Kinds outside 1..5 are ignored. setChecked does not emit clicked, so the click handler is
    // called directly to pass the kind to the session.
    if (kind < 1 || kind > 5) return;
    tenSizeSB_[kind - 1]->setChecked(true);
    TenSizeSB2Click();
}

void ToolPanel::SelectInterval(int interval) {
    // The button index comes from IntervalInRange(interval). As with SelectDotKind, the handler is
    // then called directly, since setChecked emits no click.
    dotIntervalSB_[IntervalInRange(interval) - 1]->setChecked(true);
    DotIntervalSBClick();
}

void ToolPanel::SetPointOfDot(bool on) { migisitaSB_->setChecked(on); }

bool ToolPanel::PointOfDot() const { return migisitaSB_->isChecked(); }

void ToolPanel::TenSizeSB2Click() {
    // The first checked button gives the kind. With none checked, the session is left unchanged
    // and only the focus moves.
    for (int kind = 1; kind <= 5; ++kind) {
        if (tenSizeSB_[kind - 1]->isChecked()) {
            // The window shows the new selection when the session reports it.
            host_.Session().SetDotKind(kind);
            break;
        }
    }
    // Keyboard focus goes back to the memo after every choice made on the panel.
    host_.FocusMemo();
}

void ToolPanel::DotIntervalSBClick() {
    for (int n = 1; n <= 19; ++n) {
        if (dotIntervalSB_[n - 1]->isChecked()) {
            host_.Session().SetInterval(n);
            break;
        }
    }
    host_.FocusMemo();
}

void ToolPanel::SenshuSBClick() {
    // Each click moves to whatever NextLineKind returns for the current kind, so repeated clicks
    // step through the line kinds.
    host_.Session().SetLineKind(NextLineKind(host_.Drawing().lineKind));
    host_.FocusMemo();
}

QPixmap ToolPanel::SelectionPicturePixmap() const {
    const DrawingParameters& drawing = host_.Drawing();
    const ViewColours& colours = host_.View().colours;
    QPixmap pixmap(22, 121);
    pixmap.fill(QColor::fromRgb(colours.background));
    QPainter p(&pixmap);
    QFont font = p.font();
    font.setPointSize(8);
    p.setFont(font);
    p.setPen(Qt::white);
    // The name of the line kind is written in white across the top.
    p.drawText(QRect(3, 1, 22, 14), Qt::AlignLeft | Qt::AlignTop,
               QString::fromLatin1(LineKindName(drawing.lineKind)));
    const QColor colour = QColor::fromRgb(colours.OfCode(drawing.dotKind));
    p.setPen(colour);
    // The hidden kind stays an outline here, as it does on its button.
    p.setBrush(drawing.dotKind == kDotHidden ? Qt::NoBrush : QBrush(colour));
    // Dot positions run down from y = 20, every interval pixels, while y stays below 125.
    // LineKindDraws decides which positions of the line kind get a symbol, so the column shows the
    // dash pattern at the chosen spacing. Example: interval 10 gives positions 20, 30, …, 120,
    // which is n = 0..10.
    for (int n = 0;; ++n) {
        const int y = 20 + n * drawing.interval;
        if (y >= 125) break;
        if (LineKindDraws(n, drawing.lineKind)) KindSymbol(p, drawing.dotKind, 11, y);
    }
    // Painting is ended so the pixmap is complete before it is handed to the label.
    p.end();
    return pixmap;
}

// This only marks the picture due. It is drawn at the next paint or SelectionImage call, so
// calling it after each change costs a single draw.
void ToolPanel::ShowSelection() { image5_->Invalidate(); }

QLabel* ToolPanel::SelectionImage() const {
    // Flushing first means a caller that reads the label's pixmap gets the current selection, even
    // if the label has not been painted since the last change.
    image5_->Flush();
    return image5_;
}
