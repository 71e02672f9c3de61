/*
 * Sorts each script line into one of three actions: change the terminator, end the command or add
 * to it. FCommand and FLine carry the position from one feed to the next; FLine is the number the
 * next line would get, so 1 means that the command is still empty. FOpenComment and FInIgnored
 * carry an unfinished comment or ignored statement over to the following lines.
 */
#include "sql_command_splitter.h"

#include "script_type.h"
#include "text_rules.h"

#include <algorithm>

namespace vireth::conversion {

TSqlCommandSplitter::TSqlCommandSplitter(const TScriptType &type, Sink sink)
    : FSetCommand(upperLatin(type.command)),
      FCommentBegin(type.commentBegin),
      FCommentEnd(type.commentEnd),
      FSink(std::move(sink)),
      FTerminator(type.delimiter)
{
    for (const QByteArray &item : ignoreItems(type.ignoreCommand))
        FIgnoreItems.append(upperLatin(item));
}

void TSqlCommandSplitter::feed(QByteArrayView sourceLine)
{
    // Blanks after a terminator would otherwise hide it from the endsWith test below.
    QByteArray line = rightTrimmedText(sourceLine).toByteArray();
    bool skip = FOpenComment;
    if (!FInIgnored && startsIgnoredStatement(line))
        FInIgnored = true;
    if (FInIgnored || isCommentLine(line))
        skip = true;
    if (skip)
        skip = handleSkippedLine(line);

    if (!FSetCommand.isEmpty() && upperLatin(line).contains(FSetCommand))
        setTerminator(line);
    else if (line.endsWith(FTerminator))
        endCommand(std::move(line), skip);
    else
        addLine(line, skip);
}

int TSqlCommandSplitter::commandCount() const
{
    // At FLine 1 the current number is only reserved: after two finished commands FCommand is 3
    // and the count is 2.
    return FLine > 1 ? FCommand : FCommand - 1;
}

bool TSqlCommandSplitter::startsIgnoredStatement(QByteArrayView line) const
{
    const QByteArray upper = upperLatin(trimmedText(line));
    return std::any_of(FIgnoreItems.begin(), FIgnoreItems.end(),
                       [&](const QByteArray &item) { return upper.startsWith(item); });
}

bool TSqlCommandSplitter::isCommentLine(QByteArrayView line) const
{
    return !FCommentBegin.isEmpty() && trimmedText(line).startsWith(FCommentBegin);
}

bool TSqlCommandSplitter::handleSkippedLine(QByteArray &line)
{
    // Without a comment end in the dialect, a comment never reaches past its own line.
    FOpenComment = !(FCommentEnd.isEmpty() || line.contains(FCommentEnd));
    const QByteArray inside =
        upperLatin(trimmedText(removeAll(removeAll(line, FCommentEnd), FCommentBegin)));
    if (!isSpecialCommandName(inside))
        return true;
    // With "--" as comment begin and ";" as terminator, "-- reconnect" becomes "$$$RECONNECT;".
    // The added terminator lets feed end it as a command at once.
    line = kSpecialCommandPrefix.toByteArray() + inside + FTerminator;
    return false;
}

void TSqlCommandSplitter::setTerminator(QByteArrayView line)
{
    // With the command "SET TERM" and the terminator ";", the line "set term ^ ;" leaves "^".
    FTerminator = trimmedText(removeAll(removeAll(upperLatin(line), FSetCommand), FTerminator))
                      .toByteArray();
}

void TSqlCommandSplitter::endCommand(QByteArray line, bool skip)
{
    line.chop(FTerminator.size());
    if (!skip) {
        const bool blank = isBlankText(line);
        if (!blank)
            FSink(FCommand, FLine, line);
        // A terminator alone, with no line before it, uses up no command number.
        if (FLine != 1 || !blank) {
            ++FCommand;
            FLine = 1;
        }
    }
    // handleSkippedLine also sees the lines of an ignored statement and may have set FOpenComment
    // for want of a comment end; left set, it would make the next command be skipped.
    if (FInIgnored)
        FOpenComment = false;
    FInIgnored = false;
}

void TSqlCommandSplitter::addLine(const QByteArray &line, bool skip)
{
    // Comments and blank lines are dropped only before the first line of a command; later ones
    // belong to it and are numbered.
    if (FLine == 1 && (skip || isBlankText(line)))
        return;
    FSink(FCommand, FLine, line);
    ++FLine;
}

} // namespace vireth::conversion
