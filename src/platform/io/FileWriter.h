#pragma once

#include <filesystem>
#include <string>

namespace Engine::Files {

// Files that are replaced often while the game runs (the saved place, the last position) are written by a thread of
// their own, so that the wait for the disk holds up no frame. Each write is a Replace as ever: a kill leaves the old
// file or the new one, whole. Only the last of several writes to one path that are still waiting is made, and the
// writes and removals of one path land in the order they were asked for. A write that fails is logged on the asking
// thread, at its next call here.
void ReplaceLater(const std::filesystem::path& path, std::string bytes);
void RemoveLater(const std::filesystem::path& path);

// Waits until every write and removal asked for so far has landed: before a file written this way is read, and
// before the data folder is let go.
void WaitForWrites();

}  // namespace Engine::Files
