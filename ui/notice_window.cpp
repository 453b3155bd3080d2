/*
 * Lays out a titled window of fixed labels; it makes no connections, so nothing here reacts to
 * input.
 */
#include "ui/notice_window.h"

#include <QLabel>

#include "ui/controls.h"

namespace gear::ui {

NoticeWindow::NoticeWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("帮助"));
    setClientSize(this, 4680, 3090);  // placed by the window system
    withoutMaximiseButton(this);
    addLabel(this, "Label2", QStringLiteral("声 明"), {1440, 240, 2055, 495})->setFont(songFont(26.25, true));
    addLabel(this, "Label1", QStringLiteral("本软件纯属虚构,如有雷同存属巧合, "), {840, 1200, 2895, 255});
    addLabel(this, "Label3", QStringLiteral("本软件现为测试阶段,一切后果自负"), {840, 1560, 3015, 255});
    QLabel* contact = addLabel(this, "Label4", QStringLiteral("gearcalc\n项目"), {2760, 2160, 1215, 495});
    contact->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // This box starts at 2520, above the contact label's bottom edge at 2160 + 495 = 2655, so the
    // two overlap; top alignment starts each text at its own box's upper edge.
    addLabel(this, "Label5", QStringLiteral("作者留"), {3240, 2520, 1215, 495})
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace gear::ui
