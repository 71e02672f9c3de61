#pragma once

#include <QByteArray>
#include <QList>
#include <functional>

namespace vireth::conversion {

struct TScriptType;

// Cuts the lines of a plain SQL script into commands the way the script
// type's dialect reads them: commands end at lines that end with the current
// terminator, lines with the terminator-setting command change it, comments
// outside a command and statements of the ignore list are left out, and a
// comment naming a special command becomes that command ("$$$" + name).
//
// Lines arrive one by one through feed(); each line that belongs to a
// command is handed to the sink at once with its command number and its line
// number in that command, both counted from 1. Texts are compared byte by
// byte, so any 8-bit code page passes through.
class TSqlCommandSplitter {
public:
    using Sink = std::function<void(int command, int line, QByteArrayView text)>;

    TSqlCommandSplitter(const TScriptType &type, Sink sink);

    void feed(QByteArrayView sourceLine);
    // The number of commands handed out so far, the one being collected
    // included when it holds a line.
    int commandCount() const;

private:
    bool startsIgnoredStatement(QByteArrayView line) const;
    bool isCommentLine(QByteArrayView line) const;
    // Handles a line that lies in a comment or an ignored statement; returns
    // whether it is still to be skipped (false for a special command).
    bool handleSkippedLine(QByteArray &line);
    void setTerminator(QByteArrayView line);
    void endCommand(QByteArray line, bool skip);
    void addLine(const QByteArray &line, bool skip);

    QByteArray FSetCommand;   // upper-cased
    QList<QByteArray> FIgnoreItems;   // upper-cased
    QByteArray FCommentBegin;
    QByteArray FCommentEnd;
    Sink FSink;

    QByteArray FTerminator;
    int FCommand = 1;
    int FLine = 1;
    bool FOpenComment = false;
    bool FInIgnored = false;
};

} // namespace vireth::conversion
