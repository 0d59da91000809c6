#include "player/effects/cold/IceCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "app/config/ScreenLayers.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/render/Painter.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

// The frost is painted once, at a third of the canvas, and stretched over the screen.
constexpr int kWidth = 360;
constexpr int kHeight = 640;
// Canvas units per texel.
constexpr float kScale = 3.0f;
constexpr float kCanvasW = kWidth * kScale;
constexpr float kCanvasH = kHeight * kScale;
// How far the frosted haze reaches in from an edge, in canvas units, before its ragged border.
constexpr float kBand = 130.0f;
constexpr float kPi = 3.14159265f;

std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

float Lattice(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    return static_cast<float>(Hash(x, y, seed) & 0xffffu) / 65535.0f;
}

float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// Smooth value noise in [0, 1].
float Noise(float x, float y, std::uint32_t seed) {
    auto x0 = static_cast<std::int32_t>(std::floor(x));
    auto y0 = static_cast<std::int32_t>(std::floor(y));
    float fx = Smooth(x - static_cast<float>(x0));
    float fy = Smooth(y - static_cast<float>(y0));
    float a = Lattice(x0, y0, seed), b = Lattice(x0 + 1, y0, seed);
    float c = Lattice(x0, y0 + 1, seed), d = Lattice(x0 + 1, y0 + 1, seed);
    float top = a + (b - a) * fx, bottom = c + (d - c) * fx;
    return top + (bottom - top) * fy;
}

float Fbm(float x, float y, std::uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amp * Noise(x, y, seed + static_cast<std::uint32_t>(octave));
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return sum / norm;
}

// The painter's own dice: the same frost on every run, and the game's generator left alone.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xffffffu) / 16777215.0f;
    }
    float Between(float low, float high) { return low + (high - low) * Next(); }

  private:
    std::uint32_t state_;
};

// Strokes of light in texel space, kept as the brightest stroke over each texel.
class Strokes {
  public:
    Strokes() : value_(static_cast<std::size_t>(kWidth * kHeight), 0.0f) {}

    // A line between two canvas points, `width` canvas units wide, with anti-aliased sides.
    void Line(glm::vec2 a, glm::vec2 b, float width, float strength) {
        a /= kScale;
        b /= kScale;
        float half = width / kScale * 0.5f;
        int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - half - 1)));
        int x1 = std::min(kWidth - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + half + 1)));
        int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - half - 1)));
        int y1 = std::min(kHeight - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + half + 1)));
        glm::vec2 ab = b - a;
        float len2 = std::max(glm::dot(ab, ab), 1e-6f);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
                float d = glm::length(p - (a + ab * t));
                float cover = std::clamp(half + 0.5f - d, 0.0f, 1.0f) * strength;
                float& v = value_[static_cast<std::size_t>(y * kWidth + x)];
                v = std::max(v, cover);
            }
        }
    }
    float At(int x, int y) const { return value_[static_cast<std::size_t>(y * kWidth + x)]; }

  private:
    std::vector<float> value_;
};

// A fern of hoarfrost: a stem that wanders inward and puts out side shoots at sixty degrees, which branch again.
void GrowFern(Strokes& strokes, Dice& dice, glm::vec2 at, float angle, float length, int depth) {
    constexpr float kStep = 7.0f;
    const float width = depth == 0 ? 6.5f : depth == 1 ? 4.5f : 3.0f;
    const float strength = depth == 0 ? 1.0f : depth == 1 ? 0.85f : 0.7f;
    float grown = 0;
    float nextShoot = dice.Between(10, 18);
    bool left = dice.Next() < 0.5f;
    while (grown < length) {
        glm::vec2 next = at + kStep * glm::vec2(std::cos(angle), std::sin(angle));
        // Thinner and fainter toward the tip.
        float tip = 1.0f - 0.6f * grown / length;
        strokes.Line(at, next, width * tip, strength * tip);
        at = next;
        grown += kStep;
        angle += dice.Between(-0.09f, 0.09f);
        if (depth < 2 && grown >= nextShoot) {
            float side = left ? 1.0f : -1.0f;
            left = !left;
            float shoot = (length - grown) * dice.Between(0.3f, 0.55f);
            if (shoot > kStep * 1.5f) GrowFern(strokes, dice, at, angle + side * kPi / 3.0f, shoot, depth + 1);
            nextShoot += dice.Between(9, 16);
        }
    }
}

// Ferns rooted all along the screen's edges, longest in the corners.
Strokes PaintFerns() {
    Strokes strokes;
    Dice dice(0x1ce5eedu);
    auto edge = [&](glm::vec2 from, glm::vec2 to, float inward) {
        float span = glm::length(to - from);
        for (float along = dice.Between(0, 30); along < span; along += dice.Between(34, 56)) {
            glm::vec2 root = from + (to - from) * (along / span);
            // 0 in the middle of the edge, 1 at its ends.
            float cornerness = std::abs(along / span - 0.5f) * 2.0f;
            float length = dice.Between(70, 150) + 230.0f * cornerness * cornerness * dice.Between(0.6f, 1.0f);
            GrowFern(strokes, dice, root, inward + dice.Between(-0.55f, 0.55f), length, 0);
        }
    };
    edge({0, 0}, {kCanvasW, 0}, kPi / 2);
    edge({0, kCanvasH}, {kCanvasW, kCanvasH}, -kPi / 2);
    edge({0, 0}, {0, kCanvasH}, 0);
    edge({kCanvasW, 0}, {kCanvasW, kCanvasH}, kPi);
    return strokes;
}

struct Flake {
    glm::vec2 at;
    float radius;
    float turn;
};

