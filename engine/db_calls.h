#pragma once

#include "dbe.h"

#include <QByteArray>
#include <initializer_list>

namespace vireth::engine {

// Owns a cursor of the database engine layer; closes it when it goes.
class CursorHandle {
public:
    CursorHandle() = default;
    ~CursorHandle();
    CursorHandle(const CursorHandle &) = delete;
    CursorHandle &operator=(const CursorHandle &) = delete;
    hDBICur *operator&() { return &FHandle; }
    hDBICur get() const { return FHandle; }

private:
    hDBICur FHandle = nullptr;
};

// Owns a statement of the database engine layer; frees it when it goes.
class StatementHandle {
public:
    StatementHandle() = default;
    ~StatementHandle();
    StatementHandle(const StatementHandle &) = delete;
    StatementHandle &operator=(const StatementHandle &) = delete;
    hDBIStmt *operator&() { return &FHandle; }
    hDBIStmt get() const { return FHandle; }

private:
    hDBIStmt FHandle = nullptr;
};

// Runs a statement text once, as it stands; raises EDBEngineError on failure.
void executeStatement(hDBIDb database, const QByteArray &text);

// Runs a statement whose "?" are bound to the given texts.
void executeWithTexts(hDBIDb database, const char *text,
                      std::initializer_list<QByteArray> values);

} // namespace vireth::engine
