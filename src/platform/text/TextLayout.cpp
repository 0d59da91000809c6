#include "platform/text/TextLayout.h"

#include <set>
#include <utility>

#include "platform/core/Templates.h"
#include "platform/text/Font.h"
#include "platform/text/LineBreaking.h"

namespace Engine {

namespace {

constexpr float kSlack = 0.01f;  // canvas units a line may exceed its box by, against rounding
constexpr char32_t kEllipsis = U'…';
// The room between an inline picture and the word after it, in ems: the blanks written after a picture fold into it.
constexpr float kPictureGap = 0.25f;

// One character or sprite with everything its run says, measured at the layout's scale.
struct Item {
    char32_t c = 0;  // 0 for a sprite
    const TextRun* run = nullptr;
    float size = 0;
    float advance = 0;
    std::optional<Sprite> sprite;
    bool glued = false;  // a blank after a picture: no line breaks there
    float shift = 0;     // how far the glyph is drawn left of the pen, where the blank before it closed up
};

struct Line {
    std::vector<Item> items;
    std::optional<TextAlign> align;
    float emptySize = 0;  // the size of an empty line
    float width = 0;
    FontMetrics metrics;
};

float SizeOf(const TextRun& run, const TextLayoutOptions& o, float scale) {
    return (run.sizeRelative ? run.size * o.size : run.size) * scale;
}

float Measure(Font& font, Item& item) {
    if (item.sprite) {
        FontMetrics m = font.Metrics(item.size);
        float h = m.ascent + m.descent;
        const Rect& r = item.sprite->region;
        return r.h > 0 && r.w > 0 ? h * r.w / r.h : h;
    }
    if (item.c == U'\t') return 4 * font.Advance(U' ', item.size, item.run->bold);
    if (item.c < 0x20) return 0;
    return font.Advance(item.c, item.size, item.run->bold);
}

std::optional<Sprite> ResolveSprite(const std::string& name) {
    auto sprite = FindInlineSprite(name);
    if (!sprite) {
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(name).second) ReportMissing("sprite", name);
    }
    return sprite;
}

// The paragraphs of the text as items; a '\n' ends a paragraph and gives its size to an empty one.
struct Paragraph {
    std::vector<Item> items;
    const TextRun* last = nullptr;
};

std::vector<Paragraph> Paragraphs(const std::vector<TextRun>& runs, Font& font, const TextLayoutOptions& o,
                                  float scale) {
    std::vector<Paragraph> out;
    if (runs.empty()) return out;
    out.emplace_back();
    // Blanks since the last picture, while nothing else has come after it.
    int afterPicture = -1;
    for (const TextRun& run : runs) {
        float size = SizeOf(run, o, scale);
        out.back().last = &run;
        if (!run.sprite.empty()) {
            Item item{0, &run, size, 0, ResolveSprite(run.sprite)};
            if (!item.sprite) continue;
            item.advance = Measure(font, item);
            out.back().items.push_back(std::move(item));
            afterPicture = 0;
            continue;
        }
        for (char32_t c : run.text) {
            if (c == U'\n') {
                out.emplace_back().last = &run;
                afterPicture = -1;
                continue;
            }
            Item item{c, &run, size, 0, std::nullopt};
            item.advance = Measure(font, item);
            if (afterPicture >= 0 && c == U' ') {
                // A picture reads with the value or word written after it, however many blanks stand between.
                item.glued = true;
                item.advance = afterPicture++ == 0 ? size * kPictureGap : 0.0f;
            } else {
                afterPicture = -1;
            }
            out.back().items.push_back(std::move(item));
        }
    }
    return out;
}

char32_t BreakChar(const Item& item) {
    return item.sprite || item.glued ? U'A' : item.c;
}

bool Hangs(const Item& item) {
    return !item.sprite && LineBreaking::MayHang(item.c);
}

// The most a full-width mark's blank half may close up by, to let a full line keep one more letter.
float Squeezable(const Item& item) {
    return !item.sprite && LineBreaking::HalfBlankSide(item.c) != 0 ? 0.5f * item.advance : 0.0f;
}

// Closes up the blank halves of the line's full-width marks, evenly, as far as it needs to fit the width; a mark
// that hangs at the end keeps its box.
void Squeeze(Line& line, float wrapWidth) {
    float width = 0, hung = 0, room = 0;
    std::size_t lastLetter = line.items.size();
    for (std::size_t i = 0; i < line.items.size(); ++i) {
        const Item& item = line.items[i];
        if (LineBreaking::IsBlank(item.c) && !item.sprite) {
            hung += item.advance;
            continue;
        }
        width += hung + item.advance;
        hung = 0;
        lastLetter = i;
        room += Squeezable(item);
    }
    std::size_t hanging = line.items.size();
    if (lastLetter < line.items.size() && Hangs(line.items[lastLetter]) && width > wrapWidth + kSlack) {
        hanging = lastLetter;
        width -= line.items[lastLetter].advance;
        room -= Squeezable(line.items[lastLetter]);
    }
    if (width <= wrapWidth + kSlack || room <= 0) return;
    float part = std::min(1.0f, (width - wrapWidth) / room);
    for (std::size_t i = 0; i < line.items.size(); ++i) {
        if (i == hanging) continue;
        Item& item = line.items[i];
        float cut = Squeezable(item) * part;
        item.advance -= cut;
        if (LineBreaking::HalfBlankSide(item.c) < 0) item.shift = cut;
    }
}

// Measures the line; in a wrapped box a closing comma or full stop past its end hangs outside the width.
void Finish(Line& line, Font& font, float wrapWidth = 0) {
    float width = 0, hung = 0;
    const Item* last = nullptr;
    for (const Item& item : line.items) {
        if (LineBreaking::IsBlank(item.c) && !item.sprite) {
            hung += item.advance;
        } else {
            width += hung + item.advance;
            hung = 0;
            last = &item;
        }
    }
    if (wrapWidth > 0 && width > wrapWidth + kSlack && last && Hangs(*last)) width -= last->advance;
    line.width = width;
    line.metrics = {};
    if (line.items.empty()) line.metrics = font.Metrics(line.emptySize);
    for (const Item& item : line.items) {
        FontMetrics m = font.Metrics(item.size);
        line.metrics.ascent = std::max(line.metrics.ascent, m.ascent);
        line.metrics.descent = std::max(line.metrics.descent, m.descent);
        line.metrics.lineHeight = std::max(line.metrics.lineHeight, m.lineHeight);
    }
}

// Greedy filling: a line ends at its last break opportunity before the first letter that does not fit, or,
// with none, before that letter itself (never leaving a line empty). A Japanese comma or full stop that would not
// fit hangs past the end instead, so that it does not take the word before it along to a short line of its own,
// and the paragraph's last letter may still join a line where the blank halves of its full-width marks can close up
// to make room for it; where they cannot, a Japanese letter does not stand alone on the last line but takes letters
// of the line before along.
std::vector<Line> BreakLines(const std::vector<TextRun>& runs, Font& font, const TextLayoutOptions& o, float scale) {
    std::vector<Line> lines;
    bool wrap = o.wrap && o.width > 0;
    for (Paragraph& p : Paragraphs(runs, font, o, scale)) {
        float emptySize = p.last ? SizeOf(*p.last, o, scale) : o.size * scale;
        std::optional<TextAlign> paragraphAlign = p.last ? p.last->align : std::nullopt;
        std::size_t start = 0;
        const auto& items = p.items;
        // Where the paragraph's closing run of blanks and marks that may not begin a line starts.
        std::size_t tail = items.size();
        while (tail > 0 && !items[tail - 1].sprite &&
               (LineBreaking::IsBlank(items[tail - 1].c) || LineBreaking::MayNotStartLine(items[tail - 1].c)))
            --tail;
        auto addLine = [&](std::size_t from, std::size_t to) {
            Line line;
            line.items.assign(items.begin() + static_cast<std::ptrdiff_t>(from),
                              items.begin() + static_cast<std::ptrdiff_t>(to));
            line.emptySize = emptySize;
            line.align = line.items.empty() ? paragraphAlign : line.items.front().run->align;
            if (wrap) Squeeze(line, o.width);
            Finish(line, font, wrap ? o.width : 0.0f);
            lines.push_back(std::move(line));
        };
        std::size_t before = 0, last = 0;  // where the paragraph's last two lines start
        int made = 0;
        do {
            std::size_t end = items.size();
            if (wrap) {
                float x = 0, room = 0;
                std::size_t opportunity = start;
                for (std::size_t j = start; j < items.size(); ++j) {
                    if (j > start && LineBreaking::MayBreakBetween(BreakChar(items[j - 1]), BreakChar(items[j])))
                        opportunity = j;
                    // Marks close up only where the letter would otherwise start a last line of its own.
                    float allowance = j + 1 >= tail ? room : 0.0f;
                    bool blank = !items[j].sprite && LineBreaking::IsBlank(items[j].c);
                    bool hangs = Hangs(items[j]) && x <= o.width + allowance + kSlack;
                    room += Squeezable(items[j]);
                    if (j + 1 >= tail) allowance = room;
                    if (!blank && !hangs && j > start && x + items[j].advance > o.width + allowance + kSlack) {
                        end = opportunity > start ? opportunity : j;
                        // A forced break still keeps a closing mark with the letter before it.
                        if (opportunity == start && end - start > 1 &&
                            LineBreaking::MayNotStartLine(BreakChar(items[end])))
                            --end;
                        break;
                    }
                    x += items[j].advance;
                }
            }
            addLine(start, end);
            before = std::exchange(last, start);
            ++made;
            start = end;
        } while (start < items.size());
        // A Japanese letter that still stands alone on the last line takes the letters after the line before's last
        // break along with it, as a typesetter pushes them down, while that line keeps two letters or more.
        if (!wrap || made < 2) continue;
        std::size_t letters = 0;
        for (std::size_t j = last; j < tail; ++j)
            if (items[j].sprite || !LineBreaking::IsBlank(items[j].c)) ++letters;
        if (letters != 1 || items[last].sprite || !LineBreaking::IsIdeographic(items[last].c)) continue;
        for (std::size_t k = last - 1; k > before + 1; --k) {
            if (!LineBreaking::MayBreakBetween(BreakChar(items[k - 1]), BreakChar(items[k]))) continue;
            float width = 0;
            for (std::size_t j = k; j < items.size(); ++j)
                if (j < tail || !Hangs(items[j])) width += items[j].advance;
            if (width > o.width + kSlack) break;
            lines.pop_back();
            lines.pop_back();
            addLine(before, k);
            addLine(k, items.size());
            break;
        }
    }
    return lines;
}

float LineAdvance(const Line& line, const TextLayoutOptions& o) {
    return line.metrics.lineHeight * o.lineSpacing;
}

float TotalHeight(const std::vector<Line>& lines, const TextLayoutOptions& o) {
    float h = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        h += i + 1 < lines.size() ? LineAdvance(lines[i], o) : lines[i].metrics.lineHeight;
    return h;
}

bool Fits(const std::vector<Line>& lines, const TextLayoutOptions& o) {
    if (o.height > 0 && TotalHeight(lines, o) > o.height + kSlack) return false;
    if (o.width > 0)
        for (const Line& line : lines)
            if (line.width > o.width + kSlack) return false;
    return true;
}

// Cuts the line so that it and an ellipsis fit the width (any width when unbounded) and ends it with the ellipsis.
void EndWithEllipsis(Line& line, Font& font, const TextLayoutOptions& o) {
    if (line.items.empty()) return;
    Item ellipsis = line.items.back();
    ellipsis.sprite.reset();
    ellipsis.shift = 0;
    ellipsis.c = font.HasGlyph(kEllipsis) ? kEllipsis : U'.';
    ellipsis.advance = Measure(font, ellipsis);
    int copies = ellipsis.c == kEllipsis ? 1 : 3;
    float room = o.width > 0 ? o.width + kSlack - ellipsis.advance * static_cast<float>(copies) : INFINITY;
    // The longest head of the line whose letters fit in the room; blanks before the ellipsis are dropped.
    std::size_t keep = 0;
    float width = 0, hung = 0;
    for (std::size_t i = 0; i < line.items.size(); ++i) {
        const Item& item = line.items[i];
        if (!item.sprite && LineBreaking::IsBlank(item.c)) {
            hung += item.advance;
            continue;
        }
        if (width + hung + item.advance > room) break;
        width += hung + item.advance;
        hung = 0;
        keep = i + 1;
    }
    line.items.resize(keep);
    for (int i = 0; i < copies; ++i) line.items.push_back(ellipsis);
    Finish(line, font);
}

TextLayout Place(const std::vector<Line>& lines, Font& font, const TextLayoutOptions& o) {
    TextLayout out;
    for (const Line& line : lines) out.size.x = std::max(out.size.x, line.width);
    float alignWidth = o.width > 0 ? o.width : out.size.x;
    float top = 0;
    for (const Line& line : lines) {
        LineMetrics m;
        m.width = line.width;
        m.ascent = line.metrics.ascent;
        m.descent = line.metrics.descent;
        m.height = LineAdvance(line, o);
        m.baseline = top - m.ascent;
        switch (line.align.value_or(o.align)) {
            case TextAlign::Left:
                m.x = 0;
                break;
            case TextAlign::Center:
                m.x = (alignWidth - line.width) * 0.5f;
                break;
            case TextAlign::Right:
                m.x = alignWidth - line.width;
                break;
        }
        float pen = m.x;
        for (const Item& item : line.items) {
            if (item.sprite) {
                FontMetrics fm = font.Metrics(item.size);
                out.sprites.push_back({{pen, m.baseline - fm.descent, item.advance, fm.ascent + fm.descent},
                                       *item.sprite,
                                       glm::vec4(1.0f)});
            } else if (item.c > U' ' && !LineBreaking::IsBlank(item.c)) {
                GlyphImage g = font.Glyph(item.c, item.size, item.run->bold);
                if (g.region.w > 0 && g.region.h > 0)
                    out.glyphs.push_back({{pen + g.box.x - item.shift, m.baseline + g.box.y, g.box.w, g.box.h},
                                          g.region,
                                          item.run->color});
            }
            pen += item.advance;
        }
        out.lines.push_back(m);
        top -= m.height;
    }
    out.size.y = TotalHeight(lines, o);
    return out;
}

}  // namespace

