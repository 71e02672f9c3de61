/*
 * Exercises string values kept under backslash-separated keys in an INI file. The fixture points
 * the shared store name at a file in a fresh temporary folder before the test body runs, so a test
 * starts with no keys. A test opens a key on a TRegistry, reads or writes by value name, and often
 * looks again through a second open to prove that the data reached the store. Failures show up
 * either as a false return or as ERegistryException, depending on the call. The last two tests run
 * without the fixture and steer the paths through environment variables.
 */
#include "codepage.h"
#include "registry.h"
#include "registry_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vireth;
using namespace vireth::registry;

namespace {

const QString kKey = QStringLiteral("Software\\Vireth\\Vireth Utilities\\Background");

class RegistryTest : public ::testing::Test {
protected:
    // The store name is shared by the TRegistry objects, so it must be set before a test opens a
    // key. TearDown clears it because the StoreFileName test runs without this fixture and expects
    // a path built from the environment.
    void SetUp() override { SetStoreFileName(storeFile()); }
    void TearDown() override { SetStoreFileName({}); }

    QString storeFile() const { return FDir.filePath(QStringLiteral("registry.ini")); }
    // ASSERT_TRUE leaves only this helper when it fails, not the calling test. The QFile
    // destructor closes the file on return, so the text is on disk before a registry opens it.
    void writeStore(const QByteArray &text) const
    {
        QFile file(storeFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir FDir;
};

// The exception carries its text in the system code page; it is decoded here so that the Cyrillic
// messages can be compared as QString.
QString messageOf(const ERegistryException &e)
{
    return codepage::fromSystem(e.message());
}

} // namespace

TEST_F(RegistryTest, StringsSurviveTheStoreUnchanged)
{
    // The values hold characters that an INI store could treat as syntax: separators, quotes,
    // outer blanks, a leading @ and a comment sign. The last one is a null string; QString
    // compares null and empty as equal, so it has to come back empty, not null.
    const QStringList values = {
        QStringLiteral(";-2147483632;0;0;0;520;144;0"),
        QStringLiteral("CoolBar1,\"Cool, bar\""),
        QStringLiteral("  leading and trailing blanks  "),
        QStringLiteral("@Variant and ; comment"),
        QStringLiteral("Панель;1"),
        QString(),
    };
    TRegistry writer;
    ASSERT_TRUE(writer.OpenKey(kKey, true));
    for (int i = 0; i < values.size(); ++i)
        writer.WriteString(QStringLiteral("Value%1").arg(i), values[i]);
    writer.CloseKey();

    TRegistry reader;
    // The key is reopened with a backslash at both ends and must still name the same key.
    ASSERT_TRUE(reader.OpenKeyReadOnly(QStringLiteral("\\") + kKey + QStringLiteral("\\")));
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(reader.ReadString(QStringLiteral("Value%1").arg(i)), values[i]) << i;
}

TEST_F(RegistryTest, KeysExistOnlyOnceTheyHoldAValue)
{
    TRegistry registry;
    EXPECT_FALSE(registry.KeyExists(kKey));
    EXPECT_FALSE(registry.OpenKey(kKey, false));
    EXPECT_FALSE(registry.OpenKeyReadOnly(kKey));

    // Opening with creation allowed succeeds but leaves no trace; the key exists once a value is
    // written. Its parents then exist too, while the value name itself does not count as a key.
    ASSERT_TRUE(registry.OpenKey(kKey, true));
    EXPECT_FALSE(registry.KeyExists(kKey));
    registry.WriteString(QStringLiteral("MainForm"), QStringLiteral("x"));
    EXPECT_TRUE(registry.KeyExists(kKey));
    EXPECT_TRUE(registry.KeyExists(QStringLiteral("Software\\Vireth")));
    EXPECT_FALSE(registry.KeyExists(kKey + QStringLiteral("\\MainForm")));
    EXPECT_TRUE(registry.OpenKey(kKey, false));
}

TEST_F(RegistryTest, ValuesAreFoundAndDeletedByName)
{
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kKey, true));
    registry.WriteString(QStringLiteral("MainForm"), QStringLiteral("a"));
    registry.WriteString(QStringLiteral("MainForm_Splitters"), QStringLiteral("b"));
    EXPECT_TRUE(registry.ValueExists(QStringLiteral("MainForm")));
    EXPECT_FALSE(registry.ValueExists(QStringLiteral("FormMemo")));
    // A missing value reads as an empty string without an exception, so ValueExists is what tells
    // it from a stored empty one.
    EXPECT_EQ(registry.ReadString(QStringLiteral("FormMemo")), QString());

