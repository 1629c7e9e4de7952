// Kelmo_NQ: the image-to-dots converter.
#include <QApplication>

#include "CharacterDesign.h"
#include "Kelmomain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8("Ｋｅｌｍｏ　ＮＱ"));
    // A Japanese-capable interface font where one is installed.
    const QString family = vixo::DefaultGothicFamily();
    if (vixo::kJapaneseGothicFamilies.contains(family)) {
        QFont font(family);
        font.setPointSize(QApplication::font().pointSize());
        QApplication::setFont(font);
    }
    TKelmoForm form;
    form.show();
    return app.exec();
}