TextLayout LayoutText(const std::vector<TextRun>& runs, Font& font, const TextLayoutOptions& options) {
    std::vector<Line> lines = BreakLines(runs, font, options, 1.0f);
    float scale = 1.0f;
    bool fits = Fits(lines, options);
    bool cut = false;

    if (!fits && options.overflow == TextOverflow::Shrink) {
        // The largest scale that fits, to a few hundredths; a layout that fits at no scale stays at the smallest.
        float lo = std::clamp(options.minScale, 0.01f, 1.0f), hi = 1.0f;
        std::vector<Line> best = BreakLines(runs, font, options, lo);
        fits = Fits(best, options);
        if (fits) {
            for (int i = 0; i < 10; ++i) {
                float mid = (lo + hi) * 0.5f;
                std::vector<Line> trial = BreakLines(runs, font, options, mid);
                if (Fits(trial, options))
                    lo = mid, best = std::move(trial);
                else
                    hi = mid;
            }
        }
        scale = lo;
        lines = std::move(best);
    } else if (!fits && options.overflow == TextOverflow::Ellipsis) {
        std::size_t keep = lines.size();
        if (options.height > 0) {
            float h = 0;
            keep = 0;
            while (keep < lines.size()) {
                h += lines[keep].metrics.lineHeight;
                if (keep > 0 && h > options.height + kSlack) break;
                h += LineAdvance(lines[keep], options) - lines[keep].metrics.lineHeight;
                ++keep;
            }
        }
        cut = keep < lines.size();
        lines.resize(keep);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            bool tooWide = options.width > 0 && lines[i].width > options.width + kSlack;
            if (tooWide || (cut && i + 1 == lines.size())) {
                EndWithEllipsis(lines[i], font, options);
                cut = true;
            }
        }
        fits = Fits(lines, options);
    }

    TextLayout layout = Place(lines, font, options);
    layout.scale = scale;
    layout.overflowed = !fits || cut;
    return layout;
}

}  // namespace Engine
