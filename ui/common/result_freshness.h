// Results that no longer belong to the inputs. Each run tells which boxes it read and which it
// wrote; a result was computed from the boxes its run read among those the sheet's table says it
// may be computed from. It is drawn muted (grey text on its own background) once one of those is
// edited by the user or goes muted itself, and current again when a run writes it from current
// boxes. Its text never changes.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <set>

class QLineEdit;

namespace gear::ui {

class ResultFreshness : public QObject {
public:
    using QObject::QObject;

    // Follows the user's edits of this box.
    void watch(QLineEdit* box);
    // The boxes a run may compute `result` from; without a declaration, all that its run read.
    void mayComputeFrom(QLineEdit* result, std::set<QLineEdit*> sources);

    // One run, between begin and end: what it reads and what it writes.
    void beginRun();
    void read(QLineEdit* box);
    void written(QLineEdit* box);
    void endRun();
    // What the last run read.
    const std::set<QLineEdit*>& lastReads() const { return runReads_; }

    // The texts the last calculation and the re-checks after it read, as they stood when each run
    // ended: the measurement checks belong to them. A calculation forgets those of earlier ones.
    void startCalculation() { readTexts_.clear(); }
    // The boxes whose text differs now from what those runs read (a degree text and its decimal
    // degrees are the same reading), with the text they read.
    std::map<const QLineEdit*, QString> changedSinceRead() const;

    static bool isMuted(const QLineEdit* box);

private:
    void edited(QLineEdit* box);
    void mute(QLineEdit* box);
    static void draw(QLineEdit* box, bool muted);

    bool inRun_ = false;
    std::set<QLineEdit*> runReads_, runWrites_;
    std::map<QLineEdit*, std::set<QLineEdit*>> sources_;       // from the sheet's table
    std::map<QLineEdit*, std::set<QLineEdit*>> computedFrom_;  // a written box and what it came from
    std::map<const QLineEdit*, QString> readTexts_;
};

}  // namespace gear::ui
