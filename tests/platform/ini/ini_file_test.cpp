/*
 * Checks how IniFile reads, changes and saves INI files, always on real files in a temporary
 * folder of the test's own. Reading tests write raw bytes with writeFile, construct an IniFile on
 * the returned path and ask it for values. Writing tests change an IniFile, call flush and compare
 * the bytes on disk through fileText, because changes show in the object at once but reach the
 * file only with the flush. Tables of cases cover the reading rules, the forms of integers and the
 * texts that a write must refuse.
 */
#include "exception.h"
#include "ini/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <random>

using vireth::IniEntry;
using vireth::IniFile;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString path(const QString &name = QStringLiteral("test.ini")) const
    {
        return FDir.filePath(name);
    }

    // Replaces the whole file and returns its path, so that the call can stand in the constructor
    // of an IniFile. The QFile closes on return, so the bytes are written before anyone reads
    // them.
    QString writeFile(const QByteArray &text, const QString &name = QStringLiteral("test.ini")) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path(name);
    }

    // Opened without text mode, so that line ends are compared as they are on disk.
    QByteArray fileText(const QString &name = QStringLiteral("test.ini")) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir FDir;
};

// ---- reading rules ----

struct ReadCase {
    const char *name;
    QByteArray text;
    QByteArray section;
    QByteArray key;
    std::optional<QByteArray> expected; // nothing: the key is missing
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class IniReadTest : public IniFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniReadTest, ReadsValue)
{
    const ReadCase &c = GetParam();
    const IniFile ini(writeFile(c.text));
    // The two checks together tell a missing key from an empty value: for "A=" hasKey is true and
    // the value is empty, while a missing key gives the default.
    EXPECT_EQ(ini.hasKey(c.section, c.key), c.expected.has_value());
    EXPECT_EQ(ini.readString(c.section, c.key, "<missing>"), c.expected.value_or("<missing>"));
}

using namespace Qt::Literals::StringLiterals;

