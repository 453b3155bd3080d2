/*
 * Builds a small window of fixed size with a caption and one button, which hides the window before
 * it emits dismissed().
 */
#include "ui/common/error_box.h"

#include <QLabel>
#include <QPushButton>

#include "ui/common/controls.h"

namespace gear::ui {

ErrorBox::ErrorBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Form3"));
    setClientSize(this, 3210, 855);
    // This fixes the window at its present size, so the client size has to be set before it.
    withoutMaximiseButton(this);
    move(pixels(6555), pixels(4545));
    addLabel(this, "Label1", tr("数据有误,请重新检查输入,谢谢"), {240, 120, 3135, 375})
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPushButton* ok = addButton(this, "Command1", tr("确定"), {960, 360, 1215, 375});
    connect(ok, &QPushButton::clicked, this, [this] {
        hide();
        emit dismissed();
    });
}

}  // namespace gear::ui
