#include "online/help/PopUPWebViewUI.h"

std::string PopUPWebViewUI::sURL;
