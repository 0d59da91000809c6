#include "ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "Framing.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/model/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasTransform.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureLoader.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"

namespace Engine::Sheet {
namespace {

const glm::vec4 kSheet{0.16f, 0.145f, 0.13f, 1.0f};  // between the cells
const glm::vec4 kCell{0.63f, 0.58f, 0.52f, 1.0f};    // a warm grey that light and dark things both show on
const glm::vec4 kShadow{0.16f, 0.1f, 0.08f, 0.5f};   // the ground shadow's colour, as the world's
const glm::vec4 kName{0.94f, 0.9f, 0.82f, 1.0f};     // parchment
const glm::vec3 kTowardCamera{1.3f, 1.0f, 2.3f};     // front right and above: models face +z
constexpr float kModelFill = 0.84f;                  // of the cell's picture
constexpr float kIconFill = 0.7f;

// Models are drawn larger and scaled down, for smooth edges; large cells are smooth enough as they are, and would
// take much memory.
int Supersample(int cell) {
    return cell <= 512 ? 2 : 1;
}

int Gap(int cell) {
    return std::max(4, cell / 32);
}
int NameHeight(int cell) {
    return std::max(18, cell / 7);
}
int Columns(std::size_t count, const SheetOptions& options) {
    // Never more columns than cells, so that a short row asked to be wide leaves no empty stretch.
    const std::size_t most = options.columns > 0 ? static_cast<std::size_t>(options.columns) : 6;
    return static_cast<int>(std::clamp<std::size_t>(count, 1, most));
}

// What a cell shows, made before the sheet is painted: nothing may render or upload while the painter batches.
struct Cell {
    std::unique_ptr<RenderTarget> picture;  // a model, on a clear background
    SharedTexture icon;
    glm::vec4 shadow{0.0f};  // x, y, w, h in the cell picture's pixels from its bottom left; empty for none
    TextLayout name;
};

// A round blot whose alpha falls smoothly to nothing at the rim: one texture for every shadow, squashed to fit.
SharedTexture ShadowBlot() {
    constexpr int kSize = 64;
    Image image{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 255)};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const glm::vec2 d = (glm::vec2(x, y) + 0.5f) / (kSize * 0.5f) - 1.0f;
            const float fade = std::max(0.0f, 1.0f - glm::dot(d, d));
            image.rgba[static_cast<std::size_t>(y * kSize + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(255.0f * fade * fade));
        }
    return CreateTexture(image, true);
}

void Pose(Object& model, const std::string& name, const SheetOptions& options, std::vector<std::string>& notes) {
    auto* animator = model.GetComponent<Animator>();
    if (!animator) return;
    std::string state = options.state.empty() ? animator->CurrentState() : options.state;
    if (state.empty()) return;  // a model without states stands at rest
    if (!animator->HasState(state)) {
        notes.push_back("model '" + name + "' has no state '" + state + "'; drawn as it is made");
        return;
    }
    animator->Play(state);
    animator->SetSpeed(1.0f);
    animator->Advance(options.time * animator->StateLength(state));
}

Cell DrawModel(Renderer& renderer, Camera& camera, const std::string& name, const SheetOptions& options,
               std::vector<std::string>& notes) {
    Cell cell;
    Object* model = Templates::Instantiate("Models/" + name);
    if (!model) return cell;
    Pose(*model, name, options, notes);
    std::vector<glm::vec3> points;
    for (const MeshRenderer* r : model->GetComponentsInChildren<MeshRenderer>()) {
        if (!r->Mesh()) continue;
        const glm::mat4& world = r->Owner().WorldMatrix();
        for (const Vertex& v : r->Mesh()->vertices) points.push_back(glm::vec3(world * glm::vec4(v.position, 1.0f)));
    }
    const int pixels = options.cell * Supersample(options.cell);
    const glm::vec2 size(static_cast<float>(pixels));
    FramePoints(camera, points, kTowardCamera, size, kModelFill);
    cell.picture = RenderTarget::Create(pixels, pixels);
    if (cell.picture) {
        // Cleared to the cell's colour with no alpha, so that the edges, scaled down, fade to the cell and not to
        // black.
        renderer.RenderObject(*model, camera, *cell.picture, glm::vec4(glm::vec3(kCell), 0.0f));
    }
    if (!points.empty()) {
        // The blot lies on the ground under the whole footprint, a little wider than it.
        // A slender thing still gets a blot that shows round its foot.
        glm::vec2 low{points.front().x, points.front().z}, high = low;
        float height = 0.0f;
        for (const glm::vec3& p : points) {
            low = glm::min(low, glm::vec2(p.x, p.z));
            high = glm::max(high, glm::vec2(p.x, p.z));
            height = std::max(height, p.y);
        }
        const glm::vec2 middle = (low + high) * 0.5f;
        const glm::vec2 reach = glm::max((high - low) * 0.5f * 1.35f, glm::vec2(height * 0.2f));
        std::vector<glm::vec3> rim;
        for (int i = 0; i < 32; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 32.0f;
            rim.emplace_back(middle.x + reach.x * std::cos(a), 0.0f, middle.y + reach.y * std::sin(a));
        }
        const glm::vec4 box = ScreenBounds(camera, rim, size) / static_cast<float>(Supersample(options.cell));
        cell.shadow = {box.x, box.y, box.z - box.x, box.w - box.y};
    }
    Object::DestroyImmediate(*model);
    return cell;
}

// An image-pixel rectangle (x from the left, y from the top) as a rectangle on the canvas the painter draws on.
Rect ToCanvas(const CanvasTransform& t, float x, float top, float w, float h) {
    const glm::vec2 at = t.ToCanvas({x, t.size.y - top - h});
    return {at.x, at.y, w / t.scale, h / t.scale};
}

}  // namespace

