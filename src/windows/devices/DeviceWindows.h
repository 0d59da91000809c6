#pragma once

// The windows of the field devices and storages, the placement window, the mana combiner and the warp runes.
void RegisterDeviceWindows();
