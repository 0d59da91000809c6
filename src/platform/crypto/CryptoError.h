#pragma once

#include <stdexcept>

namespace Engine::Crypto {

// Bytes or text that the cryptographic helpers cannot take as given: outside input, so always a thrown error and
// never a crash. Catch this to treat every kind of damage alike.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A text that is no Base64: a character outside the alphabet, or a length or padding that cannot be.
class Base64Error : public Error {
  public:
    using Error::Error;
};

// Cipher bytes that do not decipher under the key: no whole number of blocks, or padding that is not PKCS#7.
class DecryptError : public Error {
  public:
    using Error::Error;
};

}  // namespace Engine::Crypto
