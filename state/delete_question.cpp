#include "state/delete_question.h"

namespace state {

namespace {

// Enough to recognise a choice made by hand; a whole game's screenshots fit in no box.
constexpr int kNamedFiles = 3;

} // namespace

QString DeleteQuestion(const QString& are_you_sure, const QStringList& names)
{
    return DeleteQuestion(are_you_sure, names, QString());
}

QString DeleteQuestion(const QString& are_you_sure, const QStringList& names, const QString& game)
{
    const QString of_game = game.isEmpty() ? QString() : " of " + game;
    if (names.isEmpty())
        return are_you_sure + of_game + "?";
    const QStringList named = names.mid(0, kNamedFiles);
    const qsizetype more = names.size() - named.size();
    QString listed;
    if (more > 0)
        listed = named.join(", ") + " and " + QString::number(more) + " more";
    else if (named.size() > 1)
        listed = named.mid(0, named.size() - 1).join(", ") + " and " + named.last();
    else
        listed = named.value(0);
    return are_you_sure + " " + listed + of_game + "?";
}

} // namespace state
