/*
 * Checks how script types are saved to, loaded from and removed from an ini file through
 * TScriptTypeStore, one section per type. The store works on an IniFile that the test owns, so
 * results can be read through the store, through that same object or as raw bytes on disk. Much of
 * the code concerns the default mark, which a save may move from one type to another.
 */
#include "conversion_fixture.h"
#include "conversion_messages.h"
#include "exception.h"
#include "ini_file.h"
#include "script_type_store.h"

namespace vireth::test {
namespace {

using namespace conversion;

class ScriptTypeStoreTest : public ConversionTest {
protected:
    // Collects every section marked with 1 in file order, so a file with two marks shows both,
    // where defaultTypeName gives just one.
    QList<QByteArray> defaults(const IniFile &file) const
    {
        QList<QByteArray> marked;
        for (const QByteArray &name : file.readSectionNames())
            if (file.readString(name, "UseDefault") == "1")
                marked.append(name);
        return marked;
    }
};

TEST_F(ScriptTypeStoreTest, SavedTypeReadsBackWithTheKeysInOrder)
{
    IniFile file(path("SQLTools.ini"));
    TScriptTypeStore store(file);
    TScriptType type = setTermType();
    type.useDefault = true;
    type.userName = "SYSDBA";
    type.defaultPath = " /srv/sql ";
    type.dbCode = "SHOP";
    store.save(type);
    // Names match without case, and the loaded type carries the name as asked for, not as spelled
    // in the file.
    EXPECT_EQ(store.load("FIREBIRD"), [&] { TScriptType t = type; t.name = "FIREBIRD"; return t; }());
    // The path begins and ends with a blank, so it is written in quotes; the other values need
    // none.
    EXPECT_EQ(readFile("SQLTools.ini"), crlfLines({
        "[Firebird]", "UseDefault=1", "Delimeter=;", "Command=set term", "Ignore Command=COMMIT",
        "UserName=SYSDBA", "Default Path=\" /srv/sql \"", "CommentBegin=/*", "CommentEnd=*/",
        "DBCode=SHOP",
    }));
    // A section without keys reads as empty texts, not the default.
    writeFile("SQLTools.ini", "[Bare]\r\n");
    // The file was replaced from outside, so flush stands before the next load through the same
    // object.
    file.flush();
    TScriptType bare;
    bare.name = "Bare";
    EXPECT_EQ(store.load("Bare"), bare);
}

TEST_F(ScriptTypeStoreTest, DefaultMarkRules)
{
    writeFile("SQLTools.ini", crlfLines({"[A]", "UseDefault=0", "[B]", "UseDefault=1", "[C]",
                                         "UseDefault=1"}));
    IniFile file(path("SQLTools.ini"));
    TScriptTypeStore store(file);
    // Edited by hand with two marks: the first in file order counts.
    EXPECT_EQ(store.defaultTypeName(), QByteArray("B"));

    TScriptType a = store.load("A");
    store.save(a);
    // Saving a type without the mark leaves the marks of others alone, so both B and C keep
    // theirs.
    EXPECT_EQ(defaults(file), QList<QByteArray>({"B", "C"}));
    a.useDefault = true;
    store.save(a);
    // Saving a type with the mark takes it from all others.
    EXPECT_EQ(defaults(file), QList<QByteArray>({"A"}));

    // A new name writes a new type and leaves the old one.
    a.name = "A2";
    // The copy still has useDefault set, so the mark moves from A to A2.
    store.save(a);
    EXPECT_EQ(store.names(), QList<QByteArray>({"A", "B", "C", "A2"}));
    EXPECT_EQ(store.defaultTypeName(), QByteArray("A2"));
    store.remove("B");
    // Removing a name that is not there is no error and changes nothing.
    store.remove("missing");
    EXPECT_EQ(IniFile(path("SQLTools.ini")).readSectionNames(),
              QList<QByteArray>({"A", "C", "A2"}));
}

TEST_F(ScriptTypeStoreTest, NoFileMeansNoTypes)
{
    IniFile file(path("missing.ini"));
    TScriptTypeStore store(file);
    EXPECT_TRUE(store.names().isEmpty());
    EXPECT_EQ(store.defaultTypeName(), std::nullopt);
}

TEST_F(ScriptTypeStoreTest, RefusedWriteNamesTheFile)
{
    const QString name = path("no/folder/SQLTools.ini");
    // Opening a file in a folder that does not exist is accepted; the failure comes only with the
    // save.
    IniFile file(name);
    TScriptTypeStore store(file);
    try {
        store.save(setTermType());
        FAIL() << "no failure";
    } catch (const EWin32Error &e) {
        EXPECT_EQ(e.message(), messageText(QStringLiteral("Не могу записать в ") + name));
    }
}

TEST(ScriptTypeTest, IgnoreItemsSplitAtRunsOfSemicolonsUntrimmed)
{
    // Empty pieces between and after semicolons are dropped, while the blank before SET stays part
    // of its item.
    EXPECT_EQ(ignoreItems("COMMIT;; SET;;"), QList<QByteArray>({"COMMIT", " SET"}));
    EXPECT_TRUE(ignoreItems("").isEmpty());
}

} // namespace
} // namespace vireth::test
