// The engine's C boundary: every export is a few lines through guarded().

#include "vtutils.h"

#include "codepage.h"
#include "exception.h"
#include "execution.h"
#include "session.h"
#include "session_control.h"
#include "version_check.h"

#include <new>

using namespace vireth;
using namespace vireth::engine;

namespace {

// Null becomes the empty text. The copy also frees executeCommand from depending on the host's
// pointer, which may be the session's own handedCommand.
QByteArray copied(const char *text)
{
    return text ? QByteArray(text) : QByteArray();
}

// Replaces the stored message, so a pointer handed out earlier by GetLastVTErrorMessage must not
// be used after this.
void storeFailure(int32_t code, QByteArray message)
{
    EngineSession &s = session();
    s.lastErrorCode = code;
    s.lastErrorMessage = std::move(message);
}

// Runs an export's body; a failure of any kind becomes the export's code and
// the last error. body returns the export's success result.
template <typename Body>
int32_t guarded(int32_t failureCode, Body body) noexcept
{
    try {
        return body();
    } catch (const Exception &e) {
        storeFailure(failureCode, e.message());
    } catch (const std::bad_alloc &) {
        // This handler has to stand before the one for std::exception, the base class of
        // bad_alloc, which would otherwise take it.
        storeFailure(failureCode, codepage::toSystem(u"Недостаточно памяти."));
    } catch (const std::exception &e) {
        storeFailure(failureCode, e.what());
    } catch (...) {
        // With nothing known about the failure the text stays empty, and GetLastVTErrorMessage
        // then gives its "unknown" text.
        storeFailure(failureCode, {});
    }
    return failureCode;
}

// Turns a null output pointer into an Exception, so it belongs inside a guarded body, where that
// becomes the export's failure code.
template <typename T>
T &required(T *pointer)
{
    if (!pointer)
        throw Exception(codepage::toSystem(u"Неверный аргумент: пустой указатель."));
    return *pointer;
}

} // namespace

extern "C" {

int32_t piInit(int32_t /*appWindow*/, int32_t noOwnDatabase, const char *scriptFile,
               const char *alias, const char *user, const char *password)
{
    return guarded(-1, [&] {
        // The result is passed through, so 1 for a missing version table reaches the host without
        // being stored as a failure.
        return startSession(noOwnDatabase, copied(scriptFile), copied(alias), copied(user),
                            copied(password));
    });
}

int32_t piDone(void)
{
    return guarded(-2, [] {
        endSession();
        return 0;
    });
}

int32_t CheckDataBaseParams(int32_t *firstCommand, int32_t *commandCount, const char **dbCode,
                            const char **dbVersion, int32_t createTable)
{
    return guarded(-3, [&] {
        // dbCode and dbVersion go on unchecked because null is allowed for them. Only the low byte
        // of createTable counts: 0x100 means no, 0x101 means yes.
        return checkDataBaseParams(&required(firstCommand), &required(commandCount), dbCode,
                                   dbVersion, (createTable & 0xFF) != 0);
    });
}

int32_t MakeSQLCommand(int32_t commandNumber, const char **commandText)
{
    return guarded(-4, [&] {
        required(commandText) = makeCommand(commandNumber);
        return 0;
    });
}

int32_t ExecrSQL(const char *commandText)
{
    return guarded(-5, [&] {
        executeCommand(copied(commandText));
        return 0;
    });
}

int32_t UpDateVersion(void)
{
    return guarded(-6, [] {
        updateVersion();
        return 0;
    });
}

int32_t GetLastVTError(void)
{
    return session().lastErrorCode;
}

const char *GetLastVTErrorMessage(void)
{
    // Static, so that the pointer handed out stays valid after the call.
    static const QByteArray unknown = codepage::toSystem(u"Неизвестная ошибка DLL");
    const QByteArray &message = session().lastErrorMessage;
    return message.isEmpty() ? unknown.constData() : message.constData();
}

int32_t RunScript(int32_t appWindow, int32_t noOwnDatabase, const char *scriptFile,
                  const char *alias, const char *user, const char *password)
{
    int32_t firstCommand = 1;
    int32_t count = 0;
    // Any result but 0 stops the run, including the 1 for a missing version table: the later steps
    // are skipped and -100 is returned.
    int32_t result = piInit(appWindow, noOwnDatabase, scriptFile, alias, user, password);
    if (result == 0)
        result = CheckDataBaseParams(&firstCommand, &count, nullptr, nullptr, 0);
    // An interrupted run starts further on: with firstCommand 4 and count 6, commands 4, 5 and 6
    // are run. With a count of 0 the loop is skipped and the version is still stamped.
    for (int32_t number = firstCommand; result == 0 && number <= count; ++number) {
        const char *text = nullptr;
        result = MakeSQLCommand(number, &text);
        if (result == 0)
            result = ExecrSQL(text);
    }
    if (result == 0)
        result = UpDateVersion();
    // Called on success and failure alike, to close the session; its own result does not change
    // that of the run.
    piDone();
    if (result == 0)
        return 0;
    // Only the code is replaced here; the stored message is left as it is.
    session().lastErrorCode = -100;
    return -100;
}

} // extern "C"
