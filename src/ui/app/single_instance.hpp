#pragma once
// One running program per user: the first start listens on a local socket
// named after "OrvaneMutex" in the user's runtime folder; a later start
// connects, asks the first to raise its window, hands over the archive it was
// started with, and ends.
#include <QLocalServer>
#include <QObject>
#include <QString>

namespace orvane::ui {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // "OrvaneMutex" in the per-user runtime folder (Windows: a pipe name of the
  // user's logon session). Empty when no name of the user's own can be had.
  static QString DefaultName();

  explicit SingleInstance(QString name = DefaultName(), QObject* parent = nullptr);

  // True when this is the first instance (it now listens, or runs unguarded
  // without a name); false when another instance runs and has been asked to
  // raise itself and, when `file` is not empty, to take that file.
  bool Claim(const QString& file = {});

 signals:
  // Another start asked this instance to bring its window to the front.
  void RaiseRequested();
  // Another start was given this file (an absolute path) to open.
  void FileHandedOver(const QString& path);

 private:
  bool AskRunningInstance(const QString& file);
  void OnConnection();

  QString name_;
  QLocalServer server_;
};

}  // namespace orvane::ui
