/*
 * Builds the manual window: a splitter with a tab widget holding the index tree and the word
 * search, next to a read-only text browser showing the manual. The manual is loaded once in the
 * constructor. Its displayed plain text feeds ManualSearch, and its headings feed the index tree,
 * where each node keeps the character position of its heading block. Index clicks, the Refer and
 * Next buttons, Return in the word box, and the S and N keys on the reference tab all end in
 * Search or SearchFrom. Reveal then selects the resulting range and scrolls it into view.
 */
#include "Helpsystem.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "Dialogs.h"
#include "HelpPages.h"
#include "Named.h"

using namespace vixo;

namespace {
// Item data role holding a node's character position in the browser's document.
constexpr int kPositionRole = Qt::UserRole;
}  // namespace

THelpSystemForm::THelpSystemForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpSystemForm"));
    setWindowTitle(QStringLiteral("  How to use 'Vixo NQ'"));
    resize(900, 640);

    auto* splitter = Named(new QSplitter(Qt::Horizontal, this), "Splitter1");
    pageControl1_ = Named(new QTabWidget(splitter), "PageControl1");
    treeView1_ = Named(new QTreeWidget, "TreeView1");
    treeView1_->setHeaderHidden(true);
    treeView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeView1_->setTextElideMode(Qt::ElideNone);
    pageControl1_->addTab(treeView1_, QStringLiteral(" Index    "));

    auto* reference = new QWidget;
    auto* form = new QVBoxLayout(reference);
    form->addWidget(new QLabel(QStringLiteral("Word :"), reference));
    edit1_ = Named(new QLineEdit(reference), "Edit1");
    form->addWidget(edit1_);
    auto* buttons = new QHBoxLayout;
    button1_ = Named(new QPushButton(QStringLiteral("Refer(&S)"), reference), "Button1");
    button2_ = Named(new QPushButton(QStringLiteral("Next(&N)"), reference), "Button2");
    // Next stays disabled until Refer has run once, and switching to the reference tab disables it
    // again.
    button2_->setEnabled(false);
    buttons->addWidget(button1_);
    buttons->addWidget(button2_);
    form->addLayout(buttons);
    form->addStretch(1);
    pageControl1_->addTab(reference, QStringLiteral("  reference "));

    helpRE_ = Named(new QTextBrowser(splitter), "HelpRE");
    const QString manual = BuiltInManual(QStringLiteral("vixo-nq-manual.md"));
    ShowManual(*helpRE_, manual);
    // The search works on the plain text of the displayed document, so its ranges are character
    // positions that Reveal passes straight to a QTextCursor.
    search_ = ManualSearch(helpRE_->document()->toPlainText());
    // Must follow ShowManual, because BuildIndex reads the heading blocks of the document already
    // displayed.
    BuildIndex(manual);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // The left pane starts at 260 pixels, or wider if BuildIndex set a larger minimum width for
    // the index.
    splitter->setSizes({std::max(260, treeView1_->minimumWidth()), 640});
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(splitter);

    connect(button1_, &QPushButton::clicked, this, &THelpSystemForm::Button1Click);
    connect(button2_, &QPushButton::clicked, this, &THelpSystemForm::Button2Click);
    connect(edit1_, &QLineEdit::returnPressed, this, &THelpSystemForm::Button1Click);
    connect(treeView1_, &QTreeWidget::itemClicked, this, &THelpSystemForm::TreeView1Click);
    connect(treeView1_, &QTreeWidget::itemActivated, this, &THelpSystemForm::TreeView1Click);
    // Every switch to the reference tab focuses the word box and disables Next, so a new search
    // has to begin with Refer.
    connect(pageControl1_, &QTabWidget::currentChanged, this, [this] {
        if (!ReferenceTabShown()) return;
        edit1_->setFocus();
        button2_->setEnabled(false);
    });
    // Key releases arrive at the browser itself, while mouse releases arrive at its viewport, so
    // both need the filter.
    helpRE_->installEventFilter(this);
    helpRE_->viewport()->installEventFilter(this);
}

void THelpSystemForm::BuildIndex(const QString& markdown) {
    // The manual's heading blocks, in order, give each index node its place in the text.
    std::vector<int> positions;
    // Every block with a heading level above zero counts as a heading, taken in document order.
    for (QTextBlock block = helpRE_->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) positions.push_back(block.position());
    }
    // Each node hangs under the nearest heading above it of a higher rank.
    std::vector<std::pair<int, QTreeWidgetItem*>> parents;
    std::size_t index = 0;
    for (const ManualHeading& heading : ManualHeadings(markdown)) {
        while (!parents.empty() && parents.back().first >= heading.level) parents.pop_back();
        auto* item = parents.empty()
                         ? new QTreeWidgetItem(treeView1_, QStringList{heading.title})
                         : new QTreeWidgetItem(parents.back().second, QStringList{heading.title});
        // The n-th markdown heading is paired with the n-th heading block purely by order. Any
        // node beyond the document's heading blocks gets 0, the start of the text.
        item->setData(0, kPositionRole, index < positions.size() ? positions[index] : 0);
        ++index;
        parents.emplace_back(heading.level, item);
    }
    // Only the top-level nodes start expanded.
    treeView1_->expandToDepth(0);
    // The index is never narrower than its longest entry at its depth: no entry loses its
    // end, however small the window (the text beside it gives way).
    const QFontMetrics metrics(treeView1_->font());
    const QStyle* style = treeView1_->style();
    // The focus frame margin plus one pixel, counted on both sides of the text.
    const int margin =
        2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, treeView1_) + 1);
    int widest = 0;
    for (QTreeWidgetItemIterator it(treeView1_); *it; ++it) {
        // The count includes the item itself, so a top-level entry reserves one indentation and
        // its child reserves two.
        int depth = 1;
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++depth;
        widest = std::max(widest, depth * treeView1_->indentation() +
                                      metrics.horizontalAdvance((*it)->text(0)) + margin);
    }
    const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Adds room for a vertical scroll bar, the frame on both sides, and 4 pixels of slack.
    treeView1_->setMinimumWidth(widest + scrollBar + 2 * treeView1_->frameWidth() + 4);
}

