// THelpTenjiForm, "  Handbook of special Braille": the braille handbook's tables (marks and
// escapes first), each sign as typed, as braille, as dot numbers, and what it is for.
#pragma once

#include <QWidget>

class THelpTenjiForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpTenjiForm(QWidget* owner);
};
