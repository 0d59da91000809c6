#pragma once

#include <gtest/gtest.h>

#include "platform/core/Paths.h"
#include "platform/io/TempFolder.h"

// A test whose databases and save files go to a fresh data folder of its own.
class TempDataFolderTest : public testing::Test {
  protected:
    void SetUp() override { Engine::Paths::SetDataDir(dir_.Path()); }
    TempFolder dir_;
};
