/*
 * Tracks which results were computed from which boxes and mutes those whose inputs have moved on.
 * A run is bracketed by beginRun and endRun; the reads and writes reported between them become the
 * links in computedFrom_ when it ends. An edit by the user then follows these links from box to
 * result, through results that fed other results.
 */
#include "ui/common/result_freshness.h"

#include <QLineEdit>
#include <QPalette>
#include <algorithm>

#include "kernel/angle_text.h"
#include "ui/common/look.h"

namespace gear::ui {

namespace {
const char* const mutedProperty = "mutedResult";
}

void ResultFreshness::watch(QLineEdit* box)
{
    // textEdited fires for the user's typing and not for setText, so a run that fills a box does
    // not count as an edit.
    connect(box, &QLineEdit::textEdited, this, [this, box] { edited(box); });
}

void ResultFreshness::beginRun()
{
    inRun_ = true;
    runReads_.clear();
    runWrites_.clear();
}

void ResultFreshness::read(QLineEdit* box)
{
    if (inRun_) runReads_.insert(box);
}

void ResultFreshness::written(QLineEdit* box)
{
    if (inRun_) runWrites_.insert(box);
}

void ResultFreshness::mayComputeFrom(QLineEdit* result, std::set<QLineEdit*> sources)
{
    sources_[result] = std::move(sources);
}

void ResultFreshness::endRun()
{
    inRun_ = false;
    // Taken at the end of the run, so a box that was both read and written is kept with its new
    // text.
    for (const QLineEdit* box : runReads_) readTexts_[box] = box->text();
    for (QLineEdit* box : runWrites_) {
        std::set<QLineEdit*>& from = computedFrom_[box];
        from.clear();
        const auto declared = sources_.find(box);
        for (QLineEdit* read : runReads_) {
            // With a and b declared and a and c read, only a is linked; a box is never its own
            // source.
            if (read != box && (declared == sources_.end() || declared->second.count(read) != 0)) from.insert(read);
        }
        draw(box, false);
    }
    // A box the run read but did not write itself carries its own state into its results: a result
    // computed from a muted box does not belong to the inputs either.
    for (QLineEdit* box : runWrites_) {
        const std::set<QLineEdit*>& from = computedFrom_[box];
        if (std::any_of(from.begin(), from.end(),
                        [this](QLineEdit* read) { return runWrites_.count(read) == 0 && isMuted(read); }))
            mute(box);
    }
}

std::map<const QLineEdit*, QString> ResultFreshness::changedSinceRead() const
{
    auto reading = [](const QString& text) {
        const std::string plain = text.toStdString();
        return decimalDegreesText(plain).value_or(plain);
    };
    std::map<const QLineEdit*, QString> changed;
    for (const auto& [box, text] : readTexts_) {
        // The plain comparison comes first and spares unchanged boxes the conversion.
        if (box->text() != text && reading(box->text()) != reading(text)) changed.emplace(box, text);
    }
    return changed;
}

void ResultFreshness::edited(QLineEdit* box)
{
    // Typed by the user, the box is an input now, current by definition.
    computedFrom_.erase(box);
    draw(box, false);
    // Typing the old value back does not lift the muting; only a new run or an edit of the result
    // itself does.
    for (const auto& [result, inputs] : computedFrom_) {
        if (result != box && inputs.count(box) != 0) mute(result);
    }
}

// Muted, and so is every result computed from it.
void ResultFreshness::mute(QLineEdit* box)
{
    // Stops the recursion where boxes were computed from each other, as each is marked before its
    // results are visited.
    if (isMuted(box)) return;
    draw(box, true);
    for (const auto& [result, inputs] : computedFrom_) {
        if (result != box && inputs.count(box) != 0) mute(result);
    }
}

// A box that was never muted lacks the property, which reads as false.
bool ResultFreshness::isMuted(const QLineEdit* box) { return box->property(mutedProperty).toBool(); }

void ResultFreshness::draw(QLineEdit* box, bool muted)
{
    if (isMuted(box) == muted) return;
    box->setProperty(mutedProperty, muted);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, muted ? colour::staleText : colour::text);
    box->setPalette(palette);
}

}  // namespace gear::ui
