#include "ui/app/single_instance.hpp"

#include <QLocalSocket>
#include <QUrl>
#include <memory>

#include "ui/base/per_user_server.hpp"

namespace orvane::ui {
namespace {

constexpr int kTimeoutMs = 2000;
const QByteArray kRaise = QByteArrayLiteral("raise");
// Nothing a start hands over is longer: a request beyond it is no start's.
constexpr qint64 kMaxRequestBytes = 64 * 1024;

}  // namespace

QString SingleInstance::DefaultName() { return PerUserServerName(QStringLiteral("OrvaneMutex")); }

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
}

bool SingleInstance::Claim(const QString& file) {
  if (name_.isEmpty()) return true;
  if (AskRunningInstance(file)) return false;
  // Nobody answered: a socket left behind by a program that ended abnormally is stale.
  QLocalServer::removeServer(name_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (server_.listen(name_)) return true;
  // Lost a race with another start that is listening now.
  return !AskRunningInstance(file);
}

// The request: a line "raise", then a line with the file to take, as a file
// URL (any character of a file name survives it), when there is one.
bool SingleInstance::AskRunningInstance(const QString& file) {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(kTimeoutMs) || !ServedBySameUser(socket)) return false;
  QByteArray request = kRaise + '\n';
  if (!file.isEmpty()) request += QUrl::fromLocalFile(file).toEncoded() + '\n';
  socket.write(request);
  socket.waitForBytesWritten(kTimeoutMs);
  socket.disconnectFromServer();
  return true;
}

void SingleInstance::OnConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    // The request is whole when the peer has gone; it may arrive in parts before.
    auto request = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [socket, request] {
      *request += socket->readAll();
      if (request->size() > kMaxRequestBytes) socket->abort();
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, request] {
      if (socket->isOpen()) *request += socket->readAll();
      socket->deleteLater();
      if (request->size() > kMaxRequestBytes) return;
      const QList<QByteArray> lines = request->split('\n');
      if (lines.value(0) != kRaise) return;
      emit RaiseRequested();
      const QUrl file = QUrl::fromEncoded(lines.value(1));
      if (file.isLocalFile()) emit FileHandedOver(file.toLocalFile());
    });
  }
}

}  // namespace orvane::ui
