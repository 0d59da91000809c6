#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

// Object templates addressed by path ("Prefabs/UI/LoadingCanvas"). A template is code that fills a fresh root
// object: windows are written with the window builder, models and field objects come from content. Instantiating
// builds the whole tree first and then wakes it, as a scene load does.
class Templates {
  public:
    using Builder = std::function<void(Object& root)>;

    static void Register(std::string path, Builder builder);
    static bool Has(std::string_view path);
    static std::vector<std::string> Paths();

    // A missing template is logged as a missing resource and gives nothing.
    static Object* Instantiate(std::string_view path, Object* parent = nullptr);
    static Object* Instantiate(std::string_view path, const glm::vec3& position, const glm::quat& rotation,
                               Object* parent = nullptr);

    // Runs the template's builder on an object that already exists, so one template can start from another (a
    // field object from its model). A missing template is reported and builds nothing.
    static bool BuildInto(std::string_view path, Object& root);

    static void Clear();
};

// Every resource or term that is missing at run time is reported here; the driver fails a script on any.
void ReportMissing(std::string_view kind, std::string_view name);
int MissingCount();
// The name of every report so far, in the order they were made.
const std::vector<std::string>& MissingNames();

}  // namespace Engine
