#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Server {

class ServerData;

// One mail the server holds for every player, from a file of the data folder's "mail" folder:
// {"title": "...", "message": "...", "items": [{"name": "hp_potion"}, ...]}, each item an item dictionary.
struct Mail {
    std::string name;  // the file's name, by which delivery is remembered
    std::string title;
    std::string message;
    std::vector<std::string> itemJsons;  // each item dictionary as JSON text
};

// Every mail file, in the order of their names. Throws DataError naming a file that is not of the shape above.
std::vector<Mail> LoadMail(const ServerData& data);

// The random id of a mail request, from its deciphered text {"rid": "..."}. Throws DataError for another shape.
std::string RandomIdOfRequest(std::string_view text);

// The mail list as the game reads it once deciphered:
// {"datalist": [{"data": {"title", "message", "sec": "<sent at>", "item_list": [{"json": "<dictionary>"}]}}]}.
std::string MailListJson(const std::vector<const Mail*>& mails, std::int64_t sentAt);

}  // namespace Server
