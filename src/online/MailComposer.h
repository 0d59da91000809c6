#pragma once

#include <string>
#include <vector>

namespace Quarn {

// Hands a "mailto:" address to the desktop's mail program, started directly (no shell reads the address). Under the
// driver, and in tests, where time is virtual and no person could answer a mail program, the address is only recorded.
class MailComposer {
  public:
    // False when the mail program could not be started.
    static bool Open(const std::string& mailtoUrl);
    // The addresses recorded instead of opened, oldest first.
    static const std::vector<std::string>& Recorded();
    static void ClearRecorded();
};

}  // namespace Quarn
