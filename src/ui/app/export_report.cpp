/*
 * Builds the status-bar texts an export shows: one for a finished write, and one for a stopped run
 * that says how many races the file holds.
 */
#include "ui/app/export_report.hpp"

#include <QDir>

namespace orvane::ui {

QString WrittenReport(const QString& what, const QString& where) {
  return QStringLiteral("%1を書き出しました: %2").arg(what, QDir::toNativeSeparators(where));
}

QString StoppedRunReport(const QString& what, const QString& where, int done, int total) {
  const QString place = QDir::toNativeSeparators(where);
  if (done == 0) return QStringLiteral("中止しました。レースのない%1を書き出しました: %2").arg(what, place);
  // For example, done 3 of total 12 reads as 1～3レース目 (全12レース), and done 1 reads as the first race
  // alone.
  const QString races = done == 1 ? QStringLiteral("1レース目") : QStringLiteral("1～%1レース目").arg(done);
  return QStringLiteral("中止しました。%1（全%2レース）の%3を書き出しました: %4")
      .arg(races, QString::number(total), what, place);
}

}  // namespace orvane::ui
