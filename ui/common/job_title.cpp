/*
 * Keeps a job's text at the end of a window's title, even when the window sets a new title later.
 * The text is stored as a property on the window, where both the event filter and plainTitle read
 * it.
 */
#include "ui/common/job_title.h"

#include <QEvent>
#include <QObject>
#include <QVariant>
#include <QWidget>

namespace gear::ui {
namespace {

const char* const jobPartProperty = "gearcalcJobTitle";
// The follower is found by its name: a class without its own meta-object would match any child.
const char* const followerName = "gearcalcJobTitleFollower";

QString jobPartOf(const QWidget* window) { return window->property(jobPartProperty).toString(); }

// Puts the job's part back after a title the window set itself.
class JobTitleFollower final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // setWindowTitle below sends this same event again before it returns; busy_ keeps that
        // nested call from doing anything.
        if (event->type() == QEvent::WindowTitleChange && !busy_) {
            auto* window = static_cast<QWidget*>(watched);
            const QString part = jobPartOf(window);
            if (!part.isEmpty() && !window->windowTitle().endsWith(part)) {
                busy_ = true;
                window->setWindowTitle(window->windowTitle() + part);
                busy_ = false;
            }
        }
        return false;
    }

private:
    bool busy_ = false;
};

}  // namespace

QString plainTitle(const QWidget* window)
{
    QString title = window->windowTitle();
    const QString part = jobPartOf(window);
    if (!part.isEmpty() && title.endsWith(part)) title.chop(part.size());
    return title;
}

void setJobTitle(QWidget* window, const QString& jobPart)
{
    // Read before the property changes, because the old part can be cut off only while it is still
    // stored.
    const QString plain = plainTitle(window);
    if (!window->findChild<QObject*>(QLatin1String(followerName), Qt::FindDirectChildrenOnly)) {
        auto* follower = new JobTitleFollower(window);
        follower->setObjectName(QLatin1String(followerName));
        window->installEventFilter(follower);
    }
    // The property has to change before the title: otherwise the filter would still find the old
    // part and append it to the new title.
    window->setProperty(jobPartProperty, jobPart);
    window->setWindowTitle(plain + jobPart);
}

}  // namespace gear::ui
