#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/DBValue.h"

// The one way into the game's databases. Each call takes a connection to the file (an idle one kept open from an
// earlier call, see DBConnection), runs its statement and gives the connection back; a change is in the database's
// log when the call returns, where a killed process cannot lose it. Writes run in a transaction of their own, reads
// in none; inside a DBTransaction scope on the same database every call shares the scope's connection instead.
// Nothing here catches or retries: every failure reaches the caller as a DBError.
//
// A database is addressed by its connection text, "URI=file:" and the file's path.
class DBHelper {
  public:
    static constexpr std::string_view DBPathPrefix = "URI=file:";

    // "URI=file:" and the data folder, without a slash at the end.
    static std::string DbBasePath();
    static std::string GenDBFullPath(std::string_view fileName);

    // intstatus, flag, pray_progress, skill, status_effect, mini_event.
    static std::string StatusDBPath() { return GenDBFullPath("status.sqlite"); }
    // storage, equip.
    static std::string StorageDBPath() { return GenDBFullPath("storage.sqlite"); }
    // npc_inventory.
    static std::string InventoryDBPath() { return GenDBFullPath("inventory.sqlite"); }
    static std::string MapDBPath() { return GenDBFullPath("map.sqlite"); }
    static std::string PlantDBPath() { return GenDBFullPath("plant.sqlite"); }
    static std::string WalkingDBPath() { return GenDBFullPath("walking.sqlite"); }
    static std::string FieldDBPath() { return GenDBFullPath("field.sqlite"); }
    static std::string QuestDBPath() { return GenDBFullPath("quest.sqlite"); }
    static std::string MailDBPath() { return GenDBFullPath("mail.sqlite"); }
    // The device test loop's own copy of intstatus.
    static std::string TestDBPath() { return GenDBFullPath("test.sqlite"); }
    // The read-only catalogues, copied into the data folder at start.
    static std::string ItemCatalogPath() { return GenDBFullPath("item_catalog.sqlite"); }
    static std::string RecipeCatalogPath() { return GenDBFullPath("recipe_catalog.sqlite"); }

    // The unfinished payments at prayer stones, one JSON text per kind of stone; in the status database.
    static constexpr std::string_view CreatePrayProgressTableQuery =
        "create table if not exists pray_progress (id integer primary key autoincrement, name text, json text)";

    // Every cell of every row, row after row, each as text.
    static std::vector<std::string> Read(const std::string& db, std::string_view query,
                                         std::vector<DBValue> params = {});
    // One array of numField cells per row; numField must be the number of columns the query selects.
    static std::vector<std::vector<std::string>> Read(const std::string& db, std::string_view query,
                                                      std::vector<DBValue> params, int numField);
    static void ExeQuery(const std::string& db, std::string_view query, std::vector<DBValue> params = {});
    // The id of the row just inserted.
    static std::int64_t Insert(const std::string& db, std::string_view query, std::vector<DBValue> params = {});
    // All of the statements are stored, in order, or none of them.
    static void MultipleInsert(const std::string& db, const std::vector<DBStatement>& statements);
    // The first cell of the result, which must be an integer; 0 when there is no row.
    static std::int64_t Count(const std::string& db, std::string_view query, std::vector<DBValue> params = {});
    static bool HasTable(const std::string& db, std::string_view tableName);

    // The file of a connection text.
    static std::string GetDBFilePath(std::string_view connectionText);

    // Removes the map objects that the query selects (by id, on the map database) from the table, and from the
    // scene. MapObjectT is the scene component of a map object, with Id(); the definition is in
    // app/db/MapObjectRemoval.h, so that this header stays free of the scene.
    template <class MapObjectT>
    static void DelemteMapObjectInSceneAndDB(std::string_view query, std::vector<DBValue> params = {});
    // The database half of it: the ids, each deleted from map_object, all in one transaction.
    static std::vector<std::int64_t> DeleteMapObjectRows(std::string_view query, std::vector<DBValue> params = {});

    // Copies a catalogue shipped with the content into the data folder, replacing the copy there whole (through a
    // temporary file) only once the shipped file has been read and checked as a database.
    static void CopyStreamingAssetsDB2Persitent(std::string_view fileName);
};
