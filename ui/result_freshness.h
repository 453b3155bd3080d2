// Results that no longer belong to the inputs: once the user edits any box after a run, every box
// that a run wrote and the user has not edited since is drawn muted (grey text on its own
// background) until a run writes it again. Its text never changes.
#pragma once

#include <QObject>
#include <vector>

class QLineEdit;

namespace gear::ui {

class ResultFreshness : public QObject {
public:
    using QObject::QObject;

    // Follows the user's edits of this box.
    void watch(QLineEdit* box);
    // A run wrote the box: it is current again.
    void written(QLineEdit* box);

    static bool isMuted(const QLineEdit* box);

private:
    void edited(QLineEdit* box);
    static void draw(QLineEdit* box, bool muted);

    std::vector<QLineEdit*> written_;  // written by a run, not edited since
};

}  // namespace gear::ui