// In the mixed case "C=3\r\r\nD=4" holds a lone CR and then a CR LF, which makes an empty line
// between the two keys. One pair of matching quotes is dropped after trimming, so ""x"" gives "x"
// with its inner quotes, while a lone quote stays. 0xC0 and 0xE0 differ by 0x20 just as A and a
// do, yet must not match, so case is ignored for ASCII letters only. The _ba literals keep their
// length, where a plain literal would end at its zero byte.
INSTANTIATE_TEST_SUITE_P(Rules, IniReadTest, ::testing::Values(
    ReadCase{"crlf_line_endings", "[S]\r\nA=1\r\nB=2\r\n", "S", "B", "2"},
    ReadCase{"lf_line_endings", "[S]\nA=1\nB=2\n", "S", "B", "2"},
    ReadCase{"lone_cr_line_endings", "[S]\rA=1\rB=2", "S", "B", "2"},
    ReadCase{"mixed_line_endings", "[S]\r\nA=1\rB=2\nC=3\r\r\nD=4", "S", "D", "4"},
    ReadCase{"double_quoted_value", "[S]\nA=\"  x  \"\n", "S", "A", "  x  "},
    ReadCase{"single_quoted_value", "[S]\nA= 'x' \n", "S", "A", "x"},
    ReadCase{"unmatched_quotes_kept", "[S]\nA=\"x'\n", "S", "A", "\"x'"},
    ReadCase{"lone_quote_kept", "[S]\nA=\"\n", "S", "A", "\""},
    ReadCase{"one_pair_of_quotes_dropped", "[S]\nA=\"\"x\"\"\n", "S", "A", "\"x\""},
    ReadCase{"value_trimmed_of_blanks_and_tabs", "[S]\nA= \t x \t y \t\n", "S", "A", "x \t y"},
    ReadCase{"key_trimmed", "[S]\n \t A \t= 1\n", "S", "A", "1"},
    ReadCase{"value_after_first_equals", "[S]\nA=b=c\n", "S", "A", "b=c"},
    ReadCase{"empty_value", "[S]\nA=\n", "S", "A", ""},
    ReadCase{"names_match_without_case", "[TOOLS]\ncrypt=1\n", "Tools", "CRYPT", "1"},
    ReadCase{"bytes_above_127_match_exactly", "[S]\n\xC0=1\n", "S", "\xE0", std::nullopt},
    ReadCase{"duplicate_key_first_value", "[S]\nA=1\na=2\n", "S", "A", "1"},
    ReadCase{"repeated_section_merged", "[S]\nA=1\n[T]\nB=2\n[s]\nC=3\n", "S", "C", "3"},
    ReadCase{"repeated_section_first_value", "[S]\nA=1\n[S]\nA=2\n", "S", "A", "1"},
    ReadCase{"line_before_first_section_ignored", "A=1\n[S]\n", "S", "A", std::nullopt},
    ReadCase{"header_without_bracket", "[S\nA=1\n", "S", "A", "1"},
    ReadCase{"blanks_around_header", "  [ S ] tail\nA=1\n", "S", "A", "1"},
    ReadCase{"zero_byte_is_kept", "[S]\nA=x\0y\n"_ba, "S", "A", "x\0y"_ba},
    ReadCase{"missing_key", "[S]\nA=1\n", "S", "B", std::nullopt},
    ReadCase{"missing_section", "[S]\nA=1\n", "T", "A", std::nullopt}),
    [](const ::testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

TEST_F(IniFileTest, SectionEntriesSkipEmptyValuesButKeysKeepThem)
{
    // Of these lines L2 and L1 give entries. The line without an equals sign is no entry, l2
    // repeats L2 so the first value counts, and Line0 is empty, so it shows among the keys but not
    // among the entries.
    const IniFile ini(writeFile("[Command1]\nL2=%b\nno equals sign\nL1=%a\nLine0=\nl2=%dup\n"));
    const QList<IniEntry> entries = ini.readSectionEntries("COMMAND1");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].key, "L2");
    EXPECT_EQ(entries[0].value, "%b");
    EXPECT_EQ(entries[1].key, "L1");
    EXPECT_EQ(entries[1].value, "%a");
    EXPECT_EQ(ini.readSectionKeys("command1"), (QList<QByteArray>{"L2", "L1", "Line0"}));
}

TEST_F(IniFileTest, SectionNamesOnceEachInFileOrder)
{
    // [b] is the same section as [B], so it adds no name, and the first spelling is the one
    // returned.
    const IniFile ini(writeFile("[B]\n[A]\n[b]\n"));
    EXPECT_EQ(ini.readSectionNames(), (QList<QByteArray>{"B", "A"}));
    EXPECT_TRUE(ini.hasSection("a"));
    EXPECT_FALSE(ini.hasSection("C"));
}

TEST_F(IniFileTest, MissingFileReadsAllDefaults)
{
    // A file that doesn't exist is no error: construction succeeds and the object behaves like an
    // empty file.
    const IniFile ini(path(QStringLiteral("absent.ini")));
    EXPECT_EQ(ini.readString("DataBase", "Code", "EVERYTHING"), "EVERYTHING");
    EXPECT_EQ(ini.readInteger("DataBase", "Commands", 0), 0);
    EXPECT_TRUE(ini.readSectionEntries("Command1").isEmpty());
    EXPECT_TRUE(ini.readSectionNames().isEmpty());
}

TEST_F(IniFileTest, LongValueIsReadWhole)
{
    // 102400 bytes, so that a fixed line buffer of a smaller size would show as a cut value.
    const QByteArray value(100 * 1024, 'v');
    const IniFile ini(writeFile("[S]\r\nA=%" + value + "\r\n"));
    EXPECT_EQ(ini.readString("S", "A"), "%" + value);
}

