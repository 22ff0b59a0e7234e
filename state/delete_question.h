#pragma once

#include <QString>
#include <QStringList>

namespace state {

// The question asked before files go: the message table's "Are you sure to delete", then what
// goes and a question mark ("Are you sure to delete sws_006.png?"). The box stands over the list,
// so the question itself has to say which files the Yes acts on. Of many files it names the first
// few and tells how many more ("a.png, b.png, c.png and 4 more"), so the box stays small.
QString DeleteQuestion(const QString& are_you_sure, const QStringList& names);
// The same for files of one game, named after them ("... sws_003.avi of Alpha Caverns?"): a page
// that goes back to its first game on its own (after a box closes) may show another game's files
// of the same names under the question. An empty game names none.
QString DeleteQuestion(const QString& are_you_sure, const QStringList& names, const QString& game);

} // namespace state
