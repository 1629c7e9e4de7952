// What every editor window test needs: a temporary program folder and home folder, scripted
// dialogs, a main window, and small helpers for documents on disk.
#pragma once

#include <QAction>
#include <QMenu>
#include <QByteArray>
#include <QImage>
#include <QTest>
#include <memory>
#include <string>

#include "Main.h"
#include "ScriptedDialogs.h"
#include "TempHome.h"
#include "TextFile.h"

namespace vixo::test {

class EditorEnvironment {
public:
    EditorEnvironment() {
        oldHome_ = qgetenv("HOME");
        // New documents start in the home folder: keep them in the temporary one.
        qputenv("HOME", QByteArray::fromStdString(home.Path()));
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        SetAppDialogs(std::move(scripted));
    }
    ~EditorEnvironment() {
        SetAppDialogs(std::make_unique<ScriptedDialogs>());
        qputenv("HOME", oldHome_);
    }
    std::string Path(const std::string& name) const { return home.File(name); }
    std::string WriteFile(const std::string& name, const std::string& text) const {
        const std::string path = Path(name);
        WriteFileAtomically(path, text);
        return path;
    }

    TempHome home;
    ScriptedDialogs* dialogs = nullptr;

private:
    QByteArray oldHome_;
};

// An A4 document with an M dot at (37, 415) and (38, 415) and an L dot at (27, 909).
inline const std::string kSampleDocument = "VIXOA4,415,909\r\n2AKOYALOY\r\n3AAbY";
// A B5 document with an S dot at (27, 27).
inline const std::string kB5Document = "VIXOB5,0,0\r\n1AAAA";

// The child of a window by its object name (a control, or one of the main window's windows);
// a missing one ends the run with its name.
template <class Child>
Child* Find(const QObject& window, const QString& name) {
    auto* child = window.findChild<Child*>(name);
    if (!child) {
        qFatal("%s has no %s named %s", qPrintable(window.objectName()),
               Child::staticMetaObject.className(), qPrintable(name));
    }
    return child;
}

// The menu item at the end of a path of captions in the menu of that object name, e.g.
// MenuItem(form, "ModificationM", {"Copy(&1)", "All kinds of dot(&2)"}); a missing one ends
// the run with its caption.
inline QAction* MenuItem(const QObject& window, const QString& menuName,
                         const QStringList& path) {
    QMenu* menu = Find<QMenu>(window, menuName);
    for (int i = 0; i < path.size(); ++i) {
        QAction* found = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == path[i]) found = action;
        }
        if (!found) qFatal("no menu item %s", qPrintable(path[i]));
        if (i + 1 == path.size()) return found;
        menu = found->menu();
    }
    return nullptr;
}

inline QRgb PixelOfCell(TForm1& form, int x, int y) {
    const vixo::PageView& view = form.View();
    return view.PageImage().pixel(view.ScreenX(x, y), view.ScreenY(x, y)) | 0xFF000000u;
}

}  // namespace vixo::test
