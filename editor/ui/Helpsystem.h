// THelpSystemForm, "  How to use 'Vixo NQ'": the manual with its index tree (the manual's
// chapters and sections) and the word search ("Refer", "Next"). Shown modeless; hiding keeps
// the search text and the place in the manual.
#pragma once

#include <QWidget>

#include "help/ManualText.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

class THelpSystemForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpSystemForm(QWidget* owner);

    // Search(continue, word): a hit is selected and brought into view, a miss is reported.
    void Search(bool continueSearch, const QString& word);
    void Button1Click();  // "Refer(&S)"
    void Button2Click();  // "Next(&N)"
    void TreeView1Click(QTreeWidgetItem* item);
    // Shows the window at a chapter or section of the manual.
    void ShowChapter(const QString& title);
    // Shows the window at the start of the manual.
    void ShowStart();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildIndex(const QString& markdown);
    void Reveal(const vixo::TextRange& range);
    bool ReferenceTabShown() const;

    QTabWidget* pageControl1_;
    QTreeWidget* treeView1_;
    QLineEdit* edit1_;
    QPushButton* button1_;
    QPushButton* button2_;
    QTextBrowser* helpRE_;
    vixo::ManualSearch search_;
};