    // The deleted name begins with the name of the other value, so this also checks that deletion
    // matches the whole name. The second call returns false because the value is gone.
    EXPECT_TRUE(registry.DeleteValue(QStringLiteral("MainForm_Splitters")));
    EXPECT_FALSE(registry.DeleteValue(QStringLiteral("MainForm_Splitters")));
    EXPECT_FALSE(registry.ValueExists(QStringLiteral("MainForm_Splitters")));
    EXPECT_TRUE(registry.ValueExists(QStringLiteral("MainForm")));
}

TEST_F(RegistryTest, AValueThatIsNoStringIsAnError)
{
    // Unquoted commas make QSettings read a list, and the @Variant form holds a typed value
    // instead of text. The blank in the key name has to be written as %20 to match kKey.
    writeStore("[Software]\n"
               "Vireth\\Vireth%20Utilities\\Background\\List=1, 2, 3\n"
               "Vireth\\Vireth%20Utilities\\Background\\Number=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n");
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKeyReadOnly(kKey));
    for (const QString &name : {QStringLiteral("List"), QStringLiteral("Number")}) {
        try {
            registry.ReadString(name);
            ADD_FAILURE() << name.toStdString();
        } catch (const ERegistryException &e) {
            EXPECT_EQ(messageOf(e), QStringLiteral("Неверный тип данных для '%1'").arg(name));
        }
    }
}

TEST_F(RegistryTest, AStoreThatCannotBeWrittenOpensForReadingOnly)
{
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kKey, true));
    registry.WriteString(QStringLiteral("MainForm"), QStringLiteral("kept"));
    registry.CloseKey();
    // A file where the store's folder should be cannot be written, even by root.
    QFile(FDir.filePath(QStringLiteral("folder"))).open(QIODevice::WriteOnly);
    // The same object is used across both store names, so an open has to follow the name that is
    // current at that moment.
    SetStoreFileName(FDir.filePath(QStringLiteral("folder/registry.ini")));
    EXPECT_FALSE(registry.OpenKey(kKey, true));

    SetStoreFileName(storeFile());
    ASSERT_TRUE(registry.OpenKeyReadOnly(kKey));
    EXPECT_EQ(registry.ReadString(QStringLiteral("MainForm")), QStringLiteral("kept"));
    // With the key open for reading, a refused deletion is reported by the return value, whereas a
    // refused write throws.
    EXPECT_FALSE(registry.DeleteValue(QStringLiteral("MainForm")));
    try {
        registry.WriteString(QStringLiteral("MainForm"), QStringLiteral("lost"));
        ADD_FAILURE();
    } catch (const ERegistryException &e) {
        EXPECT_EQ(messageOf(e), QStringLiteral("Ошибка записи значения для 'MainForm'"));
    }
}

TEST_F(RegistryTest, AWriteThatFailsIsAnError)
{
    const QString folder = FDir.filePath(QStringLiteral("store"));
    SetStoreFileName(folder + QStringLiteral("/registry.ini"));
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(kKey, true));
    // The folder turns into a file after the key was opened.
    QDir(folder).removeRecursively();
    QFile(folder).open(QIODevice::WriteOnly);
    // A successful open promises nothing about later writes, so the loss of the folder has to
    // surface from WriteString itself.
    EXPECT_THROW(registry.WriteString(QStringLiteral("MainForm"), QStringLiteral("x")),
                 ERegistryException);
}

TEST(RegistryBasePath, IsASettingWithAFixedDefault)
{
    qunsetenv("VIRETH_REGISTRY_BASE_PATH");
    EXPECT_EQ(RegistryBasePath(), QStringLiteral("Software\\Vireth"));
    // Blanks around the setting are cut off: " Software\Other " gives "Software\Other".
    qputenv("VIRETH_REGISTRY_BASE_PATH", " Software\\Other ");
    EXPECT_EQ(RegistryBasePath(), QStringLiteral("Software\\Other"));
    qunsetenv("VIRETH_REGISTRY_BASE_PATH");
}

TEST(RegistryStore, LivesInTheUsersConfigurationFolder)
{
    qputenv("XDG_CONFIG_HOME", "/tmp/vireth-registry-config");
    EXPECT_EQ(StoreFileName(), QStringLiteral("/tmp/vireth-registry-config/vireth/registry.ini"));
}
