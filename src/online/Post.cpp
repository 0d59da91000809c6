/*
 * Fetches the player's mail, stores it and hands out its attachments. WebRequest limits how often
 * a fetch starts; Fetch repeats the request until status 200 and gives the deciphered reply to
 * ParsePostJSON, which checks entries one by one and inserts rows with got = 0. ReceiveMail later
 * reads such a row, has AttachedItems check its items again, passes them to the loot service and
 * sets got to 1, which DeleteMail requires. The request time and the table flag are static and
 * last for the run until Reset.
 */
#include "online/Post.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/cipher/DeviceFiles.h"
#include "app/cipher/TextCipher.h"
#include "app/db/DBHelper.h"
#include "app/time/UnixTime.h"
#include "items/Item.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/loot/LootManager.h"
#include "online/ServerAddress.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/html/SafePath.h"
#include "platform/net/Http.h"

namespace {

using Json = nlohmann::ordered_json;

// A whole number in a text, as the server writes the time of a mail: all digits, in the 32-bit range.
std::optional<std::int32_t> ParseSec(const Json& value) {
    // The time must arrive as a JSON string; a bare JSON number is refused.
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    std::int32_t sec = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), sec);
    // Parsing must consume the whole text: "12x" stops after 12 and is refused, and "3000000000"
    // fails as out of range for 32 bits.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return sec;
}