// A six-armed ice crystal with a pair of twigs on each arm.
void PaintFlake(Strokes& strokes, const Flake& f) {
    for (int arm = 0; arm < 6; ++arm) {
        float a = f.turn + static_cast<float>(arm) * kPi / 3.0f;
        glm::vec2 dir(std::cos(a), std::sin(a));
        strokes.Line(f.at, f.at + dir * f.radius, 4.5f, 1.0f);
        glm::vec2 knot = f.at + dir * (f.radius * 0.55f);
        for (float side : {-1.0f, 1.0f}) {
            float b = a + side * kPi / 3.0f;
            strokes.Line(knot, knot + glm::vec2(std::cos(b), std::sin(b)) * (f.radius * 0.35f), 3.5f, 0.9f);
        }
    }
}

Engine::Image PaintFrost() {
    Strokes strokes = PaintFerns();
    Dice dice(0xf1a4e5u);
    for (int placed = 0; placed < 14;) {
        glm::vec2 at(dice.Between(0, kCanvasW), dice.Between(0, kCanvasH));
        float edge = std::min({at.x, kCanvasW - at.x, at.y, kCanvasH - at.y});
        if (edge > kBand * 1.1f || edge < 30.0f) continue;
        PaintFlake(strokes, {at, dice.Between(22, 38), dice.Between(0, kPi)});
        ++placed;
    }

    Engine::Image image;
    image.width = kWidth;
    image.height = kHeight;
    image.rgba.assign(static_cast<std::size_t>(kWidth * kHeight * 4), 0);
    for (int ty = 0; ty < kHeight; ++ty) {
        for (int tx = 0; tx < kWidth; ++tx) {
            float x = (static_cast<float>(tx) + 0.5f) * kScale;
            float y = (static_cast<float>(ty) + 0.5f) * kScale;
            float dx = std::min(x, kCanvasW - x);
            float dy = std::min(y, kCanvasH - y);
            // Corners gather more frost than the middle of an edge.
            float edge = std::min(dx, dy) - 0.45f * std::max(0.0f, kBand * 2.0f - std::max(dx, dy));
            // Beyond the furthest reach of the ragged border the screen stays clear.
            if (edge > kBand * 2.7f) continue;
            float ragged = kBand * (0.5f + 0.9f * Fbm(x / 150.0f, y / 150.0f, 11));
            float haze = Smooth(std::clamp(1.0f - edge / ragged, 0.0f, 1.0f));
            float grain = Fbm(x / 14.0f, y / 14.0f, 37);
            float hazeAlpha = std::pow(haze, 1.6f) * (0.45f + 0.3f * grain);
            // Ferns reach a little past the haze and fade out there, so none hangs in the clear middle.
            float reach = Smooth(std::clamp(1.0f - edge / (ragged * 1.9f), 0.0f, 1.0f));
            float fern = strokes.At(tx, ty) * std::clamp(reach * 1.8f, 0.0f, 1.0f);
            float alpha = std::clamp(std::max(hazeAlpha, fern * 0.95f), 0.0f, 0.95f);
            float white = std::clamp(fern + 0.25f * grain, 0.0f, 1.0f);
            auto* px = &image.rgba[static_cast<std::size_t>(((kHeight - 1 - ty) * kWidth + tx) * 4)];
            px[0] = static_cast<std::uint8_t>(std::lround(255.0f * (0.80f + 0.20f * white)));
            px[1] = static_cast<std::uint8_t>(std::lround(255.0f * (0.91f + 0.09f * white)));
            px[2] = 255;
            px[3] = static_cast<std::uint8_t>(std::lround(255.0f * alpha));
        }
    }
    return image;
}

// Painted once for the run; each overlay makes its own texture of it, since the graphics device may change with a
// restart of the game.
const Engine::Image& Frost() {
    static const Engine::Image frost = PaintFrost();
    return frost;
}

}  // namespace

void IceCanvas::RegisterTemplate() {
    namespace Build = Engine::Build;
    Engine::Templates::Register(
        kTemplatePath,
        Build::Empty("IceCanvas")
            .With([](Engine::Object& o) { o.AddComponent<Engine::Ui::Canvas>().SetSortOrder(Quarn::Layer::kFrost); })
            .Children({Build::Image("Frost").Stretch().PassPointers()})
            .With([](Engine::Object& o) { o.AddComponent<IceCanvas>(); }));
}

IceCanvas* IceCanvas::Find() {
    return Engine::World::Get().FindObjectOfType<IceCanvas>();
}

IceCanvas* IceCanvas::FindOrCreate() {
    if (IceCanvas* found = Find()) return found;
    if (!Engine::Templates::Has(kTemplatePath)) RegisterTemplate();
    Engine::Object* made = Engine::Templates::Instantiate(kTemplatePath);
    return made ? made->GetComponent<IceCanvas>() : nullptr;
}

void IceCanvas::Awake() {
    Engine::Object* frost = Owner().Find("Frost");
    auto* image = frost ? frost->GetComponent<Engine::Ui::Image>() : nullptr;
    frost_ = Engine::Handle<Engine::Ui::Image>(image);
    if (!image) return;
    if (auto texture = Engine::CreateTexture(Frost()))
        image->SetSprite(Engine::Sprite{texture, {0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)}});
}

glm::vec4 IceCanvas::Color() const {
    if (auto* image = frost_.Get()) return image->Color();
    return glm::vec4(0.0f);
}

void IceCanvas::SetColor(const glm::vec4& color) {
    if (auto* image = frost_.Get()) image->SetColor(color);
}
