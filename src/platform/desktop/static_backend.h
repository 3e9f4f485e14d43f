#pragma once

#include "platform/backend.h"
#include "platform/desktop/transport.h"
#include "platform/mailbox.h"

namespace quorvel {

/// A backend of plain files under a folder or a web address: <type>/<id>.json for each entity, and
/// <type>/index.json for the list of ids.
class StaticBackend final : public Backend {
public:
    StaticBackend(std::string base, Transport& transport, Mailbox& gameThread);

    void initialize(const Credentials& credentials) override { _credentials = credentials; }
    void load(const std::string& type, const std::string& id, OnBytes done) override;
    void query(const std::string& type, int offset, int limit, OnIds done) override;
    void download(const std::string& address, OnBytes done) override;
    /// Nothing is kept here, so this goes for the caches on the way to the server.
    void clearCache() override { _bypassesCaches = true; }

private:
    /// Fails unless every segment is a plain file name, so that no request can leave the base.
    void fetchUnderBase(const std::vector<std::string>& segments, std::size_t maxBytes, OnBytes done);

    std::string _base;
    Transport& _transport;
    Mailbox& _gameThread;
    Credentials _credentials;
    bool _bypassesCaches = false;
};

}  // namespace quorvel