glm::ivec2 SheetSize(std::size_t count, const SheetOptions& options) {
    const int columns = Columns(count, options);
    const int rows = std::max(1, static_cast<int>((count + static_cast<std::size_t>(columns) - 1) / columns));
    const int gap = Gap(options.cell);
    return {columns * options.cell + (columns + 1) * gap,
            rows * (options.cell + NameHeight(options.cell)) + (rows + 1) * gap};
}

std::unique_ptr<RenderTarget> DrawSheet(Renderer& renderer, const std::vector<Item>& items, const SheetOptions& options,
                                        std::vector<std::string>& notes) {
    const glm::ivec2 sheetSize = SheetSize(items.size(), options);
    auto sheet = RenderTarget::Create(sheetSize.x, sheetSize.y);
    if (!sheet) return nullptr;
    const CanvasTransform t = CanvasTransform::Fit(sheetSize.x, sheetSize.y);
    const int columns = Columns(items.size(), options), gap = Gap(options.cell), nameHeight = NameHeight(options.cell);
    const float cell = static_cast<float>(options.cell);

    std::vector<Cell> cells;
    {
        Object& sun = Object::Create("contact sheet sun");
        sun.SetEulerAngles({50, 160, 0});  // from behind the camera's left
        sun.AddComponent<Light>();
        Object& eye = Object::Create("contact sheet camera");
        auto& camera = eye.AddComponent<Camera>();
        camera.SetFieldOfView(30.0f);
        for (const Item& item : items) {
            if (item.kind == ItemKind::Model) {
                cells.push_back(DrawModel(renderer, camera, item.name, options, notes));
            } else {
                const int size = static_cast<int>(std::lround(cell * kIconFill));
                cells.push_back({nullptr, LoadSvgTexture("Icons/" + item.name + ".svg", size, size), {}, {}});
            }
        }
        // Gone before the sheet is drawn, so that no camera of ours draws the world over it.
        Object::DestroyImmediate(eye);
        Object::DestroyImmediate(sun);
    }

    Font* font = Font::Default();
    if (font) {
        TextLayoutOptions text;
        text.size = static_cast<float>(nameHeight) * 0.6f / t.scale;
        text.width = cell / t.scale;
        text.height = static_cast<float>(nameHeight) / t.scale;
        text.align = TextAlign::Center;
        text.wrap = false;
        text.overflow = TextOverflow::Ellipsis;
        for (std::size_t i = 0; i < items.size(); ++i)
            cells[i].name = LayoutText(PlainText(items[i].name), *font, text);
        font->Texture();  // every glyph uploaded before painting starts
    }
    const SharedTexture blot = ShadowBlot();

    renderer.RenderFrame(World::Get(), *sheet, [&](Painter& p) {
        p.FillRect(ToCanvas(t, 0, 0, static_cast<float>(sheetSize.x), static_cast<float>(sheetSize.y)), kSheet);
        const SharedTexture atlas = font ? font->Texture() : nullptr;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Cell& c = cells[i];
            const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
            const float left = static_cast<float>(gap + column * (options.cell + gap));
            const float top = static_cast<float>(gap + row * (options.cell + nameHeight + gap));
            const Rect picture = ToCanvas(t, left, top, cell, cell);
            p.FillRect(picture, kCell, cell * 0.05f / t.scale);
            p.PushClip(picture);
            if (c.picture) {
                if (c.shadow.z > 0 && c.shadow.w > 0) {
                    const float shadowTop = top + cell - c.shadow.y - c.shadow.w;
                    p.DrawSprite({blot, {}, {}}, ToCanvas(t, left + c.shadow.x, shadowTop, c.shadow.z, c.shadow.w),
                                 kShadow);
                }
                p.DrawSprite({c.picture->ColorTexture(), {}, {}}, picture, glm::vec4(1.0f));
            } else if (c.icon) {
                const float w = static_cast<float>(c.icon->Width()), h = static_cast<float>(c.icon->Height());
                const float x = left + std::round((cell - w) * 0.5f), y = top + std::round((cell - h) * 0.45f);
                // An icon stands on a smaller blot of its own, just under its foot.
                p.DrawSprite({blot, {}, {}}, ToCanvas(t, x + w * 0.15f, y + h * 0.9f, w * 0.7f, h * 0.16f), kShadow);
                p.DrawSprite({c.icon, {}, {}}, ToCanvas(t, x, y, w, h), glm::vec4(1.0f));
            }
            p.PopClip();
            // The name, in the middle of the strip beneath the picture.
            const Rect strip = ToCanvas(t, left, top + cell, cell, static_cast<float>(nameHeight));
            const float textTop = strip.y + strip.h - (strip.h - c.name.size.y) * 0.5f;
            for (const GlyphQuad& g : c.name.glyphs) {
                if (g.region.w <= 0 || g.region.h <= 0) continue;
                p.DrawSprite({atlas, g.region, {}}, {strip.x + g.rect.x, textTop + g.rect.y, g.rect.w, g.rect.h},
                             kName);
            }
        }
    });
    return sheet;
}

}  // namespace Engine::Sheet
