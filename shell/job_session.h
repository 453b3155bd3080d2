// The job the windows hold, kept in a file (job/job_file.h): 打开, 保存 and 另存为 (Ctrl+O, Ctrl+S,
// Ctrl+Shift+S) in the sheets' and the pair window's context menus and on the launcher's, with the
// last five files; the file's name and a mark for changes not saved in every window's title;
// closing the last window of a changed job asks whether to save it. Opening replays the runs, so
// the results are the program's own, and says which boxes came out other than the file holds them.
// A file that cannot be read changes no window; a save writes the whole file or nothing.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

#include "job/job_file.h"

class QMenu;
class QWidget;

namespace gear::shell {

class Shell;

class JobSession : public QObject {
    Q_OBJECT
public:
    explicit JobSession(Shell& shell);
    ~JobSession() override;

    // A window of the job: its shortcuts, its menu entries, its title, its close.
    void adopt(QWidget* window);

    // The job as the windows hold it now.
    job::Job currentJob() const;

    // Opens `path` into the windows, after asking to save a changed job; false (with the message
    // shown, or in `error`) when it cannot be read, and then nothing was asked and no window changed.
    bool openFile(const QString& path, QString* error = nullptr);
    // The same without asking; `quiet` shows no message box (the export).
    bool openWithoutAsking(const QString& path, QString* error, bool quiet);
    // Writes the job to `path`; false with the message shown (or in `error`) when it cannot, and
    // then the file as it was stays.
    bool saveTo(const QString& path, QString* error = nullptr);
    bool save();    // to its file, or as a new one
    bool saveAs();  // asks for a name
    void open();    // asks for a file

    QString filePath() const { return path_; }
    bool isModified() const;
    QStringList recentFiles() const;
    // The boxes that came out of the last opening's replay other than the file holds them, one line
    // a sheet; empty when all agreed.
    const QStringList& differingAfterOpen() const { return differing_; }
    // While true a failed run during the replay shows no error box.
    bool replaying() const { return replaying_; }

    // Asks whether to save a changed job before it goes: true when it may go.
    bool mayDiscard(QWidget* parent);

    // What the messages of a refused file say, in the windows' language.
    static QString readErrorText(const job::ReadError& error);

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool openJob(const QString& path, QString* error, bool quiet, bool ask);
    void addMenuEntries(QMenu& menu);
    void showTitles();
    void scheduleCheck();
    void checkModified();
    void remember(const QString& path);
    void restore(const job::Job& job);
    void warn(QWidget* parent, const QString& title, const QString& text) const;
    QWidget* activeJobWindow() const;
    bool isLastJobWindow(const QWidget* closing) const;

    Shell& shell_;
    QString path_;
    std::string savedText_;  // the job as last opened or saved, to tell whether it changed
    bool modified_ = false;
    bool checkPending_ = false;
    bool replaying_ = false;
    bool quiet_ = false;
    QStringList differing_;
    QList<QPointer<QWidget>> windows_;
};

}  // namespace gear::shell
