/*
 * Hooks a line edit so that losing the focus rewrites its text through normaliseAngle, before the
 * box itself handles the event.
 */
#include "ui/common/angle_box.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>

#include "kernel/angle_text.h"

namespace gear::ui {
namespace {

class AngleFocus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            auto* box = static_cast<QLineEdit*>(watched);
            normaliseAngle(box);
            box->setCursorPosition(0);  // a long text shows its start, where its degrees stand
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void normaliseAngle(QLineEdit* box)
{
    if (const auto decimal = decimalDegreesText(box->text().toStdString()))
        box->setText(QString::fromStdString(*decimal));
}

// The box owns the filter as its parent, so both go together; call this once per box, since each
// call installs another filter.
void makeAngleBox(QLineEdit* box) { box->installEventFilter(new AngleFocus(box)); }

}  // namespace gear::ui
