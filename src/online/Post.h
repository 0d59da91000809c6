#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// The server mail client. New mail for the player's random id is fetched from the game server and stored as rows of
// the `mail` table in "mail.sqlite"; the mail window lists, receives and deletes those rows, and the post box shows
// the status display's mark while any of them is unread.
//
// A fetch runs on an object of its own that outlives every scene, so a request that was sent always ends and stores
// its mail, even when the window or the scene that started it is gone.
class Post final : public Engine::Component {
  public:
    static constexpr std::string_view CreateMailTableQuery =
        "create table if not exists mail (id integer primary key autoincrement, title text, message text, "
        "item_jsons text, sec int, got int)";
    // Seconds that must pass between the starts of two fetches.
    static constexpr std::int32_t WebRequestInterval = 60;

    // The start time of the last fetch, Unix seconds; 0 before the first.
    static inline std::int64_t LastRequestSec = 0;
    static inline bool DoneInitTable = false;

    // "http://" + the game server's host + ":55555/post/", or the built-in server's side port.
    static std::string PostURL();

    // Runs the table statement once per run.
    static void InitMailTable();
    // Some stored row has its attachments not taken yet.
    static bool HasUnreadMail();

    // Starts a fetch unless one started less than WebRequestInterval seconds ago. `endCall` (may be empty) runs once
    // the server has answered with status 200, whether or not its reply held usable mail, so that a waiting mark
    // always ends; it must not rely on an object that may be gone by then.
    static void WebRequest(std::function<void()> endCall);

    // Stores the mail of one deciphered reply, entry after entry. An entry or attached item of the wrong shape is
    // logged and skipped; the others are stored. Returns the number of rows stored, or -1 when the reply is not a
    // mail list at all.
    static int ParsePostJSON(std::string_view text);

    // A mail's title or message in the player's language. A text written in several holds a JSON object of
    // language code ("en", "ja") to text: the entry of `language` ("Japanese" or "English"), else the English one.
    // Any other text is one language only and is shown as it stands.
    static std::string TextInLanguage(const std::string& stored, std::string_view language);

    // What taking a stored mail's attachments came to.
    enum class Receive {
        Received,         // handed to the loot service and marked as taken
        AlreadyReceived,  // taken before
        NoSpace,          // the inventory lacks room for every attachment, or loot is being presented
        Refused,          // the loot service is busy getting an item
        Unusable,         // an attachment is damaged or names a file outside the content; the mail stays
        Missing,          // no such row
    };

    // The item dictionaries of a stored item_jsons text: each one the catalogue's own where it has an item of that
    // name, else the attachment as sent. Nothing when any attachment cannot be handed out: not an object with a
    // "name" text, unreadable standard keys, or an icon or model path that leaves the content folder.
    static std::optional<std::vector<nlohmann::ordered_json>> AttachedItems(std::string_view itemsJson);
    // Hands the attachments to the loot service without its space test; false when they were not taken.
    static bool GetItemsFromItemsJson(std::string_view itemsJson);
    // Takes the attachments of the mail with that row id, with room for one item per attachment, and marks the mail
    // as taken only once the loot service has accepted them.
    static Receive ReceiveMail(std::int64_t id);
    // Deletes a mail whose attachments were taken; false for one not taken yet (or none of that id).
    static bool DeleteMail(std::int64_t id);

    // Back to the state at the start of a run (tests).
    static void Reset();

  private:
    static Post& Instance();
    Engine::Routine Fetch(std::function<void()> endCall);
};
