/*
 * Returns HM_APP_VERSION, fixed when the program is compiled, as a string.
 */
#include "windows/title/TitleVersion.h"

std::string TitleVersion() {
    return HM_APP_VERSION;
}
