// The toolkit's style for the programs' windows, with one change: the button a menu bar shows
// when its menus do not fit is drawn here (two chevrons) instead of being read from the
// toolkit's built-in picture. Reading a picture without naming its format asks every image
// plug-in whether it can read it, loading them all with their libraries (a twentieth of the
// editor's start-up), and a menu bar makes that button as it is made, at start.
#pragma once

#include <QProxyStyle>

namespace vixo {

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Makes the program's windows use it; after the application object is made, before any window.
void InstallProgramStyle();

}  // namespace vixo