TEST_F(IniFileTest, GarbageNeverCrashes)
{
    // A fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(42);
    QByteArray garbage(1 << 20, Qt::Uninitialized);
    for (char &c : garbage)
        c = char(random());
    // Brackets, equals signs and line ends often, so that every kind of line occurs.
    for (qsizetype i = 0; i < garbage.size(); i += 7)
        garbage[i] = "[]=\r\n\0"[random() % 6];
    garbage += QByteArray(8 << 20, '='); // a huge last line without line end
    IniFile ini(writeFile(garbage));
    // Entries leave out empty values, and of repeated keys the first counts. Each key listed must
    // therefore read back as something not empty, or the two ways of reading disagree.
    for (const QByteArray &section : ini.readSectionNames()) {
        for (const IniEntry &entry : ini.readSectionEntries(section))
            EXPECT_EQ(ini.readString(section, entry.key).isEmpty(), false);
    }
    // Writing and flushing must work on such content as well. The value is read after the flush,
    // which rewrites all of the garbage around it.
    ini.writeString("Added", "Key", "value");
    ini.flush();
    EXPECT_EQ(ini.readString("Added", "Key"), "value");
}

struct IntegerCase {
    const char *name;
    friend void PrintTo(const IntegerCase &c, std::ostream *os) { *os << c.name; }
    QByteArray value;
    int expected;
};

class IniIntegerTest : public IniFileTest, public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(IniIntegerTest, ReadsInteger)
{
    const IniFile ini(writeFile("[DataBase]\nCommands=" + GetParam().value + "\n"));
    // The default of -99 is no expected value of a valid form, so getting it means that the text
    // was refused.
    EXPECT_EQ(ini.readInteger("DataBase", "Commands", -99), GetParam().expected);
}

// A text counts only as a whole: 12abc gives the default and not 12. 2147483648 is one more than
// an int holds and must not wrap round to a negative number. The smallest value is written as a
// subtraction because 2147483648 itself does not fit an int.
INSTANTIATE_TEST_SUITE_P(Forms, IniIntegerTest, ::testing::Values(
    IntegerCase{"decimal", "12", 12},
    IntegerCase{"trimmed", " 12 ", 12},
    IntegerCase{"negative", "-7", -7},
    IntegerCase{"plus_sign", "+3", 3},
    IntegerCase{"hexadecimal", "0x1F", 31},
    IntegerCase{"largest", "2147483647", 2147483647},
    IntegerCase{"smallest", "-2147483648", -2147483647 - 1},
    IntegerCase{"above_range", "2147483648", -99},
    IntegerCase{"far_above_range", "99999999999999999999", -99},
    IntegerCase{"not_a_number", "abc", -99},
    IntegerCase{"trailing_text", "12abc", -99},
    IntegerCase{"hex_prefix_only", "0x", -99},
    IntegerCase{"sign_only", "-", -99},
    IntegerCase{"empty", "", -99}),
    [](const ::testing::TestParamInfo<IntegerCase> &info) { return std::string(info.param.name); });

// ---- writing ----

TEST_F(IniFileTest, WrittenValuesReadBackExactly)
{
    // Many of these would change under the reading rules if they were written bare: outer blanks
    // and tabs are trimmed, and 'single' would lose its quotes. The writer has to put a pair of
    // quotes around such values, which reading then takes off again.
    const QList<QByteArray> values = {
        "plain", "", " leading blank", "trailing blank ", "\ttab", "tab\t", "'single'",
        "\"double\"", "\"unmatched", "'", "a=b", "[not a section]", "%  add PRICE",
        "\xCF\xF0\xE8\xE2\xE5\xF2", "\"' mixed '\"", " ",
    };
    {
        // The writer lives in its own block, so the checks below use a new object that can know
        // the values only from the file.
        IniFile ini(path());
        for (qsizetype i = 0; i < values.size(); ++i)
            ini.writeString("Command1", "L" + QByteArray::number(i + 1), values[i]);
        ini.writeInteger("DataBase", "Commands", -5);
        ini.flush();
    }
    const IniFile ini(path());
    for (qsizetype i = 0; i < values.size(); ++i)
        EXPECT_EQ(ini.readString("Command1", "L" + QByteArray::number(i + 1)), values[i]) << i;
    EXPECT_EQ(ini.readInteger("DataBase", "Commands", 0), -5);
    // The empty value must have its key in the file too, since readSectionKeys counts keys without
    // a value.
    EXPECT_EQ(ini.readSectionKeys("Command1").size(), values.size());
}

