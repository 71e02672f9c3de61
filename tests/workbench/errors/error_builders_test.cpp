/*
 * Tests how TErrorHandler turns an exception into a title, a message, a description and a decision
 * to log. BuildMessage looks up the exception's class name in a registry of builders, and falls
 * back to general program error texts when there is no match or the builder throws. The registry
 * is shared by the whole process and these tests add to it without removing anything, so each
 * registering test uses a class name of its own.
 */
#include "any_error.h"
#include "error_classes.h"
#include "error_handler.h"

#include "codepage.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

using namespace vireth;
using namespace vireth::workbench;

namespace {

VIRETH_DECLARE_EXCEPTION(EDerivedConvertError, EConvertError);
VIRETH_DECLARE_EXCEPTION(ERegisteredTwice, Exception);
VIRETH_DECLARE_EXCEPTION(EMixedCaseName, Exception);
VIRETH_DECLARE_EXCEPTION(EBuilderFails, Exception);

// Exceptions carry their text as bytes in the system code page, so literals for them pass through
// here; expected texts use u() instead.
QByteArray sys(const char *utf8)
{
    return codepage::toSystem(QString::fromUtf8(utf8));
}

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct Built {
    QString title;
    QString message;
    QStringList description;
    bool saveLog;
};

// Fills the handler with leftovers of an earlier error first, so a test fails if a builder does
// not replace them. This is what gives the checks for an empty description and for no logging
// their meaning.
Built build(const std::exception &e)
{
    TErrorHandler handler;
    handler.SetMessage(u("от прошлой ошибки"));
    handler.SetDescription({u("от прошлой ошибки")});
    handler.SetSaveLog(true);
    handler.BuildMessage(e);
    return {handler.TitleMessage(), handler.Message(), handler.Description(), handler.SaveLog()};
}

// The tails separate their lines with a bare \r, not with \r\n.
const QString kSupportTail = u("\r\rЕсли это сообщение будет появляться еще,\rобратитесь в службу поддержки.");
const QString kConvertTail =
    u("\r\rЕсли Вы уверены в правильности введенных данных,\rобратитесь в службу поддержки.");

TEST(ErrorBuilders, AnyErrorDecodesItsOwnTexts)
{
    const Built b = build(EAnyError(u("Заголовок\\tокна"), u("Строка 1\\nстрока 2"),
                                    u("Подробно\\nвторая строка")));
    EXPECT_EQ(b.title, u("Заголовок\tокна"));
    EXPECT_EQ(b.message, u("Строка 1\r\nстрока 2"));
    // The decoded line break splits the description into separate list entries, while in the
    // message it stays as \r\n.
    EXPECT_EQ(b.description, QStringList({u("Подробно"), u("вторая строка")}));
    EXPECT_TRUE(b.saveLog);
}

TEST(ErrorBuilders, AnyErrorWithoutDescriptionIsNotLogged)
{
    const Built b = build(EAnyError(u("Т"), u("С"), QString()));
    EXPECT_TRUE(b.description.isEmpty());
    // With no description there is nothing to log, and the true set in build() has to be cleared.
    EXPECT_FALSE(b.saveLog);
}

TEST(ErrorBuilders, Win32ErrorDescribesTheLastSystemError)
{
    const EWin32Error error(sys("Не удалось открыть файл"));
    // Set after the exception is made, so the description must come from errno as it stands during
    // build(), not from a value kept in the exception. Work placed between these lines could
    // change errno.
    errno = ENOENT;
    const Built b = build(error);
    EXPECT_EQ(b.title, u("Системная ошибка:"));
    EXPECT_EQ(b.message, u("Не удалось открыть файл"));
    EXPECT_EQ(b.description, QStringList(u("Ошибка %1: %2").arg(ENOENT).arg(qt_error_string(ENOENT))));
    EXPECT_TRUE(b.saveLog);
}

TEST(ErrorBuilders, ConvertAndRangeErrorsAskToCheckTheInput)
{
    const Built convert = build(EConvertError(sys("'x' не число")));
    EXPECT_EQ(convert.title, u("Ошибка преобразования данных:"));
    EXPECT_EQ(convert.message, u("'x' не число") + kConvertTail);
    EXPECT_TRUE(convert.description.isEmpty());
    EXPECT_FALSE(convert.saveLog);

    const Built range = build(ERangeError(sys("300 > 255")));
    EXPECT_EQ(range.title, u("Ошибка выхода за границы диапазона:"));
    EXPECT_EQ(range.message, u("300 > 255") + kConvertTail);
    EXPECT_FALSE(range.saveLog);
}

TEST(ErrorBuilders, MessageIsInsertedAfterDecodingTheTemplate)
{
    // A backslash or a placeholder in the exception's own text stays as it is.
    const Built b = build(EConvertError(sys("C:\\new %1 %2")));
    // Decoding after the insertion would turn the \n in C:\new into a line break, and a further
    // arg() call would replace %1.
    EXPECT_EQ(b.message, u("C:\\new %1 %2") + kConvertTail);
}

TEST(ErrorBuilders, UnregisteredClassGetsTheProgramErrorTexts)
{
    // The base class EConvertError has a builder, but the lookup compares the exact class name, so
    // the general texts are used.
    const Built b = build(EDerivedConvertError(sys("сбой")));
    EXPECT_EQ(b.title, u("Ошибка в программе:"));
    EXPECT_EQ(b.message, u("сбой") + kSupportTail);
    EXPECT_EQ(b.description, QStringList(u("Ошибка EDerivedConvertError: сбой")));
    EXPECT_TRUE(b.saveLog);
}

TEST(ErrorBuilders, ForeignExceptionIsNamedByItsType)
{
    const Built b = build(std::runtime_error("disk full"));
    EXPECT_EQ(b.title, u("Ошибка в программе:"));
    EXPECT_EQ(b.message, u("disk full") + kSupportTail);
    // A class from outside the program has no builder; its readable, qualified type name goes into
    // the description.
    EXPECT_EQ(b.description, QStringList(u("Ошибка std::runtime_error: disk full")));
}

TEST(ErrorClassRegistry, StartsWithTheBuiltInBuildersInOrder)
{
    const QList<TrEH> &records = RegisteredErrorClasses();
    // At least four, because tests that ran earlier may have added records after the built-in
    // ones.
    ASSERT_GE(records.size(), 4);
    QStringList names;
    for (int i = 0; i < 4; ++i)
        names << records.at(i).className;
    EXPECT_EQ(names, QStringList({u("EAnyError"), u("EWin32Error"), u("EConvertError"),
                                  u("ERangeError")}));
}

TEST(ErrorClassRegistry, MatchesNamesWithoutRegardToCase)
{
    RegisterErrorClass(u("emixedcasename"), [](const std::exception &, TErrorHandler &h) {
        h.SetTitleMessage(u("свой"));
    });
    EXPECT_EQ(build(EMixedCaseName(QByteArray())).title, u("свой"));
}

TEST(ErrorClassRegistry, FirstRegistrationOfANameStays)
{
    // The returned builder keeps just the pointer to the title. It stays in the registry after the
    // test, so pass string literals, which live as long as the program.
    const auto titled = [](const char *title) {
        return [title](const std::exception &, TErrorHandler &h) { h.SetTitleMessage(u(title)); };
    };
    RegisterErrorClass(u("ERegisteredTwice"), titled("первый"));
    RegisterErrorClass(u("ERegisteredTwice"), titled("второй"));
    // The second registration is ignored without an error.
    EXPECT_EQ(build(ERegisteredTwice(QByteArray())).title, u("первый"));
}

TEST(ErrorClassRegistry, ClassDerivedFromARegisteredOneIsNotMatched)
{
    EXPECT_EQ(FindErrorClass(u("EDerivedConvertError")), nullptr);
    EXPECT_NE(FindErrorClass(u("EConvertError")), nullptr);
}

TEST(ErrorClassRegistry, FailingBuilderFallsBackToTheProgramErrorTexts)
{
    RegisterErrorClass(u("EBuilderFails"), [](const std::exception &, TErrorHandler &h) {
        h.SetTitleMessage(u("наполовину"));
        // Throws after the title is set, so the fallback must overwrite half-finished work as
        // well. The description still names the original exception, not the logic_error.
        throw std::logic_error("builder bug");
    });
    const Built b = build(EBuilderFails(sys("исходная")));
    EXPECT_EQ(b.title, u("Ошибка в программе:"));
    EXPECT_EQ(b.description, QStringList(u("Ошибка EBuilderFails: исходная")));
}

} // namespace
