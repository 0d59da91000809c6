#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Quarn::Base64 {

// A text that is no Base64: a character outside the alphabet, or a length or padding that cannot be.
class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The standard alphabet with "=" padding.
std::string Encode(std::string_view bytes);
// Blanks and line ends are passed over; anything else wrong throws FormatError.
std::string Decode(std::string_view text);

}  // namespace Quarn::Base64
