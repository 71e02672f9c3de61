#pragma once

// The database engine layer: the operations, arguments and 16-bit results of
// the classic database engine interface, over Qt SQL drivers. Every text is
// 8-bit in the system code page unless an operation says otherwise; texts
// handed in are read during the call only.
//
// Every operation returns 0 on success or one of the codes below. A failing
// operation replaces the layer's last error, whose entries DbiGetErrorEntry
// reads; a succeeding one leaves it alone. One engine state per process;
// callers use it from one thread. Every operation but DbiInit,
// DbiGetErrorString and DbiGetErrorEntry returns DBIERR_NOTINITIALIZED before
// DbiInit.
//
// Handles are opaque tokens of the layer, never reused: a null, closed or
// unknown handle, or one of another kind, gives DBIERR_INVALIDHNDL. Closing a
// database closes its statements and cursors.

#include <cstdint>

#if defined(VIRETH_DBE_BUILD)
#define VIRETH_DBE_API __attribute__((visibility("default")))
#else
#define VIRETH_DBE_API
#endif

using DBIResult = uint16_t;

// Result codes.
inline constexpr DBIResult DBIERR_NONE = 0;
inline constexpr DBIResult DBIERR_INVALIDPARAM = 0x2102;
inline constexpr DBIResult DBIERR_INVALIDHNDL = 0x2106;
inline constexpr DBIResult DBIERR_NOTINITIALIZED = 0x2108;
inline constexpr DBIResult DBIERR_EOF = 0x2202;              // end of table
inline constexpr DBIResult DBIERR_NOSUCHTABLE = 0x2208;
inline constexpr DBIResult DBIERR_OUTOFRANGE = 0x2209;       // no such field
inline constexpr DBIResult DBIERR_UNKNOWNDB = 0x2506;        // unknown alias
inline constexpr DBIResult DBIERR_NOSUCHDRIVER = 0x2508;
inline constexpr DBIResult DBIERR_CANNOTCONNECT = 0x2712;    // driver could not open the database
inline constexpr DBIResult DBIERR_UNKNOWNTABLE = 0x2728;
inline constexpr DBIResult DBIERR_NOMOREERRORS = 0x2A06;     // no more error entries
inline constexpr DBIResult DBIERR_CFGREAD = 0x2B02;          // alias file unreadable or malformed
inline constexpr DBIResult DBIERR_GENERALSQL = 0x2EC4;       // the server or driver reported an error
inline constexpr DBIResult DBIERR_QRYEMPTY = 0x2E2C;         // empty statement text
inline constexpr DBIResult DBIERR_NOTSUPPORTED = 0x3001;     // unsupported field type

inline constexpr int DBIMAXMSGLEN = 127;   // message buffers hold DBIMAXMSGLEN + 1 bytes
inline constexpr int DBIMAXNAMELEN = 31;   // alias names in the alias list

// Logical field types.
inline constexpr uint16_t fldUNKNOWN = 0;
inline constexpr uint16_t fldZSTRING = 1;
inline constexpr uint16_t fldDATE = 2;
inline constexpr uint16_t fldBLOB = 3;
inline constexpr uint16_t fldBOOL = 4;
inline constexpr uint16_t fldINT16 = 5;
inline constexpr uint16_t fldINT32 = 6;
inline constexpr uint16_t fldFLOAT = 7;
inline constexpr uint16_t fldBCD = 8;
inline constexpr uint16_t fldBYTES = 9;
inline constexpr uint16_t fldTIME = 10;
inline constexpr uint16_t fldTIMESTAMP = 11;
inline constexpr uint16_t fldUINT16 = 12;
inline constexpr uint16_t fldUINT32 = 13;
inline constexpr uint16_t fldINT64 = 16;

// Property of a database handle: question marks mark statement parameters.
inline constexpr uint32_t dbPARAMFMTQMARK = 0x40004;

struct DbiObject;
using hDBIObj = DbiObject *;
using hDBIDb = DbiObject *;
using hDBICur = DbiObject *;
using hDBIStmt = DbiObject *;
using hDBISes = DbiObject *;

struct DBIEnv {
    char szLang[8];   // "0009" console, "0019" workbench
};

enum DBIOpenMode : uint16_t { dbiREADWRITE = 0, dbiREADONLY = 1 };
enum DBIShareMode : uint16_t { dbiOPENSHARED = 0, dbiOPENEXCL = 1 };
enum DBIQryLang : uint16_t { qrylangQBE = 1, qrylangSQL = 2 };
enum DBILockType : uint16_t { dbiNOLOCK = 0, dbiREADLOCK = 1, dbiWRITELOCK = 2 };

// An optional parameter of DbiOpenDatabase, such as "USER NAME".
struct DBIOptParam {
    const char *szName;
    const char *szValue;
};

struct CURProps {
    uint16_t iFields;
    uint32_t iRecBufSize;   // bytes the caller allocates for one record
};

struct FLDDesc {
    uint16_t iFldNum;       // from 1
    char szName[DBIMAXNAMELEN + 1];
    uint16_t iFldType;      // logical type
    uint16_t iUnits1;       // characters of a text field, else 0
    uint32_t iOffset;       // in the record buffer
    uint32_t iLen;          // bytes in the record buffer
};

// A statement parameter value: text (system code page), integer or null.
enum DBIParamType : uint16_t { paramNULL = 0, paramTEXT = 1, paramINT32 = 2 };
struct DBIParam {
    DBIParamType eType;
    const char *szText;
    int32_t iValue;
};