// The attached item dictionaries of one entry; an element that is no object in a JSON text is left out.
Json ParseItems(const Json& itemList, std::size_t entry) {
    Json items = Json::array();
    for (const auto& element : itemList) {
        if (!element.is_object() || !element.contains("json") || !element["json"].is_string()) {
            Engine::Log::Warning("Post: mail {} has an attachment without a json text; skipped", entry);
            continue;
        }
        // With exceptions switched off, a broken text gives a discarded value, which the is_object
        // test below catches together with arrays and plain values.
        Json item = Json::parse(element["json"].get_ref<const std::string&>(), nullptr, false);
        if (!item.is_object()) {
            Engine::Log::Warning("Post: mail {} has an attachment that is no item dictionary; skipped", entry);
            continue;
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Whether the loot service can take the dictionary as it stands, and every file it names is inside the content.
bool IsUsableItem(const Json& item) {
    if (!item.is_object() || !Quarn::Item::Item::TextOf(item, "name")) return false;
    try {
        // Called only to see whether it throws; the result is dropped. A dictionary that fails
        // here would otherwise fail later, in the middle of handing out.
        Quarn::Item::Item::GenItemInfoFromItemDict(item);
    } catch (const std::exception&) {
        return false;
    }
    for (const char* key : {"icon", "model"})
        if (item.contains(key)) {
            // An absent key is fine and so is an empty path, but a present key must give a text,
            // and a non-empty path must resolve inside the content folder.
            auto path = Quarn::Item::Item::TextOf(item, key);
            if (!path || (!path->empty() && !Engine::Html::ResolveInside(Engine::Paths::ContentRoot(), *path)))
                return false;
        }
    return true;
}

std::optional<std::vector<std::string>> MailRow(std::int64_t id) {
    // The column order matters to callers: index 0 is the item text, index 1 the got mark.
    auto rows = DBHelper::Read(DBHelper::MailDBPath(), "select item_jsons, got from mail where id = ?", {id}, 2);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

}  // namespace

std::optional<std::vector<Json>> Post::AttachedItems(std::string_view itemsJson) {
    Json list = Json::parse(itemsJson, nullptr, false);
    if (!list.is_array()) return std::nullopt;
    std::vector<Json> items;
    items.reserve(list.size());
    for (const auto& element : list) {
        // One bad element refuses the whole list, so a mail is never handed out in part.
        if (!element.is_object() || !element.contains("name") || !element["name"].is_string()) return std::nullopt;
        Json item = element;
        // The catalogue's dictionary replaces the sent one completely, so values sent for a known
        // item have no effect. The chosen dictionary is the one checked next.
        if (auto known = ItemGen::QueryItemDictFromDB(element["name"].get_ref<const std::string&>())) item = *known;
        if (!IsUsableItem(item)) return std::nullopt;
        items.push_back(std::move(item));
    }
    return items;
}

bool Post::GetItemsFromItemsJson(std::string_view itemsJson) {
    auto items = AttachedItems(itemsJson);
    auto* loot = Quarn::Item::Loot::LootManager::Instance();
    // Refused items and a missing loot service look the same to the caller; ReceiveMail tells such
    // cases apart.
    if (!items || !loot) return false;
    return loot->GetSpecificItems(*items, Quarn::Item::Loot::HowGot::none, false);
}

Post::Receive Post::ReceiveMail(std::int64_t id) {
    auto row = MailRow(id);
    if (!row) return Receive::Missing;
    // Columns come back as text, hence the comparison with "1". Testing before the items are read
    // keeps a taken mail from being handed out twice.
    if ((*row)[1] == "1") return Receive::AlreadyReceived;
    auto items = AttachedItems((*row)[0]);
    if (!items) {
        Engine::Log::Error("Post: mail {} has an attachment that cannot be handed out", id);
        return Receive::Unusable;
    }
    auto* loot = Quarn::Item::Loot::LootManager::Instance();
    // Room is tested here because the call below is made without the loot service's own space
    // test. One place per attachment is asked for.
    if (!loot || loot->OnCheckItemDictList() || !Storage::HasEnoughInventorySpace(static_cast<int>(items->size())))
        return Receive::NoSpace;
    if (!loot->GetSpecificItems(*items, Quarn::Item::Loot::HowGot::none, false)) return Receive::Refused;
    // Marking comes last: every earlier return leaves got unchanged, so the player can try the
    // same mail again.
    DBHelper::ExeQuery(DBHelper::MailDBPath(), "update mail set got = 1 where id = ?", {id});
    return Receive::Received;
}

bool Post::DeleteMail(std::int64_t id) {
    auto row = MailRow(id);
    // The got test protects attachments that have not been taken from being deleted with their
    // mail.
    if (!row || (*row)[1] != "1") return false;
    DBHelper::ExeQuery(DBHelper::MailDBPath(), "delete from mail where id = ?", {id});
    return true;
}

std::string Post::PostURL() {
    return Quarn::Net::SideServerUrl("/post/");
}

void Post::InitMailTable() {
    if (DoneInitTable) return;
    DBHelper::ExeQuery(DBHelper::MailDBPath(), CreateMailTableQuery);
    // Set after the statement, so if that throws, the next call tries again.
    DoneInitTable = true;
}

bool Post::HasUnreadMail() {
    for (const auto& got : DBHelper::Read(DBHelper::MailDBPath(), "select got from mail"))
        if (got == "0") return true;
    return false;
}

std::string Post::TextInLanguage(const std::string& stored, std::string_view language) {
    // Ordinary text skips the JSON parser.
    if (!stored.starts_with('{')) return stored;
    const Json texts = Json::parse(stored, nullptr, false);
    // A plain text that merely begins with a brace, such as "{hello}", fails to parse and is shown
    // unchanged.
    if (!texts.is_object()) return stored;
    // The wanted language is tried first, then English: for "Japanese", a text with only an "en"
    // entry gives the English one. An entry that is no string is passed over.
    for (const char* code : {language == "Japanese" ? "ja" : "en", "en"})
        if (auto found = texts.find(code); found != texts.end() && found->is_string()) return found->get<std::string>();
    return stored;
}

int Post::ParsePostJSON(std::string_view text) {
    Json root = Json::parse(text, nullptr, false);
    if (!root.is_object() || !root.contains("datalist") || !root["datalist"].is_array()) {
        Engine::Log::Error("Post: the reply is no mail list ({} bytes)", text.size());
        return -1;
    }
    // The table must exist before the first insert, and a reply may arrive before anything else
    // has created it.
    InitMailTable();
    int stored = 0;
    std::size_t entry = 0;
    for (const auto& element : root["datalist"]) {
        // Counted before the checks, so the number in the log is the entry's position in the
        // reply, starting at 1, even after skipped ones.
        ++entry;
        // The contains test must come before the lookup: indexing a const JSON object with an
        // absent key is undefined.
        const Json* data = element.is_object() && element.contains("data") ? &element["data"] : nullptr;
        if (!data || !data->is_object() || !data->contains("title") || !(*data)["title"].is_string() ||
            !data->contains("message") || !(*data)["message"].is_string() || !data->contains("sec")) {
            Engine::Log::Error("Post: mail {} of the reply has no title, message and time; skipped", entry);
            continue;
        }
        auto sec = ParseSec((*data)["sec"]);
        if (!sec) {
            Engine::Log::Error("Post: mail {} of the reply has no whole-number time; skipped", entry);
            continue;
        }
        // A mail without usable attachments stores "[]", which AttachedItems later reads as a
        // valid empty list, not as a damaged one.
        Json items = Json::array();
        if (data->contains("item_list")) {
            if ((*data)["item_list"].is_array())
                items = ParseItems((*data)["item_list"], entry);
            else
                Engine::Log::Warning("Post: mail {} has an attachment list that is no list; none kept", entry);
        }
        // The server's texts are bound as values and never become part of the statement. The row
        // starts with got = 0, which HasUnreadMail looks for.
        DBHelper::Insert(DBHelper::MailDBPath(),
                         "insert into mail (title, message, item_jsons, sec, got) values (?, ?, ?, ?, 0)",
                         {(*data)["title"].get<std::string>(), (*data)["message"].get<std::string>(), items.dump(),
                          static_cast<std::int64_t>(*sec)});
        ++stored;
    }
    return stored;
}

Post& Post::Instance() {
    if (auto* found = Engine::World::Get().FindObjectOfType<Post>(true)) return *found;
    auto& object = Engine::Object::Create("Post");
    Engine::Object::DontDestroyOnLoad(object);
    return object.AddComponent<Post>();
}

void Post::WebRequest(std::function<void()> endCall) {
    // After a fetch started at second 1000, a call at 1059 is refused and one at 1060 goes
    // through. A refused call does not run endCall.
    if (UnixTime::Now() - LastRequestSec < WebRequestInterval) {
        Engine::Log::Info("In interval");
        return;
    }
    // Time counts from the start of a fetch, not its end, so one that is still retrying does not
    // hold off the next beyond the interval.
    LastRequestSec = UnixTime::Now();
    auto& post = Instance();
    post.StartRoutine(post.Fetch(std::move(endCall)));
}

Engine::Routine Post::Fetch(std::function<void()> endCall) {
    // Built once, so repeated attempts send the same id.
    std::string body = Utility::Encode(Json{{"rid", Utility::GetRandID().value_or("")}}.dump());
    // There is no limit on attempts; the loop ends only with status 200.
    for (int retry = 0;; ++retry) {
        Engine::Net::HttpRequest request = Engine::Net::Http::Post(PostURL(), body, "application/json");
        co_await request;
        if (request.Status() == 200) {
            const std::string& reply = request.Body();
            // The reply carries the player's mail: only its length goes to the log.
            Engine::Log::Info("Get {} bytes", reply.size());
            if (reply == "no-mail") {
                Engine::Log::Info("No Mail");
            } else {
                try {
                    ParsePostJSON(Utility::Decode(reply));
                } catch (const std::exception& e) {
                    Engine::Log::Error("Post: the reply does not decipher: {}", e.what());
                }
            }
            if (endCall) endCall();
            co_return;
        }
        // The pause draws from a stream of its own: when a reply comes must never shift the shared generator that
        // seeded fields and events draw from.
        static Engine::Random jitter(static_cast<std::int32_t>(Engine::Clock::UnixTime()));
        // Without an answer, attempts 0 to 2 wait 2 to 8 seconds and later ones 20 to 30. A status
        // other than 200 waits 10 to 30 whatever the count. The random spread keeps many clients
        // from retrying in step.
        double wait = request.Status() == 0 ? (retry < 3 ? jitter.Range(2.0f, 8.0f) : jitter.Range(20.0f, 30.0f))
                                            : jitter.Range(10.0f, 30.0f);
        co_await Engine::Seconds{wait};
    }
}

void Post::Reset() {
    // Zero lies far more than one interval in the past, so the next WebRequest is let through.
    LastRequestSec = 0;
    DoneInitTable = false;
}