// Tab 1 is the word-search tab, the second one the constructor added.
bool THelpSystemForm::ReferenceTabShown() const { return pageControl1_->currentIndex() == 1; }

void THelpSystemForm::Reveal(const TextRange& range) {
    QTextCursor cursor(helpRE_->document());
    cursor.setPosition(range.start);
    cursor.setPosition(range.End(), QTextCursor::KeepAnchor);
    helpRE_->setFocus();
    helpRE_->setTextCursor(cursor);
    // The hit a quarter down the view, with the text that leads to it above.
    QScrollBar* bar = helpRE_->verticalScrollBar();
    // Scrolls so the hit's top sits a quarter of the view down. With a 400-pixel view and the
    // cursor 700 pixels into it, the value grows by 600 and the hit lands 100 pixels from the top.
    // ensureCursorVisible covers the case where the scroll range cannot reach that far.
    bar->setValue(bar->value() + helpRE_->cursorRect().top() - helpRE_->viewport()->height() / 4);
    helpRE_->ensureCursorVisible();
}

void THelpSystemForm::Search(bool continueSearch, const QString& word) {
    const QTextCursor cursor = helpRE_->textCursor();
    // The current selection goes to the search as start and length; for example, a selection from
    // 120 to 125 becomes {120, 5}. With nothing selected, no selection is passed.
    search_.SetSelection(
        cursor.hasSelection()
            ? std::optional<TextRange>(TextRange{cursor.selectionStart(),
                                                 cursor.selectionEnd() - cursor.selectionStart()})
            : std::nullopt);
    // On a miss the warning is shown and the cursor is left as it was.
    if (!search_.Search(continueSearch, word)) {
        AppDialogs().Message(this, NotFoundMessage(word), QString::fromLatin1(kNotFoundTitle),
                             Dialogs::Icon::Warning, Dialogs::Ok);
        return;
    }
    Reveal(*search_.Selection());
}

void THelpSystemForm::Button1Click() {
    Search(false, edit1_->text());
    // Next becomes enabled even when the first search missed.
    button2_->setEnabled(true);
}

void THelpSystemForm::Button2Click() { Search(true, edit1_->text()); }

void THelpSystemForm::TreeView1Click(QTreeWidgetItem* item) {
    if (!item) return;
    // From the node's own heading: the title may be mentioned earlier in the text.
    if (search_.SearchFrom(item->data(0, kPositionRole).toInt(), item->text(0))) {
        Reveal(*search_.Selection());
    } else {
        Search(false, item->text(0));
    }
}

void THelpSystemForm::ShowChapter(const QString& title) {
    show();
    raise();
    activateWindow();
    // Matches the exact title at any depth and uses the first match. An unknown title only shows
    // the window.
    const auto items = treeView1_->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
    if (!items.isEmpty()) {
        treeView1_->setCurrentItem(items.first());
        TreeView1Click(items.first());
    }
}

void THelpSystemForm::ShowStart() {
    show();
    raise();
    activateWindow();
    // Puts the caret at position 0 with no selection and scrolls to the top.
    helpRE_->setTextCursor(QTextCursor(helpRE_->document()));
    helpRE_->verticalScrollBar()->setValue(0);
}

void THelpSystemForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The manual from its start, with the caret there and nothing selected.
    QTextCursor start(helpRE_->document());
    helpRE_->setTextCursor(start);
    helpRE_->setFocus();
}

bool THelpSystemForm::eventFilter(QObject* watched, QEvent* event) {
    // Only key releases on the reference tab are handled. S and N match the buttons' mnemonics and
    // are consumed here.
    if (watched == helpRE_ && event->type() == QEvent::KeyRelease && ReferenceTabShown()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_S) {
            Button1Click();
            return true;
        }
        if (key == Qt::Key_N) {
            Button2Click();
            return true;
        }
    }
    if (watched == helpRE_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // A short selection made with the mouse becomes the word to search.
        const QString selected = helpRE_->textCursor().selectedText();
        // Selections of 1 to 127 characters are copied into the word box, and longer ones are
        // ignored. The event still goes on to the base filter.
        if (!selected.isEmpty() && selected.size() < 128) edit1_->setText(selected);
    }
    return QWidget::eventFilter(watched, event);
}
