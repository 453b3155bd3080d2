/*
 * Filters the whole application's events and turns a plain Return or Enter on the focused, enabled
 * and visible button into a click.
 */
#include "ui/common/return_presses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace gear::ui {
namespace {

class ReturnPresses final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // The keypad's Enter carries KeypadModifier, so that one is allowed; Ctrl, Shift or Alt
        // leaves the key to others.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        // Only the focused button itself: the event climbs to its parents when it is ignored.
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || button != QApplication::focusWidget() || !button->isEnabled() || !button->isVisible())
            return false;
        button->click();
        // Consumes the key, so the button does not handle it as well.
        return true;
    }
};

}  // namespace

// The application owns the filter.
void pressButtonsOnReturn(QApplication& app) { app.installEventFilter(new ReturnPresses(&app)); }

}  // namespace gear::ui
