/*
 * Registers the handlers of both servers and answers from the data folder, the saved state and the
 * clock value in Core. Handlers run on the servers' threads, so they hold core.mutex while they
 * touch core.state or the log queue. They capture core by reference, so it must outlive both
 * servers, and its state and cipher must be filled before requests arrive, because the handlers
 * dereference them directly. Data files are read on each request, so an edited file counts from
 * the next one.
 */
#include <fmt/format.h>

#include "platform/io/Files.h"
#include "server/DragonRaid.h"
#include "server/EventSchedule.h"
#include "server/MailBox.h"
#include "server/ServerCore.h"
#include "server/ServerSeeds.h"

namespace Server {
namespace {

using httplib::Request;
using httplib::Response;
using Level = Engine::Log::Level;

constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kHtml = "text/html; charset=utf-8";

const char* TypeOf(const std::filesystem::path& path) {
    return path.extension() == ".html" ? kHtml : kText;
}

void Answer(Response& response, int status, const std::string& body, const char* type = kText) {
    response.status = status;
    response.set_content(body, type);
}

// A data file that is broken is the server's fault, never the player's: it is logged, and the game hears a 500.
void AnswerBrokenData(Response& response, BuiltInServer::Core& core, const std::exception& e) {
    // Log takes core.mutex itself, and that mutex is not recursive, so callers must not hold it
    // here.
    core.Log(Level::Error, fmt::format("server: {} in {}", e.what(), core.data.Root().string()));
    Answer(response, 500, "server error");
}

// Answers with the file, 404 when it is missing and 403 for a path that would leave the folder. Returns the lookup.
ServerData::Lookup AnswerFile(Response& response, BuiltInServer::Core& core, const ServerData& folder,
                              std::string_view relative) {
    auto found = folder.Find(relative);
    if (found.lookup == ServerData::Lookup::Refused) Answer(response, 403, "forbidden");
    if (found.lookup == ServerData::Lookup::Missing) Answer(response, 404, "not found");
    if (found.lookup != ServerData::Lookup::Found) return found.lookup;
    try {
        Answer(response, 200, Engine::Files::Read(found.path), TypeOf(found.path));
    } catch (const Engine::Files::FileError& e) {
        AnswerBrokenData(response, core, e);
    }
    // Still Found when the read failed and a 500 was set, so a caller's fallback for Missing does
    // not replace that answer.
    return found.lookup;
}

void Achievement(const Request& request, Response& response, BuiltInServer::Core& core) {
    // Any answer counts as delivered for the game; a report of raid damage also counts against the dragon.
    auto message = SplitAchievement(request.matches[1].str());
    // A message that does not split, or is no raid report, skips the recording and still gets the
    // "ok" below.
    if (message)
        if (auto report = ParseRaidReport(message->message)) {
            std::lock_guard lock(core.mutex);
            core.state->RecordRaidDamage(ServerState::PlayerKey(message->randomId), report->nickname, report->damage);
            try {
                core.state->Save();
            } catch (const Engine::Files::FileError& e) {
                // Goes straight to the queue because the lock is already held; core.Log would lock
                // the same mutex a second time.
                core.logQueue.emplace_back(Level::Error, fmt::format("server: {}", e.what()));
            }
        }
    Answer(response, 200, "ok");
}

void AnswerMail(const Request& request, Response& response, BuiltInServer::Core& core) {
    std::string randomId;
    try {
        // A body that cannot be deciphered and one of the wrong shape get the same 400.
        randomId = RandomIdOfRequest(core.cipher->Decode(request.body));
    } catch (const std::exception&) {
        return Answer(response, 400, "bad request");
    }
    std::vector<Mail> mails;
    try {
        // Done before the lock is taken: other threads need not wait for the disk, and
        // AnswerBrokenData can still lock the mutex to log.
        mails = LoadMail(core.data);
    } catch (const DataError& e) {
        return AnswerBrokenData(response, core, e);
    }
    // Held from the HasHad check through MarkHad and Save, so two requests of one player at the
    // same moment cannot both find the same mail fresh.
    std::lock_guard lock(core.mutex);
    std::string player = ServerState::PlayerKey(randomId);
    // Points into mails, which must not change until the answer has been written.
    std::vector<const Mail*> fresh;
    for (const auto& mail : mails)
        if (!core.state->HasHad(player, mail.name)) fresh.push_back(&mail);
    // This reply is sent as plain text, unlike the enciphered list below.
    if (fresh.empty()) return Answer(response, 200, "no-mail");
    for (const auto* mail : fresh) core.state->MarkHad(player, mail->name);
    try {
        core.state->Save();
    } catch (const Engine::Files::FileError& e) {
        // The mail still goes out; only a later run may send it again.
        core.logQueue.emplace_back(Level::Error, fmt::format("server: {}", e.what()));
    }
    Answer(response, 200, core.cipher->Encode(MailListJson(fresh, core.now)));
}

}  // namespace

void AddMainRoutes(httplib::Server& server, BuiltInServer::Core& core) {
    server.Get("/data/seed",
               [&core](const Request&, Response& response) { Answer(response, 200, SeedList(core.now)); });
    // The developer's calendar, asked for by a developer build, beside the players' one.
    for (const char* path : {"/event/v2.html", "/testdata/event/v2.html"})
        server.Get(path, [&core, path](const Request&, Response& response) {
            // The handler keeps a copy of the pointer, which is valid after the loop because it
            // points to a string literal.
            std::string rules =
                std::string(path).starts_with("/testdata/") ? "testdata/event/schedule.json" : "event/schedule.json";
            try {
                auto text = core.data.Read(rules);
                // No rules file is a plain 404, while one that cannot be read or parsed ends in
                // the catch as a logged 500.
                if (!text) return Answer(response, 404, "not found");
                Answer(response, 200, ScheduleJson(ParseYearlyEvents(*text), core.now), "application/json");
            } catch (const DataError& e) {
                AnswerBrokenData(response, core, e);
            }
        });
    for (const char* page : {"/latest-version.html", "/privacy-policy.html"})
        server.Get(page, [&core, page](const Request&, Response& response) {
            // The + 1 drops the leading slash, since ServerData refuses absolute paths.
            AnswerFile(response, core, core.data, page + 1);
        });
    // The server's own help pages first, then the game's packaged ones; before the notices, whose pattern could take
    // a help page's address.
    server.Get(R"(/ingamehelp/(.*))", [&core](const Request& request, Response& response) {
        std::string page = request.matches[1].str();
        // Only Missing leads to the second folder, whose answer then replaces the 404 set here. A
        // refused path keeps its 403.
        auto lookup = AnswerFile(response, core, core.data, "ingamehelp/" + page);
        if (lookup == ServerData::Lookup::Missing && !core.options.helpFolder.empty())
            AnswerFile(response, core, core.help, page);
    });
    server.Get(R"(/achieve/(.*))",
               [&core](const Request& request, Response& response) { Achievement(request, response, core); });
    // Notices for one version of the game, else the notice for every version; and the release notes.
    server.Get(R"(/([^/]+)/info/([^/]+\.html))", [&core](const Request& request, Response& response) {
        std::string language = request.matches[1].str();
        std::string page = request.matches[2].str();
        // If "/en/info/version12.html" is missing, "en/info/notice.html" is sent instead. A
        // missing page whose name does not start with "version" stays a 404.
        auto lookup = AnswerFile(response, core, core.data, language + "/info/" + page);
        if (lookup == ServerData::Lookup::Missing && page.starts_with("version"))
            AnswerFile(response, core, core.data, language + "/info/notice.html");
    });
}

void AddSideRoutes(httplib::Server& server, BuiltInServer::Core& core) {
    // The handler below captures this lambda by value, because the local is gone by the time a
    // request comes. A missing file throws here, so it becomes a 500 like a broken one.
    auto dragon = [&core]() {
        auto text = core.data.Read("dragon_hunter2020/dragon.json");
        if (!text) throw DataError("dragon_hunter2020/dragon.json is missing");
        return ParseRaidDragon(*text);
    };
    server.Get("/dragon_hunter2020/remain-hp", [&core, dragon](const Request&, Response& response) {
        try {
            RaidDragon raid = dragon();
            // Taken after the file is read, and released by unwinding before the catch runs, so
            // AnswerBrokenData can lock again.
            std::lock_guard lock(core.mutex);
            Answer(response, 200, RemainHpText(raid, core.state->RaidDamageTotal()));
        } catch (const DataError& e) {
            AnswerBrokenData(response, core, e);
        }
    });
    server.Get("/dragon_hunter2020/ranking", [&core](const Request&, Response& response) {
        // Covers building the page too, so the ranking cannot change while it is written out.
        std::lock_guard lock(core.mutex);
        Answer(response, 200, RankingPage(core.state->RaidRanking()), kHtml);
    });
    server.Post("/post/", [&core](const Request& request, Response& response) { AnswerMail(request, response, core); });
}

}  // namespace Server
