/*
 * Turns marked-up UTF-8 into runs of text that each have one style. ParseRichText cuts the input
 * at '<' and backslashes and feeds the pieces to a Parser, which collects text and closes a run
 * whenever a tag changes the style. Markup that is not understood stays visible as text instead of
 * being dropped. Colour parsing and the lookup for inline sprites sit beside it, and the lookup is
 * one process-wide function set from outside.
 */
#include "platform/text/RichText.h"

#include <charconv>

#include "platform/text/Utf8.h"

namespace Engine {

namespace {

// ASCII letters only, independent of the locale; the bytes of other UTF-8 characters pass
// unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

// A value as written after '=': quotes, when they match, are not part of it.
std::string_view Unquote(std::string_view v) {
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<float> ParseNumber(std::string_view s) {
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be a number above 0 and at most 10000, so "12px" fails. Written as !(v
    // > 0) the test also turns away NaN.
    if (ec != std::errc{} || end != s.data() + s.size() || !(v > 0.0f) || v > 10000.0f) return std::nullopt;
    return v;
}

// Applies markup to the style that the next text gets.
class Parser {
  public:
    explicit Parser(const TextStyle& style) { colors_.push_back(style.color), bold_ = style.bold; }

    // Adds to the pending text without making a run, so pieces cut at a stray '<' or a backslash
    // join up again.
    void Text(std::string_view bytes) {
        for (std::size_t pos = 0; pos < bytes.size();) {
            Utf8::Step s = Utf8::DecodeAt(bytes, pos);
            text_.push_back(s.codePoint);
            pos += s.length;
        }
    }

    // Applies the tag between < and >; false when it is no tag this markup knows, or is malformed.
    bool Tag(std::string_view tag) {
        if (EqualsIgnoreCase(tag, "b")) return Restyle([&] { bold_ = true; });
        // Bold is a flag, not a stack: one "/b" ends any number of "b" tags, and also bold that
        // came from the starting style.
        if (EqualsIgnoreCase(tag, "/b")) return Restyle([&] { bold_ = false; });
        // The newline joins the pending text, so a line break does not split the run.
        if (EqualsIgnoreCase(tag, "br")) return text_.push_back(U'\n'), true;
        if (EqualsIgnoreCase(tag, "/color"))
            return Restyle([&] {
                // The bottom entry is the starting style's colour and is never popped, so surplus
                // closing tags do no harm and Current can always read back().
                if (colors_.size() > 1) colors_.pop_back();
            });
        if (EqualsIgnoreCase(tag, "/size"))
            return Restyle([&] {
                if (sizes_.size() > 1) sizes_.pop_back();
            });
        if (EqualsIgnoreCase(tag, "/align")) return Restyle([&] { align_.reset(); });
        if (StartsWithIgnoreCase(tag, "color=")) {
            std::string_view v = Unquote(tag.substr(6));
            auto color = v.starts_with('#') ? ParseHexColor(v) : NamedColor(v);
            // A value that does not parse returns false before Restyle, so a bad tag neither ends
            // the run nor changes the style.
            return color && Restyle([&] { colors_.push_back(*color); });
        }
        if (StartsWithIgnoreCase(tag, "size=")) {
            std::string_view v = Unquote(tag.substr(5));
            bool percent = v.ends_with('%');
            auto n = ParseNumber(percent ? v.substr(0, v.size() - 1) : v);
            // "150%" gives 1.5 and relative; "24" gives 24 and absolute. Nested sizes replace each
            // other, they are not multiplied: 50% inside 150% is 0.5.
            return n && Restyle([&] { sizes_.push_back({percent ? *n / 100.0f : *n, percent}); });
        }
        if (StartsWithIgnoreCase(tag, "align=")) {
            std::string_view v = Unquote(tag.substr(6));
            std::optional<TextAlign> a;
            if (EqualsIgnoreCase(v, "left")) a = TextAlign::Left;
            if (EqualsIgnoreCase(v, "center")) a = TextAlign::Center;
            if (EqualsIgnoreCase(v, "right")) a = TextAlign::Right;
            return a && Restyle([&] { align_ = a; });
        }
        if (StartsWithIgnoreCase(tag, "sprite ")) {
            std::string_view rest = tag.substr(7);
            while (rest.starts_with(' ')) rest.remove_prefix(1);
            if (!StartsWithIgnoreCase(rest, "name=")) return false;
            std::string_view name = Unquote(rest.substr(5));
            // Refuses extra attributes and unmatched quotes: name="a" x="b" begins and ends with a
            // quote, so the outer two are stripped, but those left inside give it away.
            if (name.empty() || name.find_first_of(" \"'") != std::string_view::npos) return false;
            // The text before the sprite must become a run first, or the sprite would come ahead
            // of it. The sprite's own run has no text but carries the current style.
            Flush();
            TextRun run = Current();
            run.sprite = std::string(name);
            runs_.push_back(std::move(run));
            return true;
        }
        return false;
    }

    std::vector<TextRun> Finish() {
        Flush();
        return std::move(runs_);
    }

  private:
    struct Size {
        float value;
        bool relative;
    };

    template <class F>
    bool Restyle(F change) {
        // Must come before the change, so that the text collected so far keeps the style it was
        // written under.
        Flush();
        change();
        return true;
    }

    TextRun Current() const {
        TextRun run;
        run.color = colors_.back();
        run.bold = bold_;
        run.size = sizes_.back().value;
        run.sizeRelative = sizes_.back().relative;
        run.align = align_;
        return run;
    }

    void Flush() {
        // No empty runs: "<b></b>" changes the style twice and leaves nothing behind.
        if (text_.empty()) return;
        TextRun run = Current();
        run.text = std::move(text_);
        text_.clear();
        runs_.push_back(std::move(run));
    }

    std::vector<glm::vec4> colors_;
    // Starts at 1.0 relative, the plain size, and like the colours this entry is never popped.
    std::vector<Size> sizes_{{1.0f, true}};
    bool bold_ = false;
    std::optional<TextAlign> align_;
    std::u32string text_;
    std::vector<TextRun> runs_;
};

InlineSpriteLookup& Lookup() {
    static InlineSpriteLookup lookup;
    return lookup;
}

}  // namespace

// In "a<b>c" the "a" becomes one run, the tag flushes it and sets bold, and "c" is the second run
// when Finish flushes. Tags left open simply last to the end of the markup.
std::vector<TextRun> ParseRichText(std::string_view markup, const TextStyle& style) {
    Parser parser(style);
    std::size_t pos = 0;
    while (pos < markup.size()) {
        std::size_t next = markup.find_first_of("<\\", pos);
        if (next == std::string_view::npos) {
            parser.Text(markup.substr(pos));
            break;
        }
        parser.Text(markup.substr(pos, next - pos));
        pos = next;
        if (markup[pos] == '\\') {
            // A written "\n" breaks the line as a real one does: translators type it in plain term texts.
            bool escape = pos + 1 < markup.size() && markup[pos + 1] == 'n';
            parser.Text(escape ? "\n" : "\\");
            // A backslash before anything but 'n' is itself text and escapes nothing: the tag in
            // "\<b>" still takes effect.
            pos += escape ? 2 : 1;
            continue;
        }
        std::size_t close = markup.find('>', pos + 1);
        std::size_t reopen = markup.find('<', pos + 1);
        // Another '<' before the '>' means this one opens no tag: in "1<2<b>x" the first is kept
        // as text and the second starts the tag, giving "1<2" and a bold "x".
        if (close == std::string_view::npos || (reopen != std::string_view::npos && reopen < close) ||
            !parser.Tag(markup.substr(pos + 1, close - pos - 1))) {
            parser.Text("<");  // not a tag: the '<' is text, and what follows is read again
            ++pos;
            continue;
        }
        pos = close + 1;
    }
    return parser.Finish();
}

std::vector<TextRun> PlainText(std::string_view text, const TextStyle& style) {
    TextRun run;
    run.text = Utf8::Decode(text);
    run.color = style.color;
    run.bold = style.bold;
    // An empty text gives no run at all, as it does with markup.
    if (run.text.empty()) return {};
    return {std::move(run)};
}

std::optional<glm::vec4> NamedColor(std::string_view name) {
    static constexpr std::pair<std::string_view, std::uint32_t> kNames[] = {
        {"black", 0x000000},  {"blue", 0x0000FF}, {"green", 0x00FF00}, {"orange", 0xFF8000},
        {"purple", 0xA020F0}, {"red", 0xFF0000},  {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
        {"grey", 0x808080},   {"gray", 0x808080}, {"cyan", 0x00FFFF},  {"magenta", 0xFF00FF},
    };
    for (auto [n, rgb] : kNames)
        if (EqualsIgnoreCase(n, name))
            return glm::vec4((rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f);
    return std::nullopt;
}

std::optional<glm::vec4> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    glm::vec4 c{1.0f};
    // Two digits a channel: 7 characters give three rounds and leave alpha at 1, 9 give four and
    // set it. "#FF0000" is opaque red, "#FF000080" has alpha 128/255.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned v = 0;
        auto [end, ec] = std::from_chars(text.data() + 1 + i * 2, text.data() + 3 + i * 2, v, 16);
        // from_chars stops at the first character that is no hex digit, so a pair like "1G" is
        // caught only by comparing `end`.
        if (ec != std::errc{} || end != text.data() + 3 + i * 2) return std::nullopt;
        c[static_cast<int>(i)] = static_cast<float>(v) / 255.0f;
    }
    return c;
}

void SetInlineSpriteLookup(InlineSpriteLookup lookup) {
    Lookup() = std::move(lookup);
}

std::optional<Sprite> FindInlineSprite(std::string_view name) {
    // With no lookup set, every name is simply not found.
    return Lookup() ? Lookup()(name) : std::nullopt;
}

}  // namespace Engine
