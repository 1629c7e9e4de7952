/*
 * Builds the help window, a separate top-level window whose text browser shows the built-in
 * manual. The Esc key closes it.
 */
#include "Kelmohelp.h"

#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "HelpPages.h"
#include "Named.h"

// Qt::Window makes this a top-level window of its own, even though it has an owner.
THelpForm::THelpForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("  How to use 'Kelmo NQ'"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    richEdit1_ = Named(new QTextBrowser(this), "RichEdit1");
    vixo::ShowManual(*richEdit1_, vixo::BuiltInManual(QStringLiteral("kelmo-nq-manual.md")));
    layout->addWidget(richEdit1_);
    resize(720, 600);
}

void THelpForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