TEST_F(IniFileTest, WritesInPlaceAppendAndKeepOtherLines)
{
    // The text has LF line ends and none after the last line, so the flush has to supply both.
    IniFile ini(writeFile("; comment\n[S]\n  A = 1 ; old\nB=2\n\n[T]\nC=3"));
    ini.writeString("s", "a", "5");
    ini.writeString("S", "New", "x");
    ini.writeString("T", "D", " 4");
    ini.writeString("U", "K", "v");
    EXPECT_EQ(ini.readString("S", "A"), "5"); // visible before the flush
    ini.flush();
    // A keeps its indentation and the blank before the equals sign, while all that follows is
    // replaced, " ; old" included. New goes after B, the last entry, and before the empty line. D
    // gets quotes because of its leading blank, and the unknown section U is added at the end. All
    // lines now end in CR LF.
    EXPECT_EQ(fileText(), "; comment\r\n[S]\r\n  A =5\r\nB=2\r\nNew=x\r\n\r\n[T]\r\nC=3\r\n"
                          "D=\" 4\"\r\n[U]\r\nK=v\r\n");
    EXPECT_EQ(ini.readString("T", "D"), " 4");
}

TEST_F(IniFileTest, NewKeyOfRepeatedSectionFollowsItsLastEntry)
{
    // S appears twice. The new key belongs after B=2 in the second block, not after A=1 in the
    // first.
    IniFile ini(writeFile("[S]\r\nA=1\r\n[T]\r\n[S]\r\nB=2\r\n[V]\r\n"));
    ini.writeString("S", "C", "3");
    ini.flush();
    EXPECT_EQ(fileText(), "[S]\r\nA=1\r\n[T]\r\n[S]\r\nB=2\r\nC=3\r\n[V]\r\n");
}

TEST_F(IniFileTest, EraseSectionAndKey)
{
    IniFile ini(writeFile("[S]\r\nA=1\r\nB=2\r\nb=dup\r\n[T]\r\n; inside T\r\nC=3\r\n[t]\r\nD=4\r\n"
                          "[U]\r\nE=5\r\n"));
    // Takes out both blocks, [T] and [t], with the comment inside. If the second stayed, the
    // section would still exist.
    ini.eraseSection("T");
    // The repeated b=dup has to go as well. Otherwise it would become the first match and B would
    // still have a value.
    ini.eraseKey("S", "B");
    EXPECT_FALSE(ini.hasSection("T"));
    EXPECT_FALSE(ini.hasKey("S", "B"));
    ini.flush();
    EXPECT_EQ(fileText(), "[S]\r\nA=1\r\n[U]\r\nE=5\r\n");
}

TEST_F(IniFileTest, ErasedThenWrittenComesBackAtTheEnd)
{
    IniFile ini(writeFile("[S]\r\nA=1\r\nB=2\r\n[T]\r\nC=3\r\n"));
    ini.eraseKey("S", "A");
    // The old line is gone, so A counts as a new key and goes after B instead of back to its old
    // place.
    ini.writeString("S", "A", "new");
    ini.eraseSection("T");
    // Writing makes the section anew. It must not bring back C, which was erased with it.
    ini.writeString("T", "D", "4");
    EXPECT_EQ(ini.readSectionKeys("S"), (QList<QByteArray>{"B", "A"}));
    EXPECT_FALSE(ini.hasKey("T", "C"));
    ini.flush();
    EXPECT_EQ(fileText(), "[S]\r\nB=2\r\nA=new\r\n[T]\r\nD=4\r\n");
}

