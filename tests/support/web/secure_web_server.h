// A web server on loopback that speaks https. Its certificate names 127.0.0.1 and comes from a certificate authority
// that the server makes when it is made; a client trusts that authority through `authorityFile`. Nothing is kept.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

#include "support/common/paths.h"

// The authority and the server's key and certificate, in files of a folder of their own.
class LoopbackCertificates {
public:
    LoopbackCertificates();

    const std::string& authorityFile() const { return authority_; }

protected:
    TempFolder folder_;
    std::string authority_;
    std::string certificate_;
    std::string key_;
};

class SecureWebServer : public LoopbackCertificates, public httplib::SSLServer {
public:
    SecureWebServer();
    ~SecureWebServer() override;

    void start();

    // Without a "/" at its end.
    const std::string& root() const { return root_; }

private:
    std::string root_;
    std::thread serving_;
};
