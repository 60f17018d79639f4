#pragma once
// What an export says in the status bar once it is done: what it wrote and
// where. A run over every race that the user stopped keeps what the races
// done gave and says how far it got.
#include <QString>

namespace orvane::ui {

// "<what>を書き出しました: <where>"
QString WrittenReport(const QString& what, const QString& where);
// The report of a run over `total` races stopped after `done` of them.
QString StoppedRunReport(const QString& what, const QString& where, int done, int total);

}  // namespace orvane::ui
