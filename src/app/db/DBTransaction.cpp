/*
 * Keeps one connection with one open transaction per database text and lets nested scopes share it
 * through a registry. The outermost scope begins the transaction and is the one to commit it;
 * joined scopes can merely mark the shared state spoiled, which turns the outer Commit into a
 * rollback and an exception.
 */
#include "app/db/DBTransaction.h"

#include <map>

#include "app/db/DBConnection.h"
#include "app/db/DBValue.h"

struct DBTransaction::Shared {
    explicit Shared(const std::string& db) : connection(db) {}
    DBConnection connection;
    bool spoiled = false;
};

namespace {

// The open scope of each database, by connection text. Main thread only.
std::map<std::string, std::weak_ptr<DBTransaction::Shared>, std::less<>>& OpenScopes() {
    // Weak pointers, so the registry keeps no connection open: the scope objects own it.
    static std::map<std::string, std::weak_ptr<DBTransaction::Shared>, std::less<>> scopes;
    return scopes;
}

}  // namespace

DBTransaction::DBTransaction(const std::string& db) : db_(db) {
    auto& scopes = OpenScopes();
    if (auto it = scopes.find(db); it != scopes.end()) shared_ = it->second.lock();
    if (shared_) return;
    shared_ = std::make_shared<Shared>(db);
    shared_->connection.Begin();
    // Registered only after Begin has succeeded, so a failed start leaves no entry for later calls
    // to join.
    scopes[db] = shared_;
    outermost_ = true;
}

DBTransaction::~DBTransaction() {
    if (!done_) shared_->spoiled = true;
    if (outermost_) OpenScopes().erase(db_);
    // The outermost scope's connection closes with the last reference, rolling back what was not committed.
}

void DBTransaction::Commit() {
    if (done_) return;
    done_ = true;
    if (!outermost_) return;
    // Unregistered first, so later calls use their own connection and not one whose transaction is
    // over.
    OpenScopes().erase(db_);
    if (shared_->spoiled) {
        shared_->connection.Rollback();
        throw DBError("database " + shared_->connection.File() +
                      ": a step of this transaction failed, so none of it was stored");
    }
    shared_->connection.Commit();
}

DBConnection* DBTransaction::ConnectionFor(const std::string& db) {
    auto& scopes = OpenScopes();
    auto it = scopes.find(db);
    if (it == scopes.end()) return nullptr;
    auto shared = it->second.lock();
    // The pointer does not own the connection; it is valid only while a scope holds it.
    return shared ? &shared->connection : nullptr;
}

void DBTransaction::Spoil(const std::string& db) {
    auto& scopes = OpenScopes();
    if (auto it = scopes.find(db); it != scopes.end())
        if (auto shared = it->second.lock()) shared->spoiled = true;
}
