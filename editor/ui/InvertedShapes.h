// Outlines drawn on the page image with an inverting pen: every pixel the shapes cover is
// inverted exactly once, so drawing the same shapes again restores the image, also where the
// lines cross or meet at corners.
#pragma once

#include <QRect>
#include <functional>

class QImage;
class QPainter;

// draw paints the shapes (any colour, no antialiasing) in image pixels inside bounds; the
// covered pixels of image are inverted. Returns the part of the image that changed.
QRect InvertShapes(QImage& image, const QRect& bounds, const std::function<void(QPainter&)>& draw);
