/*
 * Renders the content's models in a small lit scene and saves the pictures as PNG files for people
 * to look at. What the tests check themselves is modest: models load, each one shot alone covers
 * enough of the frame, and the files can be written. SetUp builds the sun, ground and camera; a
 * test then adds models, aims with Look and saves with Shoot, which runs one world frame before
 * drawing.
 */
#include <filesystem>

#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/model/Animator.h"
#include "platform/model/ModelLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderFixture.h"

using namespace Engine;
using namespace Engine::Testing;

namespace {

const std::filesystem::path kModels = std::filesystem::path(HM_SOURCE_DIR) / "content" / "models";

// Pictures of every model go to model-pictures/ in the build folder, to be looked at by whoever changes them.
class ModelPictureTest : public RenderTest {
  protected:
    // The base fixture goes first, as it supplies renderer_. A failed ASSERT in here makes
    // GoogleTest skip the test body, so camera_ is not used while still null.
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(ModelLibrary::LoadFolder(kModels).empty());
        out_ = std::filesystem::current_path() / "model-pictures";
        std::filesystem::create_directories(out_);
        Object& sun = Object::Create("sun");
        sun.SetEulerAngles({50, 160, 0});  // from behind the camera's left
        sun.AddComponent<Light>();
        Object& ground = Object::Create("ground");
        // Lowered by half the slab's thickness of 0.1, which brings the top of a centred box to y
        // 0, where the models stand.
        ground.SetPosition({0, -0.05f, 0});
        ground.AddComponent<MeshRenderer>(Box({60, 0.1f, 60}, {0.56f, 0.7f, 0.36f, 1})).Material().castsShadow = false;
        Object& eye = Object::Create("camera");
        camera_ = &eye.AddComponent<Camera>();
    }
    void Look(glm::vec3 from, glm::vec3 at, float fov = 30.0f) {
        // The camera is moved before it is aimed, since the direction to the target depends on
        // where it stands.
        camera_->Owner().SetPosition(from);
        camera_->Owner().LookAt(at);
        camera_->SetFieldOfView(fov);
    }
    // How much of the picture a model alone covers, 0 to 1.
    float Coverage(Object& model) {
        auto target = RenderTarget::Create(256, 256);
        renderer_->RenderObject(model, *camera_, *target);
        Image image = target->ReadPixels();
        std::size_t covered = 0;
        // Starts at byte 3 and steps by 4 to visit only the alpha of each RGBA pixel. A pixel
        // counts when its alpha is above 0, so the measure needs a background left fully
        // transparent.
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) covered += image.rgba[i] > 0;
        return static_cast<float>(covered) / static_cast<float>(image.width * image.height);
    }
    void Shoot(const std::string& name, int width = 512, int height = 512) {
        World::Get().Frame(1.0 / 30);
        auto target = RenderTarget::Create(width, height);
        renderer_->RenderWorld(*camera_, *target);
        EXPECT_TRUE(target->SavePng(out_ / (name + ".png")));
    }

    std::filesystem::path out_;
    Camera* camera_ = nullptr;
};

}  // namespace

TEST_F(ModelPictureTest, EveryModelStandsOutFromThreeQuarters) {
    struct Shot {
        std::string model;
        std::string state;
        float seconds;      // into the state
        float height;       // of the model, metres, to frame it
        bool back = false;  // seen from behind the left shoulder
    };
    const Shot shots[] = {
        {"knight", "idle", 0.0f, 1.8f},    {"knight", "idle", 0.0f, 1.8f, true}, {"cottage", "", 0.0f, 2.4f, true},
        {"knight", "walk", 0.0f, 1.8f},    {"knight", "walk", 0.2f, 1.8f},       {"knight", "attack", 0.28f, 1.8f},
        {"knight", "attack", 0.42f, 1.8f}, {"slime", "idle", 0.0f, 0.7f},        {"slime", "hop", 0.18f, 0.7f},
        {"slime", "hop", 0.4f, 0.7f},      {"chest", "closed", 0.0f, 0.7f},      {"chest", "open", 0.7f, 0.7f},
        {"pine", "sway", 0.0f, 2.4f},      {"cottage", "", 0.0f, 2.4f},
    };
    for (const auto& shot : shots) {
        Object* model = Templates::Instantiate("Models/" + shot.model);
        ASSERT_NE(model, nullptr) << shot.model;
        auto* animator = model->GetComponent<Animator>();
        if (!shot.state.empty()) {
            animator->Play(shot.state);
            animator->SetSpeed(0.0f);  // hold the pose while the frame runs
            animator->Advance(0.0f);
            // Speed scales state time, so it returns to 1 for the jump to shot.seconds and then to
            // 0, which keeps the frame run inside Shoot from moving the pose on.
            animator->SetSpeed(1.0f);
            animator->Advance(shot.seconds);
            animator->SetSpeed(0.0f);
        }
        const float h = shot.height;
        // The offset grows with the model's height, so tall and short models fill the frame alike.
        // A knight of 1.8 is seen from (2.34, 1.8, 4.14), aimed at y 0.81.
        Look(glm::vec3(shot.back ? -1.6f : 1.3f, 1.0f, shot.back ? -2.1f : 2.3f) * h, {0, h * 0.45f, 0});
        // Of 256 × 256 pixels, 0.04 is about 2,621 that the model must cover.
        EXPECT_GT(Coverage(*model), 0.04f) << shot.model << " " << shot.state;
        // Attack at 0.28 s is saved as knight-attack-28.png, and the rear view of idle as
        // knight-idle-back.png. Shots that differ in none of these parts would overwrite each
        // other.
        Shoot(shot.model + (shot.state.empty() ? "" : "-" + shot.state) + (shot.back ? "-back" : "") +
              (shot.seconds > 0 ? "-" + std::to_string(static_cast<int>(shot.seconds * 100)) : ""));
        // Every shot stands at the same spot, so this model must be gone before the next is drawn.
        Object::DestroyImmediate(*model);
    }
}

// The whole cast at the distance the map shows them: each must still read by its outline.
TEST_F(ModelPictureTest, LineUpAtMapDistance) {
    // Each model with its x position, left to right. They stay in the world together, unlike the
    // single shots above.
    const std::pair<const char*, float> cast[] = {
        {"cottage", -4.0f}, {"pine", -1.2f}, {"knight", 0.6f}, {"slime", 1.8f}, {"chest", 3.0f}};
    for (auto [name, x] : cast) {
        Object* model = Templates::Instantiate(std::string("Models/") + name, glm::vec3(x, 0, 0),
                                               glm::quat(glm::radians(glm::vec3(0, -20, 0))));
        ASSERT_NE(model, nullptr);
    }
    Look({0, 9, 14}, {0, 0.8f, 0}, 35.0f);
    Shoot("line-up", 960, 540);
}
