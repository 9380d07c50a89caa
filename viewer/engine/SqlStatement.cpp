/*
 * Prepares one SQLite statement, binds its parameters in the order of the calls and steps it. The
 * Bind calls share m_nNextParameter and return the statement, so they can be chained. If preparing
 * fails the statement stays null: binds do nothing, and Execute and Next return false. Column
 * values may be read only after Next has returned true.
 */
#include "SqlStatement.h"

#include <sqlite3.h>

#include <utility>

#include "Files.h"

CSqlStatement::CSqlStatement(sqlite3* connection, const char* sql) {
    if (!connection) return;
    if (sqlite3_prepare_v2(connection, sql, -1, &m_pStatement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_pStatement);
        m_pStatement = nullptr;
    }
}

CSqlStatement::~CSqlStatement() {
    sqlite3_finalize(m_pStatement);
}

// The source is left with a null statement, so its destructor cannot finalize the one taken over
// here.
CSqlStatement::CSqlStatement(CSqlStatement&& other) noexcept
    : m_pStatement(std::exchange(other.m_pStatement, nullptr)),
      m_nNextParameter(other.m_nNextParameter),
      m_bBindFailed(other.m_bBindFailed) {}

CSqlStatement& CSqlStatement::operator=(CSqlStatement&& other) noexcept {
    // Assigning a statement to itself would otherwise finalize it and then keep the dangling
    // pointer.
    if (this != &other) {
        sqlite3_finalize(m_pStatement);
        m_pStatement = std::exchange(other.m_pStatement, nullptr);
        m_nNextParameter = other.m_nNextParameter;
        m_bBindFailed = other.m_bBindFailed;
    }
    return *this;
}

// Moves on even after a failed bind, so the later values still reach their own parameters. The
// failure is remembered because the chained calls have no result to return it in.
void CSqlStatement::CheckBind(int result) {
    ++m_nNextParameter;
    if (result != SQLITE_OK) m_bBindFailed = true;
}

CSqlStatement& CSqlStatement::Bind(const CString& text) {
    if (!m_pStatement) return *this;
    const std::string utf8 = text.ToUtf8();
    // SQLITE_TRANSIENT has SQLite take its copy during the call; utf8 is gone when the method
    // returns.
    CheckBind(
        sqlite3_bind_text(m_pStatement, m_nNextParameter, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT));
    return *this;
}

CSqlStatement& CSqlStatement::BindPath(const CString& path) {
    if (!m_pStatement) return *this;
    const std::string native = files::NativePath(path);
    CheckBind(sqlite3_bind_text(m_pStatement, m_nNextParameter, native.data(), int(native.size()),
                                SQLITE_TRANSIENT));
    return *this;
}

CSqlStatement& CSqlStatement::Bind(int value) {
    if (m_pStatement) CheckBind(sqlite3_bind_int(m_pStatement, m_nNextParameter, value));
    return *this;
}

CSqlStatement& CSqlStatement::Bind(int64_t value) {
    if (m_pStatement) CheckBind(sqlite3_bind_int64(m_pStatement, m_nNextParameter, value));
    return *this;
}

CSqlStatement& CSqlStatement::Bind(double value) {
    if (m_pStatement) CheckBind(sqlite3_bind_double(m_pStatement, m_nNextParameter, value));
    return *this;
}

CSqlStatement& CSqlStatement::BindBlob(const unsigned char* bytes, int size) {
    if (!m_pStatement) return *this;
    // A blob of size 0 with a non-null pointer is not caught here and is stored as an empty blob,
    // not as NULL.
    if (!bytes || size < 0) return BindNull();
    CheckBind(sqlite3_bind_blob(m_pStatement, m_nNextParameter, bytes, size, SQLITE_TRANSIENT));
    return *this;
}

CSqlStatement& CSqlStatement::BindNull() {
    if (m_pStatement) CheckBind(sqlite3_bind_null(m_pStatement, m_nNextParameter));
    return *this;
}

bool CSqlStatement::Execute() {
    if (!m_pStatement || m_bBindFailed) return false;
    // A statement that yields a row gives SQLITE_ROW on this single step and so counts as not
    // completed.
    return sqlite3_step(m_pStatement) == SQLITE_DONE;
}

bool CSqlStatement::Next() {
    if (!m_pStatement || m_bBindFailed) return false;
    return sqlite3_step(m_pStatement) == SQLITE_ROW;
}

CString CSqlStatement::ColumnText(int column) const {
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length. An SQL NULL arrives as a null pointer and becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_pStatement, column));
    if (!text) return CString();
    return CString::FromUtf8(std::string_view(text, size_t(sqlite3_column_bytes(m_pStatement, column))));
}

CString CSqlStatement::ColumnPath(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_pStatement, column));
    if (!text) return CString();
    return files::PathFromNative(std::string_view(text, size_t(sqlite3_column_bytes(m_pStatement, column))));
}

int CSqlStatement::ColumnInt(int column) const {
    return sqlite3_column_int(m_pStatement, column);
}

double CSqlStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(m_pStatement, column);
}
