// 使用说明: a short page on what each window does, the keys, and where the record goes. A window
// of its own, opened with F1 or the right-click menu on a sheet and from the notice window.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace gear::ui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    QTextBrowser* page() const { return page_; }

private:
    QTextBrowser* page_;
};

// The page's text, as HTML.
QString helpPageHtml();

}  // namespace gear::ui
