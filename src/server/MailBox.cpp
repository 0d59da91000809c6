/*
 * Reads the mail folder into Mail values, takes the random id out of a request's text, and writes
 * chosen mails as the list to send. LoadMail reads the files anew on each call, and one malformed
 * file fails the whole load, because ParseMail throws. MailListJson works on pointers, so the
 * loaded vector must outlive that call. Ciphering and remembering who has had which mail are left
 * to the caller.
 */
#include "server/MailBox.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "server/ServerData.h"

namespace Server {
namespace {

Mail ParseMail(const std::string& name, const std::string& text) {
    // Ordered, so that an item dictionary keeps the order its file gives.
    nlohmann::ordered_json root;
    try {
        root = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw DataError(fmt::format("mail/{}: not JSON: {}", name, e.what()));
    }
    if (!root.is_object()) throw DataError(fmt::format("mail/{}: is no object", name));
    for (auto& [key, value] : root.items())
        if (key != "title" && key != "message" && key != "items")
            throw DataError(fmt::format("mail/{}: unknown key \"{}\"", name, key));
    // A text, or an object of language code to text for a mail written in several; the game shows the player's.
    auto textAt = [&](const char* key) -> std::optional<std::string> {
        // Tested first because operator[] on this non-const object would insert a null for a
        // missing key.
        if (!root.contains(key)) return std::nullopt;
        const auto& value = root[key];
        if (value.is_string()) return value.get<std::string>();
        if (!value.is_object() || value.empty() || !value.contains("en")) return std::nullopt;
        for (const auto& [language, words] : value.items())
            if (!words.is_string()) return std::nullopt;
        // A mail in several languages travels as JSON inside a text: {"en":"Hi","de":"Hallo"}
        // becomes one string, so title and message are strings in both cases.
        return value.dump();
    };
    auto title = textAt("title");
    auto message = textAt("message");
    // A missing key and a wrong shape both arrive here as nothing, so one message covers the two.
    if (!title || !message)
        throw DataError(fmt::format(
            "mail/{}: needs a \"title\" and a \"message\", each a text or an object of language to text with "
            "\"en\"",
            name));
    Mail mail{name, *title, *message, {}};
    if (root.contains("items")) {
        if (!root["items"].is_array()) throw DataError(fmt::format("mail/{}: \"items\" is no list", name));
        for (const auto& item : root["items"]) {
            // The name must be proven a text before the loop below, whose error message reads it.
            // Arrays are let through there as well as texts.
            if (!item.is_object() || !item.contains("name") || !item["name"].is_string())
                throw DataError(fmt::format("mail/{}: an item is no dictionary with a \"name\"", name));
            // Item dictionaries hold their values as texts.
            for (auto& [key, value] : item.items())
                if (!value.is_string() && !value.is_array())
                    throw DataError(fmt::format("mail/{}: item \"{}\" holds no text at \"{}\"", name,
                                                item["name"].get<std::string>(), key));
            mail.itemJsons.push_back(item.dump());
        }
    }
    return mail;
}

}  // namespace

std::vector<Mail> LoadMail(const ServerData& data) {
    std::vector<std::string> names;
    std::error_code error;
    auto folder = data.Root() / "mail";
    // With the error code overloads, a folder that is missing or cannot be opened gives no mail
    // instead of an exception.
    if (std::filesystem::is_directory(folder, error))
        for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
            std::string name = item.path().filename().string();
            if (item.is_regular_file() && item.path().extension() == ".json" && !name.starts_with('.'))
                names.push_back(name);
        }
    // Directory iteration has no fixed order. The sort compares characters, so "10.json" comes
    // before "2.json".
    std::sort(names.begin(), names.end());
    std::vector<Mail> mails;
    // A file that Read no longer finds after the listing is skipped, not treated as an error.
    for (const auto& name : names)
        if (auto text = data.Read("mail/" + name)) mails.push_back(ParseMail(name, *text));
    return mails;
}

std::string RandomIdOfRequest(std::string_view text) {
    try {
        auto root = nlohmann::json::parse(text);
        if (root.is_object() && root.size() == 1 && root.contains("rid") && root["rid"].is_string())
            return root["rid"].get<std::string>();
    } catch (const nlohmann::json::exception&) {
    }
    // Reached both by text that is not JSON and by JSON of another shape, so callers handle one
    // exception type.
    throw DataError("a mail request is no {\"rid\": text} object");
}

std::string MailListJson(const std::vector<const Mail*>& mails, std::int64_t sentAt) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Mail* mail : mails) {
        nlohmann::ordered_json data;
        data["title"] = mail->title;
        data["message"] = mail->message;
        data["sec"] = std::to_string(sentAt);
        data["item_list"] = nlohmann::ordered_json::array();
        // A braced pair whose first part is a text makes an object here, {"json": ...}, not a
        // two-element list.
        for (const auto& json : mail->itemJsons) data["item_list"].push_back({{"json", json}});
        list.push_back({{"data", std::move(data)}});
    }
    nlohmann::ordered_json root;
    root["datalist"] = std::move(list);
    return root.dump();
}

}  // namespace Server
