#pragma once

#include <gtest/gtest.h>

#include "app/status/RepositoryLocator.h"
#include "platform/core/Paths.h"
#include "platform/io/TempFolder.h"

// A test whose databases and save files go to a fresh data folder of its own. The status store is made anew for it
// too: the one made first remembers that it created its table, in the folder of the test that first used it.
class TempDataFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Paths::SetDataDir(dir_.Path());
        Quarn::ServiceLocator::RepositoryLocator::RegisterIntStatusRepository(nullptr);
    }
    TempFolder dir_;
};
