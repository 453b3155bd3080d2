/*
 * Keeps the list of boxes that runs have written and, at a user's edit, takes the edited box off
 * it and mutes the rest. Each box carries its own state as a dynamic property, which draw keeps in
 * step with the palette.
 */
#include "ui/result_freshness.h"

#include <QLineEdit>
#include <QPalette>
#include <algorithm>

#include "ui/look.h"

namespace gear::ui {

namespace {
const char* const mutedProperty = "mutedResult";
}

void ResultFreshness::watch(QLineEdit* box)
{
    // textEdited fires for typing but not for setText, so a run filling a box is no edit.
    connect(box, &QLineEdit::textEdited, this, [this, box] { edited(box); });
}

void ResultFreshness::written(QLineEdit* box)
{
    if (std::find(written_.begin(), written_.end(), box) == written_.end()) written_.push_back(box);
    draw(box, false);
}

void ResultFreshness::edited(QLineEdit* box)
{
    written_.erase(std::remove(written_.begin(), written_.end(), box), written_.end());
    draw(box, false);
    for (QLineEdit* result : written_) draw(result, true);
}

bool ResultFreshness::isMuted(const QLineEdit* box) { return box->property(mutedProperty).toBool(); }

void ResultFreshness::draw(QLineEdit* box, bool muted)
{
    // A box never drawn lacks the property, which reads as false: not muted.
    if (isMuted(box) == muted) return;
    box->setProperty(mutedProperty, muted);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, muted ? colour::staleText : colour::text);
    box->setPalette(palette);
}

}  // namespace gear::ui
