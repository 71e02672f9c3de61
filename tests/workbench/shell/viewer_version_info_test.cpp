/*
 * Checks how version strings are read from the running program and from a file given by path. Each
 * result is a list of key=value lines, looked up by key. The failure cases are made from damaged
 * copies of this test's own executable, and they expect an empty list rather than an exception.
 */
#include "version_info.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vireth::workbench {
namespace {

// The build embeds the program's version strings into this test program too.
TEST(ReadVersionInfo, ListsTheTwelveKeysOfTheProgramInOrder)
{
    // The stale entry proves that the list is replaced, not appended to.
    QStringList info{QStringLiteral("left over")};
    ReadVersionInfo(info);

    QStringList keys;
    for (const QString &line : info)
        keys.append(line.section(u'=', 0, 0));
    EXPECT_EQ(keys, kVersionInfoKeys);
    EXPECT_EQ(VersionInfoValue(info, QStringLiteral("ProductName")),
              QStringLiteral("Vireth Utilities"));
    EXPECT_EQ(VersionInfoValue(info, QStringLiteral("FileVersion")), QStringLiteral("1.0.0.0"));
    EXPECT_EQ(VersionInfoValue(info, QStringLiteral("OriginalFilename")),
              QStringLiteral("viewer_test"));
    EXPECT_TRUE(VersionInfoValue(info, QStringLiteral("LegalCopyright")).contains(u'©'));
    EXPECT_EQ(VersionInfoValue(info, QStringLiteral("HomePage")),
              QStringLiteral("www.vireth.example"));
}

TEST(ReadVersionInfo, ReadsANamedFileLikeTheProgramItself)
{
    QStringList own;
    QStringList named;
    ReadVersionInfo(own);
    ReadVersionInfo(named, QCoreApplication::applicationFilePath());
    EXPECT_EQ(named, own);
}

// Copies of this program that lack the section in different ways.
QByteArray withoutVersionSection(QByteArray program)
{
    // Both names are 15 characters long, so the file's offsets stay valid and just the section's
    // name no longer matches. The program is passed by value, which leaves the caller's bytes
    // whole for the other cases.
    program.replace(".vireth_version", ".vireth_elsewhr");
    return program;
}

QByteArray truncated(const QByteArray &program)
{
    return program.first(program.size() / 2);
}

TEST(ReadVersionInfo, AFileWithoutVersionStringsLeavesTheListEmpty)
{
    QFile self(QCoreApplication::applicationFilePath());
    ASSERT_TRUE(self.open(QIODevice::ReadOnly));
    const QByteArray program = self.readAll();
    // The cases fail at different depths: no matching section, a section table past the end of the
    // file, 64 bytes that hold just an ELF64 header, plausible text without ELF structure, and no
    // bytes.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"elf_without_section", withoutVersionSection(program)},
        {"section_table_cut_off", truncated(program)},
        {"elf_header_only", program.first(64)},
        {"not_elf", QByteArrayLiteral("CompanyName=Vireth\0HomePage=x\0")},
        {"empty", QByteArray()},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closed before reading, so that the bytes are on disk when ReadVersionInfo opens the
        // path.
        file.close();

        QStringList info{QStringLiteral("left over")};
        ReadVersionInfo(info, path);
        EXPECT_TRUE(info.isEmpty()) << c.name;
    }
    // A path that cannot be opened is treated like a file without strings: the old entry goes and
    // nothing is thrown.
    QStringList missing{QStringLiteral("left over")};
    ReadVersionInfo(missing, dir.filePath(QStringLiteral("missing")));
    EXPECT_TRUE(missing.isEmpty());
}

} // namespace
} // namespace vireth::workbench