extern "C" {

// Starts the engine; a second call changes nothing. env may be null.
VIRETH_DBE_API DBIResult DbiInit(const DBIEnv *env);
// Ends the engine: closes every open database, cursor and statement.
VIRETH_DBE_API DBIResult DbiExit(void);

// alias: the alias name (matched without regard to case); driverType: not
// used, the alias names its driver; password: null or text; options: "USER
// NAME" (else the alias's own USER NAME). SQLite ignores user and password.
// DBIERR_UNKNOWNDB: no such alias; DBIERR_NOSUCHDRIVER: the alias names an
// unknown driver; DBIERR_CFGREAD: the alias file is unreadable or the alias
// malformed; DBIERR_GENERALSQL: the driver or server refused the connection.
VIRETH_DBE_API DBIResult DbiOpenDatabase(const char *alias, const char *driverType,
                                         DBIOpenMode openMode, DBIShareMode shareMode,
                                         const char *password, uint16_t optionCount,
                                         const DBIOptParam *options, hDBIDb *db);
// Sets *db to null when done.
VIRETH_DBE_API DBIResult DbiCloseDatabase(hDBIDb *db);
// dbPARAMFMTQMARK with value 1 is the only property (question marks are the
// only parameter markers); other properties give DBIERR_INVALIDPARAM.
VIRETH_DBE_API DBIResult DbiSetProp(hDBIObj obj, uint32_t property, uint32_t value);

// 0: the table exists and *cursor lists its fields (one record per field,
// field NAME); DBIERR_NOSUCHTABLE: it does not. The name is looked up as the
// server folds unquoted names.
VIRETH_DBE_API DBIResult DbiOpenFieldList(hDBIDb db, const char *tableName,
                                          const char *driverType, bool physicalTypes,
                                          hDBICur *cursor);

// Executes a text as it stands (no placeholder processing); an empty or
// blank text fails with DBIERR_GENERALSQL. With a non-null cursor argument,
// *cursor receives a cursor over the result rows (null when the statement
// returned none). A failure that the server or driver reports is
// DBIERR_GENERALSQL; its entries carry the server's text and native code.
VIRETH_DBE_API DBIResult DbiQExecDirect(hDBIDb db, DBIQryLang lang, const char *query,
                                        hDBICur *cursor);

// A statement prepared once and executed any number of times. Without
// parameters its text is sent as it stands; after DbiQSetParams the "?" in
// its text are bound to the values given (the statement is then prepared by
// the server once and reused).
VIRETH_DBE_API DBIResult DbiQAlloc(hDBIDb db, DBIQryLang lang, hDBIStmt *stmt);
VIRETH_DBE_API DBIResult DbiQPrepare(hDBIStmt stmt, const char *query);
VIRETH_DBE_API DBIResult DbiQSetParams(hDBIStmt stmt, uint16_t count, const DBIParam *params);
VIRETH_DBE_API DBIResult DbiQExec(hDBIStmt stmt, hDBICur *cursor);
VIRETH_DBE_API DBIResult DbiQFree(hDBIStmt *stmt);

VIRETH_DBE_API DBIResult DbiGetCursorProps(hDBICur cursor, CURProps *props);
// descs: iFields entries.
VIRETH_DBE_API DBIResult DbiGetFieldDescs(hDBICur cursor, FLDDesc *descs);
// Fills record (iRecBufSize bytes; null skips the record); DBIERR_EOF after
// the last record. Fields lie at their iOffset, the first at offset 0.
VIRETH_DBE_API DBIResult DbiGetNextRecord(hDBICur cursor, DBILockType lock,
                                          uint8_t *record, void *recordProps);
// Copies field fieldNumber (from 1) of record into dest (iLen bytes): a
// zero-terminated text of at most iUnits1 bytes, iUnits1 bytes of a bytes
// field, an int16_t, uint16_t, int32_t, uint32_t, int64_t or double by the
// field's type; fldBOOL an int16_t 0 or 1; fldDATE an int32_t day number (1
// January 1 is day 1); fldTIME a uint32_t of milliseconds since midnight;
// fldTIMESTAMP a double of milliseconds (day number times a day plus the
// time). *blank tells a null value (dest then holds empty text or 0). dest
// and blank may be null. DBIERR_OUTOFRANGE: no such field.
VIRETH_DBE_API DBIResult DbiGetField(hDBICur cursor, uint16_t fieldNumber,
                                     const uint8_t *record, void *dest, bool *blank);
// Sets *cursor to null when done.
VIRETH_DBE_API DBIResult DbiCloseCursor(hDBICur *cursor);

// The layer's text for a code (message: DBIMAXMSGLEN + 1 bytes).
VIRETH_DBE_API DBIResult DbiGetErrorString(DBIResult code, char *message);
// Entry `entry` (from 1) of the last error: returns its code, fills the
// server's native code (0 when none) and the context text (message:
// DBIMAXMSGLEN + 1 bytes). Returns DBIERR_NOMOREERRORS past the last one.
// A long server text is split over several entries.
VIRETH_DBE_API DBIResult DbiGetErrorEntry(uint16_t entry, int32_t *nativeError, char *message);

VIRETH_DBE_API DBIResult DbiGetCurrSession(hDBISes *session);
VIRETH_DBE_API DBIResult DbiStartSession(const char *name, hDBISes *session, const char *netDir);
// A cursor over the configured aliases; each record begins with the alias
// name, zero-terminated, DBIMAXNAMELEN + 1 bytes.
VIRETH_DBE_API DBIResult DbiOpenDatabaseList(hDBICur *cursor);

} // extern "C"
