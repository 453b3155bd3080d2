#include "ui/launcher/notice_window.h"

#include <QLabel>

#include "ui/common/controls.h"

namespace gear::ui {

NoticeWindow::NoticeWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("帮助"));
    setClientSize(this, 4680, 3090);  // placed by the window system
    withoutMaximiseButton(this);
    addLabel(this, "Label2", tr("声 明"), {1440, 240, 2055, 495})->setFont(songFont(26.25, true));
    addLabel(this, "Label1", tr("本软件纯属虚构,如有雷同存属巧合, "), {840, 1200, 2895, 255});
    addLabel(this, "Label3", tr("本软件现为测试阶段,一切后果自负"), {840, 1560, 3015, 255});
    // The contact line: one line in one script, so that one face draws it (Latin letters in a
    // Chinese line would come from the Latin face).
    QLabel* contact = addLabel(this, "Label4", tr("齿轮计算项目组"), {2760, 2160, 1215, 495});
    contact->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    addLabel(this, "Label5", tr("作者留"), {3240, 2520, 1215, 495})->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // In the free corner left of 作者留, clear of every designed label.
    QLabel* link =
        addLabel(this, "helpLink", QStringLiteral("<a href=\"help\">%1</a>").arg(tr("使用说明…").toHtmlEscaped()),
                 {240, 2520, 1455, 255});
    link->setTextFormat(Qt::RichText);
    link->resize(link->sizeHint().width(), link->height());  // as wide as the words it shows
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(link, &QLabel::linkActivated, this, &NoticeWindow::helpPageRequested);
}

}  // namespace gear::ui
