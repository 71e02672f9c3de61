/*
 * Collects a new rSQL script in an in-memory INI file and moves it onto the target in one step.
 * writeHeader has to come before the first writeLine, because it sets whether lines are scrambled.
 * commit comes last; without it the destructor removes the working file and the target keeps its
 * old content.
 */
#include "rsql_writer.h"

#include "conversion_messages.h"
#include "exception.h"
#include "ini_file.h"
#include "scramble.h"
#include "text_rules.h"

#include <QFile>
#include <QTemporaryFile>

#include <cstdio>

namespace vireth::conversion {

namespace {

[[noreturn]] void throwCannotWrite(const QString &fileName)
{
    throw EWin32Error(messageText(cannotWriteMessage(fileName)));
}

// A name beside `target` that no file has. The reserving file goes at once,
// so that the INI writer creates the working file with the usual permissions.
QString freeNameBeside(const QString &target)
{
    // Qt replaces the X's with characters that make the name unique. Staying in the target's
    // folder keeps the later rename within one file system.
    QTemporaryFile reserved(target + QStringLiteral(".XXXXXX"));
    if (!reserved.open())
        throwCannotWrite(target);
    return reserved.fileName();
}

QByteArray headerValue(QByteArrayView text, bool scrambled)
{
    const QByteArrayView trimmed = trimmedText(text);
    return scrambled ? scramble::scrambleValue(trimmed) : trimmed.toByteArray();
}

} // namespace

// FFile is opened on FWorkingFile, so the fields must stay declared in this order.
TRsqlWriter::TRsqlWriter(const QString &targetFileName)
    : FTarget(targetFileName),
      FWorkingFile(freeNameBeside(targetFileName)),
      FFile(std::make_unique<IniFile>(FWorkingFile))
{
}

TRsqlWriter::~TRsqlWriter()
{
    if (!FCommitted)
        QFile::remove(FWorkingFile);
}

void TRsqlWriter::writeHeader(const TRsqlHeader &header)
{
    FScrambled = header.scrambled;
    FFile->writeString("Tools", "Crypt", FScrambled ? "1" : "0");
    FFile->writeString("Tools", "Version", "1.1");
    // convertRsqlToSql unscrambles this value and compares it with the password that the user
    // gives.
    if (FScrambled)
        FFile->writeString("Tools", "Key", scramble::scrambleValue(header.password));
    const struct {
        const char *key;
        const QByteArray &value;
    } versionKeys[] = {
        {"Code", header.code}, {"OldVersion", header.oldVersion}, {"NewVersion", header.newVersion}};
    // A blank value leaves its key out altogether.
    for (const auto &k : versionKeys)
        if (!trimmedText(k.value).isEmpty())
            FFile->writeString("DataBase", k.key, headerValue(k.value, FScrambled));
    FFile->writeString("Connect", "User", header.user);
    // Comment keys count from Line0, unlike command lines, which count from L1. User and comments
    // stay unscrambled in every script.
    for (qsizetype i = 0; i < header.comment.size(); ++i)
        FFile->writeString("Comment", "Line" + QByteArray::number(i), header.comment[i]);
}

void TRsqlWriter::writeLine(int command, int line, QByteArrayView text)
{
    const QByteArray section = "Command" + QByteArray::number(command);
    const QByteArray key = "L" + QByteArray::number(line);
    try {
        // The mark goes in front of the already scrambled text; the reader strips it first.
        FFile->writeString(section, key,
                           '%' + (FScrambled ? scramble::scrambleLine(text) : text.toByteArray()));
    } catch (const EConvertError &) {
        // Raised anew to tell which line and command failed, which the INI writer cannot know.
        throw EConvertError("Line " + QByteArray::number(line) + " of command "
                            + QByteArray::number(command)
                            + " holds a character that an rSQL script cannot store");
    }
}

void TRsqlWriter::commit(int commandCount)
{
    FFile->writeInteger("DataBase", "Commands", commandCount);
    try {
        FFile->flush();
    } catch (const EWin32Error &) {
        // Names the target, since the user never chose the working file's name.
        throwCannotWrite(FTarget);
    }
    // std::rename replaces an existing target on POSIX systems, whereas QFile::rename refuses to.
    if (std::rename(QFile::encodeName(FWorkingFile).constData(),
                    QFile::encodeName(FTarget).constData())
        != 0)
        throwCannotWrite(FTarget);
    // Set only after the rename, so that a failure in any earlier step still makes the destructor
    // delete the working file.
    FCommitted = true;
}

} // namespace vireth::conversion