struct InvalidWrite {
    const char *name;
    friend void PrintTo(const InvalidWrite &c, std::ostream *os) { *os << c.name; }
    QByteArray section;
    QByteArray key;
    QByteArray value;
};

class IniInvalidWriteTest : public IniFileTest, public ::testing::WithParamInterface<InvalidWrite> {};

TEST_P(IniInvalidWriteTest, RaisesAndChangesNothing)
{
    const InvalidWrite &c = GetParam();
    IniFile ini(writeFile("[S]\r\nA=1\r\n"));
    // The error has to come from writeString and not from the flush. The flush that follows then
    // shows that nothing of the refused write was kept.
    EXPECT_THROW(ini.writeString(c.section, c.key, c.value), vireth::EConvertError);
    ini.flush();
    EXPECT_EQ(fileText(), "[S]\r\nA=1\r\n");
}

// Each text would read back as something else. A line end in a value starts a new line, the key
// A=B would read as A with the value "B=v", a key that starts with a bracket looks like a section
// header, an outer blank is trimmed away, and the bracket in S] ends the header early. The _ba
// literals are needed to carry a zero byte past the end of a plain literal.
INSTANTIATE_TEST_SUITE_P(Texts, IniInvalidWriteTest, ::testing::Values(
    InvalidWrite{"value_with_lf", "S", "A", "x\ny"},
    InvalidWrite{"value_with_cr", "S", "A", "x\r"},
    InvalidWrite{"value_with_zero", "S", "A", "x\0y"_ba},
    InvalidWrite{"key_with_equals", "S", "A=B", "v"},
    InvalidWrite{"key_with_lf", "S", "A\nB", "v"},
    InvalidWrite{"key_starting_with_bracket", "S", "[A", "v"},
    InvalidWrite{"key_with_outer_blank", "S", " A", "v"},
    InvalidWrite{"empty_key", "S", "", "v"},
    InvalidWrite{"section_with_bracket", "S]", "A", "v"},
    InvalidWrite{"section_with_zero", "S\0"_ba, "A", "v"},
    InvalidWrite{"empty_section", "", "A", "v"}),
    [](const ::testing::TestParamInfo<InvalidWrite> &info) { return std::string(info.param.name); });

TEST_F(IniFileTest, FailedFlushRaisesAndLeavesOldFile)
{
    // The temporary file beside it gets a name longer than a folder allows,
    // which fails even for root (for whom no folder is read-only).
    const QString name = QString(250, u'n') + QStringLiteral(".ini");
    // The name has 254 characters, within the 255 bytes that common Linux file systems allow, so
    // writing the file itself succeeds.
    writeFile("[S]\r\nA=old\r\n", name);
    IniFile ini(path(name));
    ini.writeString("S", "A", "new");
    // Caught by hand instead of with EXPECT_THROW because the message is checked too: it must name
    // the file that could not be written.
    try {
        ini.flush();
        FAIL() << "flush succeeded";
    } catch (const vireth::EWin32Error &error) {
        EXPECT_TRUE(error.message().contains(name.toUtf8())) << error.what();
    }
    // The failure comes before the old file is touched, so its content must be unchanged.
    EXPECT_EQ(fileText(name), "[S]\r\nA=old\r\n");
    EXPECT_EQ(ini.readString("S", "A"), "new"); // the change stays pending
}

TEST_F(IniFileTest, FlushWithoutChangesRereadsTheFile)
{
    IniFile ini(writeFile("[S]\r\nA=1\r\n"));
    writeFile("[S]\r\nA=2\r\n");
    // The file was read at construction, so a later change on disk does not show until the flush.
    EXPECT_EQ(ini.readString("S", "A"), "1");
    ini.flush();
    EXPECT_EQ(ini.readString("S", "A"), "2");
    // With nothing pending the flush must not write its own older copy, or it would undo the
    // change made from outside.
    EXPECT_EQ(fileText(), "[S]\r\nA=2\r\n");
}

} // namespace
