#include "ui/pair/placeholder_room.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>

namespace gear::ui {
namespace {

class PlaceholderRoom final : public QObject {
public:
    static constexpr const char* name = "placeholderRoom";
    explicit PlaceholderRoom(QLineEdit& box) : QObject(&box), box_(box)
    {
        setObjectName(QString::fromLatin1(name));
        box.installEventFilter(this);
    }
    void set(const QString& whole, const QString& least)
    {
        whole_ = whole;
        least_ = least;
        choose();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) choose();
        return false;
    }

private:
    void choose()
    {
        // The text's room: inside the frame and the line edit's own margin of 2 on each side.
        const int frame = box_.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box_);
        const QMargins margins = box_.textMargins();
        const int room = box_.width() - 2 * frame - 4 - margins.left() - margins.right();
        const QString& shown = box_.fontMetrics().horizontalAdvance(whole_) <= room ? whole_ : least_;
        if (box_.placeholderText() != shown) box_.setPlaceholderText(shown);
    }

    QLineEdit& box_;
    QString whole_, least_;
};

}  // namespace

void fitPlaceholder(QLineEdit& box, const QString& whole, const QString& least)
{
    // Found by its name: without a meta-object of its own, a cast by type would take any child.
    auto* room = static_cast<PlaceholderRoom*>(
        box.findChild<QObject*>(QString::fromLatin1(PlaceholderRoom::name), Qt::FindDirectChildrenOnly));
    if (!room) room = new PlaceholderRoom(box);
    room->set(whole, least);
}

}  // namespace gear::ui
