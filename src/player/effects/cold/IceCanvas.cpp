#include "player/effects/cold/IceCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/render/Painter.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

// The frost is painted once, at a fifth of the canvas, and stretched over the screen.
constexpr int kWidth = 216;
constexpr int kHeight = 384;
// Canvas units per texel.
constexpr float kScale = 5.0f;
// How far the frost reaches in from the edges, in canvas units, before its ragged border.
constexpr float kBand = 150.0f;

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
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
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

// Thin bright veins where the noise crosses its middle: the feathery look of hoarfrost.
float Veins(float x, float y, std::uint32_t seed) {
    float ridge = 1.0f - std::abs(2.0f * Fbm(x, y, seed) - 1.0f);
    return std::pow(ridge, 6.0f);
}

struct Flake {
    float x, y, radius;
};

// Six-armed ice crystals scattered along the frosted border.
float FlakeCover(float px, float py, const Flake& f) {
    float dx = px - f.x, dy = py - f.y;
    float r = std::sqrt(dx * dx + dy * dy);
    if (r > f.radius) return 0.0f;
    float angle = std::atan2(dy, dx);
    constexpr float kArm = 3.14159265f / 3.0f;
    float nearest = std::round(angle / kArm) * kArm;
    float offArm = std::abs(std::sin(angle - nearest)) * r;
    float arm = std::clamp(1.0f - offArm / 3.0f, 0.0f, 1.0f);
    // Side twigs a third of the way out.
    float twigAt = std::abs(r - f.radius * 0.55f);
    float twig = twigAt < f.radius * 0.25f
                     ? std::clamp(1.0f - std::abs(std::sin(angle - nearest - 0.5f)) * r / 2.5f, 0.0f, 1.0f)
                     : 0.0f;
    float fade = 1.0f - r / f.radius;
    return std::max(arm, twig * 0.8f) * (0.4f + 0.6f * fade);
}

Engine::Image PaintFrost() {
    Engine::Image image;
    image.width = kWidth;
    image.height = kHeight;
    image.rgba.assign(static_cast<std::size_t>(kWidth * kHeight * 4), 0);

    std::vector<Flake> flakes;
    for (std::uint32_t i = 0; flakes.size() < 26; ++i) {
        float x = Lattice(static_cast<std::int32_t>(i), 1, 77) * kWidth * kScale;
        float y = Lattice(static_cast<std::int32_t>(i), 2, 77) * kHeight * kScale;
        float edge = std::min({x, kWidth * kScale - x, y, kHeight * kScale - y});
        if (edge > kBand * 0.8f) continue;
        flakes.push_back({x, y, 26.0f + 34.0f * Lattice(static_cast<std::int32_t>(i), 3, 77)});
    }

    for (int ty = 0; ty < kHeight; ++ty) {
        for (int tx = 0; tx < kWidth; ++tx) {
            float x = (static_cast<float>(tx) + 0.5f) * kScale;
            float y = (static_cast<float>(ty) + 0.5f) * kScale;
            float dx = std::min(x, kWidth * kScale - x);
            float dy = std::min(y, kHeight * kScale - y);
            // Corners gather more frost than the middle of an edge.
            float edge = std::min(dx, dy) - 0.35f * std::max(0.0f, kBand * 1.6f - std::max(dx, dy));
            float ragged = kBand * (0.55f + 0.9f * Fbm(x / 140.0f, y / 140.0f, 11));
            float cover = std::clamp(1.0f - edge / ragged, 0.0f, 1.0f);
            cover = Smooth(cover);
            float veins = Veins(x / 90.0f, y / 90.0f, 23);
            float grain = Fbm(x / 18.0f, y / 18.0f, 37);
            float alpha = cover * (0.35f + 0.35f * grain + 0.5f * veins);
            float sparkle = 0.0f;
            for (const Flake& f : flakes) sparkle = std::max(sparkle, FlakeCover(x, y, f));
            alpha = std::max(alpha, sparkle * std::clamp(cover * 1.6f, 0.0f, 1.0f));
            alpha = std::clamp(alpha, 0.0f, 0.92f);
            // Blue-white in the body of the frost, white in its veins and crystals.
            float white = std::clamp(0.55f + 0.45f * std::max(veins, sparkle), 0.0f, 1.0f);
            auto* px = &image.rgba[static_cast<std::size_t>((ty * kWidth + tx) * 4)];
            px[0] = static_cast<std::uint8_t>(std::lround(255.0f * (0.78f + 0.22f * white)));
            px[1] = static_cast<std::uint8_t>(std::lround(255.0f * (0.90f + 0.10f * white)));
            px[2] = 255;
            px[3] = static_cast<std::uint8_t>(std::lround(255.0f * alpha));
        }
    }
    return image;
}

Engine::SharedTexture FrostTexture() {
    static Engine::SharedTexture texture;
    if (!texture) texture = Engine::CreateTexture(PaintFrost());
    return texture;
}

}  // namespace

void IceCanvas::RegisterTemplate() {
    namespace Build = Engine::Build;
    Engine::Templates::Register(kTemplatePath, Build::Empty("IceCanvas")
                                                   .With([](Engine::Object& o) {
                                                       o.AddComponent<Engine::Ui::Canvas>().SetSortOrder(kSortOrder);
                                                   })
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
    if (auto texture = FrostTexture())
        image->SetSprite(Engine::Sprite{texture, {0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)}});
}

glm::vec4 IceCanvas::Color() const {
    if (auto* image = frost_.Get()) return image->Color();
    return glm::vec4(0.0f);
}

void IceCanvas::SetColor(const glm::vec4& color) {
    if (auto* image = frost_.Get()) image->SetColor(color);
}
