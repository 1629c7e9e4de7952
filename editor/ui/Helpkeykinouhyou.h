// THelpKeyForm, "  List of hot keys": the editor's keys and what each does, a fixed table.
#pragma once

#include <QWidget>
#include <utility>

class THelpKeyForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpKeyForm(QWidget* owner);

    struct HotKey {
        const char* key;
        const char* description;  // "" where the key has no entry
    };
    static const HotKey kHotKeys[24];
};
