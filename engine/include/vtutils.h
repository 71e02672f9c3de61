#ifndef VTUTILS_H
#define VTUTILS_H

/*
 * The script engine library: runs rSQL scripts against a database alias.
 *
 * One engine session at a time per process, driven from one thread:
 *   piInit; CheckDataBaseParams; for each command from the first to the
 *   count: MakeSQLCommand, ExecrSQL; UpDateVersion; piDone.
 * The host calls DbiInit of the database engine layer before piInit.
 *
 * Texts handed in are zero-terminated 8-bit texts in the system code page
 * (the alias in the terminal's encoding); they are read during the call and
 * copied where kept. Texts handed out are owned by the engine and never freed
 * by the host.
 *
 * Every export but RunScript, GetLastVTError and GetLastVTErrorMessage
 * returns 0 on success or its own negative code on failure, after storing the
 * failure's code and text as the last error:
 *   -1 piInit, -2 piDone, -3 CheckDataBaseParams, -4 MakeSQLCommand,
 *   -5 ExecrSQL, -6 UpDateVersion, -100 RunScript.
 */

#include <stdint.h>

#if defined(VTUTILS_BUILD)
#define VTUTILS_EXPORT __attribute__((visibility("default")))
#else
#define VTUTILS_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Opens the script (a missing file reads as all defaults) and, unless
 * noOwnDatabase is non-zero, the database of the alias with user and
 * password. Returns 0, 1 when the database has no R_Version table yet, or -1.
 * appWindow is not used. */
VTUTILS_EXPORT int32_t piInit(int32_t appWindow, int32_t noOwnDatabase, const char *scriptFile,
                              const char *alias, const char *user, const char *password);

/* Closes the session's database and script. Returns 0 or -2 (also when no
 * session is open). */
VTUTILS_EXPORT int32_t piDone(void);

/* Reads the script's header and the version row, creating the version table
 * first when createTable's low byte is non-zero and the script has a new
 * version. *firstCommand is set by the caller to 1 and changed only when an
 * interrupted run resumes; *commandCount receives the script's command count.
 * Where *dbCode (*dbVersion) is not null on entry it is pointed at the row's
 * code (version), owned by the engine until its next CheckDataBaseParams.
 * Returns 0, or -3 when the check failed or refused the script; the reason is
 * the last error message. */
VTUTILS_EXPORT int32_t CheckDataBaseParams(int32_t *firstCommand, int32_t *commandCount,
                                           const char **dbCode, const char **dbVersion,
                                           int32_t createTable);

/* Assembles command commandNumber: its lines, each followed by CR LF. The
 * text is owned by the engine and valid until the next MakeSQLCommand or the
 * end of the session. Returns 0 or -4. */
VTUTILS_EXPORT int32_t MakeSQLCommand(int32_t commandNumber, const char **commandText);

/* Executes a command text (or reconnects for the special command) and counts
 * it in the version row of a versioned script. Returns 0 or -5. */
VTUTILS_EXPORT int32_t ExecrSQL(const char *commandText);

/* Stamps the script's new version into the version row. Returns 0 or -6. */
VTUTILS_EXPORT int32_t UpDateVersion(void);

/* The code of the most recent failure since the library was loaded, 0 if none. */
VTUTILS_EXPORT int32_t GetLastVTError(void);

/* The text of the most recent failure or refusal, or a text saying that the
 * error is unknown. Owned by the engine; valid until the next export call. */
VTUTILS_EXPORT const char *GetLastVTErrorMessage(void);

/* A whole run in one call with the arguments of piInit; never creates the
 * version table. Returns 0, or -100 when any step did not succeed. */
VTUTILS_EXPORT int32_t RunScript(int32_t appWindow, int32_t noOwnDatabase, const char *scriptFile,
                                 const char *alias, const char *user, const char *password);

#ifdef __cplusplus
}
#endif

#endif
