/*
 * Finds, sizes, downloads and clears the content bundles that a server lists in a JSON catalogue.
 * An empty address switches downloading off, and content then counts as packaged with the app.
 * QuerySize and Download each fetch the catalogue anew, pick bundles through Select and leave the
 * parsed list in Fetched, which Known prefers to the copy on disk. Download checks all missing
 * bundles in memory before it writes the first one, and stores the catalogue last. Callers follow
 * both routines through a shared operation object whose done flag marks the end.
 */
#include "online/dlc/ContentBundles.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "app/config/GameSettings.h"
#include "app/startup/NewVersionFirstStartUpSetting.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/crypto/Sha256.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "platform/net/Http.h"

namespace Quarn::QuarnDLC {

namespace {

// Nothing until a catalogue was fetched and parsed; each later one replaces the whole list.
std::optional<std::vector<ContentBundle>>& Fetched() {
    static std::optional<std::vector<ContentBundle>> catalogue;
    return catalogue;
}

// The name is joined to both the cache folder and the server address, so separators are refused,
// and the ban on a leading point rules out ".." as well.
bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

// Takes lower case only; ParseCatalogue lowers the text before asking.
bool IsSha256Hex(const std::string& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A field that is absent gives an empty list. An item that is not text throws a JSON exception,
// which ParseCatalogue turns into invalid_argument.
std::vector<std::string> Strings(const nlohmann::json& entry, const char* field) {
    std::vector<std::string> out;
    if (!entry.contains(field)) return out;
    for (const auto& item : entry.at(field)) out.push_back(item.get<std::string>());
    return out;
}

std::string CatalogueUrl() {
    return ContentBundles::Address() + "/" + ContentBundles::kCatalogueName;
}

}  // namespace

bool ContentBundle::Serves(std::string_view labelOrKey) const {
    return std::find(labels.begin(), labels.end(), labelOrKey) != labels.end() ||
           std::find(keys.begin(), keys.end(), labelOrKey) != keys.end();
}

std::string ContentBundles::Address() {
    auto& settings = Engine::Settings::Get();
    if (!settings.IsDeclared(GameSettings::ContentAddress)) return {};
    // Trailing slashes are dropped because callers add their own: "host/content//" becomes
    // "host/content". An address made of slashes alone ends up empty, which means no downloading.
    std::string address = settings.String(GameSettings::ContentAddress);
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

std::filesystem::path ContentBundles::CacheFolder() {
    return Engine::Paths::DataDir() / "content";
}

// All or nothing: one bad entry rejects the whole catalogue. Callers see std::invalid_argument for
// broken JSON, missing fields and refused values alike.
std::vector<ContentBundle> ContentBundles::ParseCatalogue(std::string_view json) {
    std::vector<ContentBundle> catalogue;
    try {
        auto root = nlohmann::json::parse(json);
        for (const auto& entry : root.at("bundles")) {
            ContentBundle bundle;
            bundle.file = entry.at("file").get<std::string>();
            bundle.bytes = entry.at("bytes").get<std::int64_t>();
            bundle.sha256 = entry.at("sha256").get<std::string>();
            std::transform(bundle.sha256.begin(), bundle.sha256.end(), bundle.sha256.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            bundle.labels = Strings(entry, "labels");
            bundle.keys = Strings(entry, "keys");
            // This exception is no JSON exception, so it passes the handler below with its own
            // message.
            if (!IsPlainFileName(bundle.file)) throw std::invalid_argument("a bundle file is not a plain name");
            if (bundle.bytes < 0) throw std::invalid_argument("a bundle has a negative length");
            if (!IsSha256Hex(bundle.sha256)) throw std::invalid_argument("a bundle has no SHA-256");
            catalogue.push_back(std::move(bundle));
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(std::string("the content catalogue cannot be read: ") + e.what());
    }
    return catalogue;
}

// Gives nothing as soon as one label or key has no bundle, so a partial selection is never
// returned. An empty request gives an empty selection, which is a success.
std::optional<std::vector<ContentBundle>> ContentBundles::Select(const std::vector<ContentBundle>& catalogue,
                                                                 const std::vector<std::string>& labelsOrKeys) {
    std::vector<ContentBundle> selected;
    for (const auto& wanted : labelsOrKeys) {
        bool served = false;
        for (const auto& bundle : catalogue) {
            if (!bundle.Serves(wanted)) continue;
            served = true;
            // A bundle that serves two of the wanted labels is taken once, by file name; otherwise
            // its bytes would be counted and fetched twice.
            bool taken = std::any_of(selected.begin(), selected.end(),
                                     [&](const ContentBundle& b) { return b.file == bundle.file; });
            if (!taken) selected.push_back(bundle);
        }
        if (!served) return std::nullopt;
    }
    return selected;
}

// Compares the length only, which reads no content; the digest is checked in Download, before a
// file is written. A file that is absent sets the error code and counts as not cached.
bool ContentBundles::IsCached(const ContentBundle& bundle) {
    std::error_code error;
    auto size = std::filesystem::file_size(CacheFolder() / bundle.file, error);
    return !error && static_cast<std::int64_t>(size) == bundle.bytes;
}

// With a cached bundle of 10 bytes and a missing one of 30, the result is 30.
std::int64_t ContentBundles::MissingBytes(const std::vector<ContentBundle>& bundles) {
    std::int64_t bytes = 0;
    for (const auto& bundle : bundles)
        if (!IsCached(bundle)) bytes += bundle.bytes;
    return bytes;
}

std::string ContentBundles::Sha256Hex(std::string_view bytes) {
    return Engine::Crypto::Sha256Hex(bytes);
}

std::optional<std::vector<ContentBundle>> ContentBundles::Known() {
    // The list fetched in this run wins over the file. The file is parsed again on each call,
    // because its result is not put into Fetched.
    if (Fetched()) return Fetched();
    auto stored = CacheFolder() / kCatalogueName;
    if (!Engine::Files::Exists(stored)) return std::nullopt;
    try {
        // A stored file that cannot be read or parsed is treated like an absent one, with a
        // warning.
        return ParseCatalogue(Engine::Files::Read(stored));
    } catch (const std::exception& e) {
        Engine::Log::Warning("the stored content catalogue is not used: {}", e.what());
        return std::nullopt;
    }
}

// Without an address or a known catalogue the tune counts as packaged. A catalogue that does not
// list the key gives unknown; otherwise the cache decides, and one missing bundle is enough for
// pending.
Speaker::BundledTune ContentBundles::TuneState(std::string_view key) {
    if (Address().empty()) return Speaker::BundledTune::packaged;
    auto known = Known();
    if (!known) return Speaker::BundledTune::packaged;
    auto bundles = Select(*known, {std::string(key)});
    if (!bundles) return Speaker::BundledTune::unknown;
    return MissingBytes(*bundles) == 0 ? Speaker::BundledTune::downloaded : Speaker::BundledTune::pending;
}

// The parameters are taken by value because the routine suspends: references to a caller's
// temporaries could dangle once it resumes.
Engine::Routine ContentBundles::QuerySize(std::vector<std::string> labelsOrKeys, std::shared_ptr<SizeOperation> op) {
    if (Address().empty()) {
        op->success = true;
        op->bytes = 0;
        op->done = true;
        co_return;
    }
    Engine::Net::HttpRequest request = Engine::Net::Http::Get(CatalogueUrl());
    co_await request;
    // Set early so that every exit below leaves the operation finished. Nothing suspends after
    // this, so a caller polling on the same thread sees done and the result together.
    op->done = true;
    if (request.Status() != 200) {
        Engine::Log::Warning("the content catalogue was not fetched (status {})", request.Status());
        co_return;
    }
    try {
        auto catalogue = ParseCatalogue(request.Body());
        // Select copies the bundles it picks, so moving the catalogue away on the next line leaves
        // the selection whole. The catalogue is kept even when a label is not served.
        auto selected = Select(catalogue, labelsOrKeys);
        Fetched() = std::move(catalogue);
        if (!selected) {
            Engine::Log::Warning("the content server offers no bundle for a label asked for");
            co_return;
        }
        op->bytes = MissingBytes(*selected);
        op->success = true;
    } catch (const std::invalid_argument& e) {
        Engine::Log::Warning("{}", e.what());
    }
}

Engine::Routine ContentBundles::Download(std::vector<std::string> labelsOrKeys, std::shared_ptr<DownloadOperation> op) {
    if (Address().empty()) {
        op->percent = 1;
        op->success = true;
        op->done = true;
        co_return;
    }
    Engine::Net::HttpRequest catalogueRequest = Engine::Net::Http::Get(CatalogueUrl());
    co_await catalogueRequest;
    std::vector<ContentBundle> missing;
    // The raw text is kept to the end, so the catalogue stored is the very one the bundles were
    // checked against.
    const std::string& catalogueText = catalogueRequest.Body();
    try {
        // Thrown so that a failed fetch, a bad catalogue and an unserved label share one exit,
        // which logs and finishes the operation without success.
        if (catalogueRequest.Status() != 200) throw std::invalid_argument("the content catalogue was not fetched");
        auto catalogue = ParseCatalogue(catalogueText);
        auto selected = Select(catalogue, labelsOrKeys);
        Fetched() = std::move(catalogue);
        if (!selected) throw std::invalid_argument("the content server offers no bundle for a label asked for");
        for (auto& bundle : *selected)
            if (!IsCached(bundle)) missing.push_back(std::move(bundle));
    } catch (const std::invalid_argument& e) {
        Engine::Log::Warning("content download: {}", e.what());
        op->done = true;
        co_return;
    }

    // Only missing bundles count towards progress, so cached ones do not make it start above zero.
    std::int64_t total = MissingBytes(missing);
    std::int64_t received = 0;
    std::vector<std::string> bodies;
    for (const auto& bundle : missing) {
        Engine::Net::HttpOptions options;
        // A bundle may be tens of megabytes on a slow line; only a stalled connection should end it.
        options.timeoutSeconds = kBundleTimeoutSeconds;
        Engine::Net::HttpRequest request = Engine::Net::Http::Get(Address() + "/" + bundle.file, options);
        co_await request;
        const std::string& body = request.Body();
        // The length is compared before the digest, so a truncated body is refused without hashing
        // it. One refused bundle ends the whole download, and those already received are dropped.
        bool sound = request.Status() == 200 && static_cast<std::int64_t>(body.size()) == bundle.bytes &&
                     Sha256Hex(body) == bundle.sha256;
        if (!sound) {
            Engine::Log::Warning("content download: bundle {} was rejected (status {}, {} bytes)", bundle.file,
                                 request.Status(), body.size());
            op->done = true;
            co_return;
        }
        // Kept in the order of missing, because the write loop pairs the two lists by index.
        bodies.push_back(body);
        received += bundle.bytes;
        // With 30 of 40 bytes received this gives 0.75. When all missing bundles are empty the
        // total is zero, and the division is avoided.
        op->percent = total > 0 ? static_cast<float>(static_cast<double>(received) / static_cast<double>(total)) : 1;
    }

    // Every bundle is sound: only now does anything reach the disk.
    try {
        // The catalogue goes last, so a failed bundle write leaves the stored catalogue as it was,
        // though bundles written before the failure stay replaced.
        Engine::Files::CreateFolder(CacheFolder());
        for (std::size_t i = 0; i < missing.size(); ++i)
            Engine::Files::Replace(CacheFolder() / missing[i].file, bodies[i]);
        Engine::Files::Replace(CacheFolder() / kCatalogueName, catalogueText);
        op->percent = 1;
        op->success = true;
    } catch (const Engine::Files::FileError& e) {
        Engine::Log::Error("content download: {}", e.what());
    }
    // Reached after success and after a file error alike; success is set before it, so a caller
    // that sees done can rely on the outcome.
    op->done = true;
}

// Deletes the files of each bundle that serves one of the labels. A bundle labelled both a and b
// goes when only a is cleared, and b then has to download it again. The stored catalogue itself
// stays.
bool ContentBundles::ClearCache(const std::vector<std::string>& labels) {
    if (Address().empty() && !Engine::Files::Exists(CacheFolder())) return true;
    auto known = Known();
    // Without a catalogue, labels cannot be matched to files. That is a success when none is
    // stored, and a failure when one is there but cannot be used.
    if (!known) return !Engine::Files::Exists(CacheFolder() / kCatalogueName);
    bool cleared = true;
    for (const auto& bundle : *known) {
        bool wanted = std::any_of(labels.begin(), labels.end(), [&](const std::string& l) { return bundle.Serves(l); });
        if (!wanted) continue;
        try {
            Engine::Files::Remove(CacheFolder() / bundle.file);
        } catch (const Engine::Files::FileError& e) {
            Engine::Log::Warning("{}", e.what());
            // One file that cannot be removed does not stop the others; it only turns the result
            // false.
            cleared = false;
        }
    }
    return cleared;
}

void ContentBundles::ListenForLabelClears() {
    // A second call would add the handler again and clear the cache twice for each label, so only
    // the first one subscribes.
    static bool listening = false;
    if (listening) return;
    listening = true;
    Quarn::Init::NewVersionFirstStartUpSetting::ClearLabelCache().Add(
        [](std::string_view label) { ClearCache({std::string(label)}); });
}

void ContentBundles::Reset() {
    // Clears the memory only; Known then falls back to the catalogue on disk, if one is stored.
    Fetched().reset();
}

}  // namespace Quarn::QuarnDLC
