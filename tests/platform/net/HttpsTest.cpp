/*
 * Starts a TLS server with a certificate made on the spot and checks that the client turns it
 * down. The certificate and key go through files in a temporary folder, which the server loads
 * when it is built. The server then listens on a second thread while the test polls the request to
 * its end. The server is stopped and its thread joined before the results are judged.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/io/TempFolder.h"
#include "platform/net/Http.h"

using namespace Engine::Net;

namespace {

// Writes a fresh self-signed certificate for 127.0.0.1 and its key: a server that no authority vouches for.
void WriteSelfSigned(const std::string& certFile, const std::string& keyFile) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for an hour, so the dates give no reason to reject it.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name and the signature is made with the certificate's own
    // key, which is what makes it self-signed.
    X509_set_issuer_name(cert, name);
    // Signed last, because the signature covers the fields set above.
    X509_sign(cert, key, EVP_sha256());
    FILE* out = std::fopen(certFile.c_str(), "wb");
    PEM_write_X509(out, cert);
    std::fclose(out);
    out = std::fopen(keyFile.c_str(), "wb");
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(cert);
    EVP_PKEY_free(key);
}

// A secure connection to a server whose certificate does not verify must fail as a TLS failure, never deliver the
// body: the game's requests carry the player's data.
TEST(Https, UnverifiedCertificateIsRefused) {
    TempFolder dir;
    auto cert = (dir / "cert.pem").string();
    auto key = (dir / "key.pem").string();
    WriteSelfSigned(cert, key);
    httplib::SSLServer server(cert.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    server.set_keep_alive_max_count(1);
    server.Get("/secret",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    int port = server.bind_to_any_port("127.0.0.1");
    // Listening blocks until stop(), hence the thread; the port was bound before, so it is already
    // known.
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    HttpRequest request = Http::Get("https://127.0.0.1:" + std::to_string(port) + "/secret");
    for (int i = 0; i < 2000 && !request.Ready(); ++i) {
        Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    server.stop();
    // Joined before the assertion below: returning early with a joinable std::thread would end the
    // whole program.
    thread.join();
    ASSERT_TRUE(request.Ready());
    EXPECT_EQ(request.Error(), HttpError::Tls) << request.ErrorText();
    EXPECT_EQ(request.Body(), "");
}

}  // namespace
