/*
 * Checks what happens to exceptions that leave a Qt event handler. sendTo() sends an event to an
 * object that throws; the event passes through the application's notify, which is expected to hand
 * the exception to the fixture's TErrorHandler, whose message the tests then read.
 */
#include "app_routines.h"
#include "application.h"
#include "error_handler.h"
#include "widget_test_support.h"

#include <QEvent>
#include <gtest/gtest.h>
#include <memory>

using namespace vireth::workbench;

namespace {

// An object whose every event handler raises the exception it was given.
template <typename Error>
class TThrowingObject : public QObject {
public:
    explicit TThrowingObject(Error error) : FError(std::move(error)) {}
    bool event(QEvent *) override { throw FError; }

private:
    Error FError;
};

template <typename Error>
void sendTo(Error error)
{
    TThrowingObject<Error> object(std::move(error));
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&object, &event);
}

class ApplicationNotify : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handler still records the message, but no dialog opens to block the run.
        FHandler.SetShowForm(false);
        TApplication::instance()->setErrorHandler(&FHandler);
    }
    // The application outlives each fixture, so it has to let go of FHandler before that is
    // destroyed.
    void TearDown() override { TApplication::instance()->setErrorHandler(nullptr); }

    TErrorHandler FHandler;
};

TEST_F(ApplicationNotify, EscapingExceptionGoesToTheErrorHandler)
{
    sendTo(vireth::EConvertError(QByteArrayLiteral("bad number")));
    EXPECT_TRUE(FHandler.Message().contains(QStringLiteral("bad number")));
}

TEST_F(ApplicationNotify, UnknownExceptionIsHandledToo)
{
    // An int does not derive from std::exception, so only a catch-all can take it.
    sendTo(42);
    EXPECT_FALSE(FHandler.Message().isEmpty());
}

TEST_F(ApplicationNotify, AbortIsSwallowed)
{
    // EAbort ends an operation quietly, so the handler's message must stay empty.
    sendTo(EAbort(QByteArrayLiteral("silent")));
    EXPECT_TRUE(FHandler.Message().isEmpty());
}

} // namespace

int main(int argc, char **argv)
{
    // The workbench's own application, whose notify is under test.
    return vireth::workbench::test::RunWidgetTests(argc, argv, [](int &count, char **args) {
        return std::make_unique<TApplication>(count, args);
    });
}
