// CSqlStatement: one prepared SQLite statement, finalized when it goes out of scope. Parameters are bound
// in order; text is copied into SQLite (it need not outlive the call). A failed bind makes Execute fail.
#pragma once

#include <cstdint>

#include "CString.h"

struct sqlite3;
struct sqlite3_stmt;

class CSqlStatement {
public:
    CSqlStatement() = default;
    CSqlStatement(sqlite3* connection, const char* sql);
    ~CSqlStatement();
    CSqlStatement(CSqlStatement&& other) noexcept;
    CSqlStatement& operator=(CSqlStatement&& other) noexcept;
    CSqlStatement(const CSqlStatement&) = delete;
    CSqlStatement& operator=(const CSqlStatement&) = delete;

    bool IsValid() const { return m_pStatement != nullptr; }

    CSqlStatement& Bind(const CString& text);
    // A file's path as the system names it, which need not be UTF-8; read back with ColumnPath.
    CSqlStatement& BindPath(const CString& path);
    CSqlStatement& Bind(int value);
    CSqlStatement& Bind(int64_t value);
    CSqlStatement& Bind(double value);
    CSqlStatement& BindBlob(const unsigned char* bytes, int size);  // null bytes bind NULL
    CSqlStatement& BindNull();

    // Runs a write to its end; true when it completed.
    bool Execute();
    // Steps to the next row of a read; false at the end or on an error.
    bool Next();

    CString ColumnText(int column) const;
    CString ColumnPath(int column) const;
    int ColumnInt(int column) const;
    double ColumnDouble(int column) const;

private:
    void CheckBind(int result);

    sqlite3_stmt* m_pStatement = nullptr;
    int m_nNextParameter = 1;
    bool m_bBindFailed = false;
};
