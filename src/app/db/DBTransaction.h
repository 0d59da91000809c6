#pragma once

#include <memory>
#include <string>

class DBConnection;

// Lets several database calls of one step land together: while the scope lives, every DBHelper call on its database
// runs on one connection inside one transaction, which Commit stores. A scope that ends without Commit, or any call
// inside it that fails, undoes all of it. A scope opened while another on the same database is open joins it: only
// the outermost Commit stores, and an inner scope that ends uncommitted makes the outer Commit fail.
//
//     DBTransaction tx(DBHelper::StatusDBPath());
//     Flag::UpdateOrInsertValue("ring0", id);
//     Flag::UpdateOrInsertValue("ring1", -1);
//     tx.Commit();
class DBTransaction {
  public:
    explicit DBTransaction(const std::string& db);
    ~DBTransaction();
    DBTransaction(const DBTransaction&) = delete;
    DBTransaction& operator=(const DBTransaction&) = delete;

    // Throws DBError when the transaction cannot be stored (an earlier call in it failed, or the disk refused); then
    // nothing of it is stored.
    void Commit();

    // The connection and state that joined scopes share; opaque outside the scope.
    struct Shared;

    // For DBHelper: the connection of the open scope on that database, or nothing.
    static DBConnection* ConnectionFor(const std::string& db);
    // For DBHelper: a call inside the scope failed, so the scope can no longer be stored.
    static void Spoil(const std::string& db);

  private:
    std::string db_;
    std::shared_ptr<Shared> shared_;
    bool outermost_ = false;
    bool done_ = false;
};
